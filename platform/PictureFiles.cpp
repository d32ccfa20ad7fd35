#include "PictureFiles.h"
#include "Bmp.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace bv {

PictureResult DecodePicture(const QByteArray& bytes) {
    if (looksLikeBmp(bytes)) {
        BmpDecodeResult r = decodeBmp(bytes);
        if (r.image.isNull()) return {{}, r.error};
        return {Picture(r.image), {}};
    }
    QImage img = QImage::fromData(bytes);
    if (img.isNull()) return {{}, QStringLiteral("The file is not a picture this program can read.")};
    return {Picture(img), {}};
}

PictureResult LoadPicture(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("Cannot open %1: %2").arg(path, f.errorString())};
    return DecodePicture(f.readAll());
}

QString SavePicture(const Picture& picture, const QString& path) {
    if (picture.isNull()) return QStringLiteral("There is no picture to save.");
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("Cannot write %1: %2").arg(path, f.errorString());
    const QByteArray bytes = encodeBmp24(picture.image());
    if (f.write(bytes) != bytes.size()) return QStringLiteral("Cannot write %1: %2").arg(path, f.errorString());
    if (!f.commit()) return QStringLiteral("Cannot write %1: %2").arg(path, f.errorString());
    return {};
}

}  // namespace bv
