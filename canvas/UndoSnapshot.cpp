#include "UndoSnapshot.h"
#include "platform/PictureBox.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <cstring>

namespace bv {

namespace {

// Copies the w x h rectangle at `from` of one RGB32 image to `to` of another (inside both).
void copyPixels(const QImage& src, QPoint from, QImage& dst, QPoint to, int w, int h) {
    const size_t bytes = size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(dst.scanLine(to.y() + y) + size_t(to.x()) * 4, src.constScanLine(from.y() + y) + size_t(from.x()) * 4, bytes);
}

}  // namespace

UndoSnapshot::UndoSnapshot(QString folder)
    : folder_(std::move(folder)), suffix_(uniqueTemporarySuffix()), worker_([this] { run(); }) {}

UndoSnapshot::~UndoSnapshot() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

QString UndoSnapshot::filePath() const {
    return folder_.isEmpty() ? QString::fromLatin1(kSnapshotFileName) : QDir(folder_).filePath(kSnapshotFileName);
}

void UndoSnapshot::applyPatches(std::vector<Patch>& patches) {
    for (Patch& p : patches) {
        if (p.whole) memory_ = std::move(p.pixels);
        else copyPixels(p.pixels, QPoint(0, 0), memory_, p.at, p.pixels.width(), p.pixels.height());
    }
    patches.clear();
}

void UndoSnapshot::write(PictureBox& canvas) {
    const QSize size = canvas.imageSize();
    const QRect whole(QPoint(0, 0), size);
    Surface& surface = canvas.hDC();
    const SurfaceChanges changes = surface.takeChanges();
    const QImage& pixels = surface.image();
    std::unique_lock lock(mutex_);
    // A change over all of the map (New fills it) is a whole copy too: it takes the place of the
    // copy in memory instead of being copied onto it.
    const bool all = changes.all || snapshotSize_ != size || changes.region.intersected(whole) == QRegion(whole);
    // The copy in memory changes in place only while it is the GUI thread's and shared with no
    // one (Undo shares it with the canvas's picture); otherwise the changed pixels wait beside
    // it, and the worker puts them on, making the copy its own first where it must.
    const bool inPlace = !writing_ && patches_.empty() && (memory_.isNull() || memory_.isDetached());
    bool changed = all;
    if (all) {
        if (inPlace && memory_.size() == size) {  // memory_ is the GUI thread's here
            copyPixels(pixels, QPoint(0, 0), memory_, QPoint(0, 0), size.width(), size.height());
        } else {
            Patch p{QPoint(0, 0), QImage(), true};
            lock.unlock();  // a whole copy takes a while; the worker may finish meanwhile
            p.pixels = pixels.copy(whole);
            lock.lock();
            patches_.clear();  // the whole map supersedes what waited
            patches_.push_back(std::move(p));
        }
    } else {
        for (const QRect& r : changes.region) {
            const QRect part = r.intersected(whole);
            if (part.isEmpty()) continue;
            changed = true;
            if (inPlace) copyPixels(pixels, part.topLeft(), memory_, part.topLeft(), part.width(), part.height());
            else patches_.push_back(Patch{part.topLeft(), pixels.copy(part)});
        }
    }
    snapshotSize_ = size;
    jobWaiting_ = true;
    jobChanged_ = jobChanged_ || changed;
    jobPath_ = filePath();
    lock.unlock();
    wake_.notify_one();
}

void UndoSnapshot::settleMemory(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [this] { return !writing_; });
    applyPatches(patches_);
}

Picture UndoSnapshot::read() {
    std::unique_lock lock(mutex_);
    settleMemory(lock);
    return memory_.isNull() ? Picture() : Picture(memory_);
}

bool UndoSnapshot::restore(PictureBox& canvas) {
    const Picture snapshot = read();
    if (snapshot.isNull()) return false;
    canvas.setPicture(snapshot);
    // The canvas now holds what memory holds: the next snapshot has nothing to copy (or, when
    // the canvas is larger than the snapshot, copies it whole for its size).
    canvas.hDC().takeChanges();
    return true;
}

void UndoSnapshot::remove() {
    std::unique_lock lock(mutex_);
    jobWaiting_ = false;  // no use writing what is deleted next
    idle_.wait(lock, [this] { return !writing_; });
    if (written_.valid && stampOf(filePath()) == written_) QFile::remove(filePath());
    written_ = {};
    idle_.notify_all();
}

void UndoSnapshot::waitForWrites() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !jobWaiting_ && !writing_; });
}

bool UndoSnapshot::lastWriteFailed() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !jobWaiting_ && !writing_; });
    return lastFailed_;
}

void UndoSnapshot::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || jobWaiting_; });
        if (!jobWaiting_) return;  // quitting with nothing left to write
        jobWaiting_ = false;
        const bool changed = jobChanged_;
        jobChanged_ = false;
        const QString path = jobPath_;
        std::vector<Patch> patches = std::move(patches_);
        patches_.clear();
        const FileStamp before = written_;
        const bool failedBefore = lastFailed_;
        writing_ = true;
        lock.unlock();

        // The copy in memory is the worker's now: the GUI thread only adds patches meanwhile.
        applyPatches(patches);
        FileStamp made = before;
        bool failed = false;
        // A file that is still ours and whole already holds pixels that did not change.
        if (changed || failedBefore || !before.valid || stampOf(path) != before) {
            made = writeSnapshotFile(memory_.isNull() ? Picture() : Picture(memory_), path, suffix_);
            failed = !made.valid;
            if (failed) made = before;  // an older file of ours may still be there
        }

        lock.lock();
        written_ = made;
        lastFailed_ = failed;
        writing_ = false;
        idle_.notify_all();
    }
}

void UndoAvailability::setEnabled(bool on) {
    enabled_ = on;
    if (button_) button_->setEnabled(on);
    if (item_) item_->setEnabled(on);
}

}  // namespace bv
