// The floor of every benchmark that writes a file: the same bytes written whole with plain
// calls, and when asked flushed to the disk (fsync) before the file is closed.
#pragma once
#include <QByteArray>
#include <fcntl.h>
#include <unistd.h>

// True when every byte was written (and flushed when `durably`).
inline bool writeBytesPlainly(const QByteArray& path, const QByteArray& bytes, bool durably) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n <= 0) break;
        at += n;
        left -= n;
    }
    const bool whole = left == 0 && (!durably || ::fsync(fd) == 0);
    return ::close(fd) == 0 && whole;
}
