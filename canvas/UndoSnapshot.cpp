#include "UndoSnapshot.h"
#include "canvas/SnapshotWriter.h"
#include "platform/PictureBox.h"
#include <QAction>
#include <QDir>
#include <cstring>

namespace bv {

namespace {

// Copies the rectangle r (inside both) from one RGB32 image to the same place of another.
void copyRect(const QImage& from, QImage& to, const QRect& r) {
    const size_t bytes = size_t(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + size_t(r.left()) * 4, from.constScanLine(y) + size_t(r.left()) * 4, bytes);
}

}  // namespace

UndoSnapshot::UndoSnapshot(QString folder) : folder_(std::move(folder)), writer_(std::make_unique<SnapshotWriter>()) {}

UndoSnapshot::~UndoSnapshot() = default;

QString UndoSnapshot::filePath() const {
    return folder_.isEmpty() ? QString::fromLatin1(kSnapshotFileName) : QDir(folder_).filePath(kSnapshotFileName);
}

void UndoSnapshot::write(PictureBox& canvas) {
    const QSize size = canvas.imageSize();
    const QRect whole(QPoint(0, 0), size);
    Surface& surface = canvas.hDC();
    const SurfaceChanges changes = surface.takeChanges();
    // A write not yet started shares the copy in memory; it is superseded by this one, so it
    // lets go first and the copy changes in place. A write in progress keeps the pixels it has:
    // the first change below gives this copy pixels of its own.
    writer_->dropPending();
    bool changed = false;
    if (changes.all || memory_.size() != size) {
        if (memory_.size() != size) {
            memory_ = QImage();
            memory_ = QImage(size, QImage::Format_RGB32);
        }
        if (!whole.isEmpty()) copyRect(surface.image(), memory_, whole);
        changed = true;
    } else {
        for (const QRect& r : changes.region) {
            const QRect part = r.intersected(whole);
            if (part.isEmpty()) continue;
            copyRect(surface.image(), memory_, part);
            changed = true;
        }
    }
    writer_->post(Picture(memory_), filePath(), changed);
}

Picture UndoSnapshot::read() const { return memory_.isNull() ? Picture() : Picture(memory_); }

bool UndoSnapshot::restore(PictureBox& canvas) {
    if (memory_.isNull()) return false;
    canvas.setPicture(Picture(memory_));
    // The canvas now holds what memory holds: the next snapshot has nothing to copy (or, when
    // the canvas is larger than the snapshot, copies it whole for its size).
    canvas.hDC().takeChanges();
    return true;
}

void UndoSnapshot::remove() { writer_->removeIfOurs(filePath()); }

void UndoSnapshot::waitForWrites() { writer_->wait(); }

bool UndoSnapshot::lastWriteFailed() { return writer_->lastFailed(); }

void UndoAvailability::setEnabled(bool on) {
    enabled_ = on;
    if (button_) button_->setEnabled(on);
    if (item_) item_->setEnabled(on);
}

}  // namespace bv
