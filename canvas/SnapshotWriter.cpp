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
    return {true, st.st_dev, st.st_ino, st.st_size, (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

SnapshotWriter::SnapshotWriter() {
    // Unique among the windows of every process in the folder.
    static std::atomic<int> serial{0};
    temporaryName_ = QStringLiteral(".%1-%2").arg(::getpid()).arg(++serial);
    thread_ = std::thread([this] { run(); });
}

SnapshotWriter::~SnapshotWriter() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SnapshotWriter::post(const Picture& picture, const QString& path, bool changed) {
    {
        std::lock_guard lock(mutex_);
        const bool carried = carriedChange_ || (pending_ && pending_->changed);
        carriedChange_ = false;
        pending_ = Job{picture, path, changed || carried};
    }
    wake_.notify_one();
}

void SnapshotWriter::dropPending() {
    std::lock_guard lock(mutex_);
    if (!pending_) return;
    carriedChange_ = carriedChange_ || pending_->changed;
    pending_.reset();
}

void SnapshotWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

bool SnapshotWriter::lastFailed() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
    return lastFailed_;
}

void SnapshotWriter::removeIfOurs(const QString& path) {
    std::unique_lock lock(mutex_);
    pending_.reset();
    carriedChange_ = false;
    idle_.wait(lock, [this] { return !busy_; });
    if (written_.valid && stampOf(path) == written_) QFile::remove(path);
    written_ = {};
}

void SnapshotWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || pending_; });
        if (!pending_) return;  // quitting with nothing left to write
        Job job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        writeOne(job);
        job.picture = Picture();  // let go of the pixels before saying so
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void SnapshotWriter::writeOne(Job& job) {
    FileStamp written;
    bool failed;
    {
        std::lock_guard lock(mutex_);
        written = written_;
        failed = lastFailed_;
    }
    // The file already holds these pixels.
    if (!job.changed && !failed && written.valid && stampOf(job.path) == written) return;
    const QString temporary = job.path + temporaryName_;
    bool ok = SavePicture(job.picture, temporary, SaveDurability::Scratch).isEmpty();
    FileStamp made;
    if (ok) {
        // The rename keeps the file itself, so its stamp taken now is the snapshot file's.
        made = stampOf(temporary);
        ok = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(job.path).constData()) == 0;
        if (!ok) QFile::remove(temporary);
    }
    std::lock_guard lock(mutex_);
    lastFailed_ = !ok;
    if (ok) written_ = made;
}

}  // namespace bv
