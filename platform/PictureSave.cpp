// Saving pictures as 24-bit Windows bitmaps, through a temporary file beside the target that
// replaces the target only once it is whole.
#include "PictureFiles.h"
#include "Bmp.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace bv {

QString SavePicture(const Picture& picture, const QString& path, SaveDurability durability) {
    const QString name = QDir::toNativeSeparators(path);
    const auto cannot = [&](const QString& why) { return QStringLiteral("Cannot save the picture as “%1”: %2.").arg(name, why); };
    if (picture.isNull()) return cannot(QStringLiteral("there is no picture"));
    const QFileInfo info(path);
    if (info.isDir()) return cannot(QStringLiteral("a folder of that name exists"));
    if (!info.absoluteDir().exists())
        return cannot(QStringLiteral("the folder “%1” does not exist").arg(QDir::toNativeSeparators(info.absolutePath())));
    if (durability == SaveDurability::Scratch) {
        // The same temporary file and rename, without waiting for the disk: a crash may lose
        // the file, but never leaves a half-written one under the target's name.
        const QString part = path + QStringLiteral(".part");
        QFile f(part);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return cannot(f.errorString());
        const QByteArray bytes = encodeBmp24(picture.image());
        const bool written = f.write(bytes) == bytes.size() && f.flush();
        const QString why = f.errorString();
        f.close();
        if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
            QFile::remove(part);
            return cannot(written ? QStringLiteral("it could not replace the earlier file") : why);
        }
        return {};
    }
    // QSaveFile writes a temporary file beside the target and renames it over the target only
    // once it is whole, so a failure leaves an earlier file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return cannot(f.errorString());
    const QByteArray bytes = encodeBmp24(picture.image());
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return cannot(why);
    }
    if (!f.commit()) return cannot(f.errorString());
    return {};
}

}  // namespace bv
