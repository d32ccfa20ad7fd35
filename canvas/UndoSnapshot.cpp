#include "UndoSnapshot.h"
#include "platform/PictureFiles.h"
#include <QAction>
#include <QDir>
#include <QFile>

namespace bv {

UndoSnapshot::UndoSnapshot(QString folder) : folder_(std::move(folder)) {}

QString UndoSnapshot::filePath() const {
    return folder_.isEmpty() ? QString::fromLatin1(kSnapshotFileName) : QDir(folder_).filePath(kSnapshotFileName);
}

void UndoSnapshot::write(const Picture& canvasImage) {
    memory_ = canvasImage;
    // Written at every drawing mouse-down, so it does not wait for the disk; the copy in memory
    // covers a file lost in a crash.
    lastWriteFailed_ = !SavePicture(canvasImage, filePath(), SaveDurability::Scratch).isEmpty();
}

Picture UndoSnapshot::read() const {
    // After a failed write the file holds an older canvas than memory does.
    if (!lastWriteFailed_ && QFile::exists(filePath())) {
        PictureResult r = LoadPicture(filePath());
        if (r.ok()) return r.picture;
    }
    return memory_;
}

void UndoSnapshot::remove() const { QFile::remove(filePath()); }

void UndoAvailability::setEnabled(bool on) {
    enabled_ = on;
    if (button_) button_->setEnabled(on);
    if (item_) item_->setEnabled(on);
}

}  // namespace bv
