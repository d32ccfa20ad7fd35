/*
 * Saves a picture under a temporary name, stamps that file from its metadata, then renames it into
 * place and hands the stamp back for later comparison.
 */
#include "SnapshotWriter.h"
#include "platform/PictureFiles.h"
#include <QFile>
#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace bv {

FileStamp stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    // One nanosecond count: 2 s and 5 ns give 2000000005.
    return {true, st.st_dev, st.st_ino, st.st_size, (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

QString uniqueTemporarySuffix() {
    static std::atomic<int> serial{0};
    return QStringLiteral(".%1-%2").arg(::getpid()).arg(++serial);
}

FileStamp writeSnapshotFile(const Picture& picture, const QString& path, const QString& suffix) {
    const QString temporary = path + suffix;
    // SavePicture returns an error text, so empty means success.
    if (!SavePicture(picture, temporary, SaveDurability::Scratch).isEmpty()) return {};
    // A rename keeps the file itself, so the stamp taken now is the snapshot file's.
    const FileStamp made = stampOf(temporary);
    // The suffix keeps both names in one folder, as rename cannot cross file systems.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return {};
    }
    return made;
}

}  // namespace bv
