// Saving pictures as 24-bit Windows bitmaps, streamed a block of rows at a time into a new file
// beside the target that replaces the target only once it is whole. Plain POSIX calls: every
// failure keeps the reason the system gave (a full disk says so, not "Unknown error"), and
// nothing here touches shared state, so the undo snapshot can be saved from a worker thread.
#include "PictureFiles.h"
#include "Bmp.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bv {

namespace {

QString reason(int error) { return qt_error_string(error); }

// A file of a fresh name in the target's folder, made for this save alone (never opened over
// an existing one); hidden, so file lists do not show it while it is written.
int createBeside(const QByteArray& target, QByteArray& name) {
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 64; ++attempt) {
        name = folder + ".brimvault-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
        int fd;
        do fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Flushes to the disk when asked, then closes: 0, or the errno of the first call that failed.
int finish(int fd, int error, SaveDurability durability) {
    if (!error && durability == SaveDurability::Durable && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

// The folder lets no new file be made but the file itself may be written, so it is rewritten
// where it stands. Room for the whole picture is claimed first: a full disk is found before a
// byte of the earlier file changes.
QString writeInPlace(const QImage& image, const QByteArray& target, SaveDurability durability) {
    int fd;
    do fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return reason(errno);
    struct stat before{};
    ::fstat(fd, &before);
    const qint64 bytes = bmp24FileSize(image.width(), image.height());
    const int room = ::posix_fallocate(fd, 0, off_t(bytes));
    if (room != 0 && room != EOPNOTSUPP && room != EINVAL) {
        // A claim cut short may have lengthened the file; give it back its length.
        if (::ftruncate(fd, before.st_size) != 0) {}
        ::close(fd);
        return reason(room);
    }
    int error = writeBmp24(image, fd, durability == SaveDurability::Durable);
    if (!error && ::ftruncate(fd, off_t(bytes)) != 0) error = errno;
    error = finish(fd, error, durability);
    if (error) return QStringLiteral("%1 (its folder lets no new file be made, so it was being written in place and may be incomplete)").arg(reason(error));
    return {};
}

}  // namespace

QString SavePicture(const Picture& picture, const QString& path, SaveDurability durability) {
    const QString name = QDir::toNativeSeparators(path);
    const auto cannot = [&](const QString& why) { return QStringLiteral("Cannot save the picture as “%1”: %2.").arg(name, why); };
    if (picture.isNull()) return cannot(QStringLiteral("there is no picture"));
    const QFileInfo info(path);
    if (info.isDir()) return cannot(QStringLiteral("a folder of that name exists"));
    if (!info.absoluteDir().exists())
        return cannot(QStringLiteral("the folder “%1” does not exist").arg(QDir::toNativeSeparators(info.absolutePath())));
    // A link is followed: the file it names is replaced and the link stays a link.
    QString resolved = info.absoluteFilePath();
    if (info.isSymLink()) resolved = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    const QByteArray target = QFile::encodeName(resolved);
    struct stat existing{};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return cannot(QStringLiteral("it is not a regular file"));
    // A file its owner made read-only stays as it is.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) return cannot(reason(errno));

    QByteArray part;
    const int fd = createBeside(target, part);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES && exists) {
            const QString why = writeInPlace(picture.image(), target, durability);
            return why.isEmpty() ? QString() : cannot(why);
        }
        return cannot(reason(error));
    }
    // The new file keeps the rights of the one it replaces.
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {}
    int error = finish(fd, writeBmp24(picture.image(), fd, durability == SaveDurability::Durable), durability);
    if (!error && ::rename(part.constData(), target.constData()) != 0) error = errno;
    if (error) {
        ::unlink(part.constData());
        return cannot(reason(error));
    }
    return {};
}

}  // namespace bv
