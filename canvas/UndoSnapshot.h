// The one-level undo snapshot: the canvas picture written to "bvtmp.~mp" before each drawing
// operation, and the Undo availability (tool-bar button and Edit menu item, switched together).
//
// The file lives in one folder for the whole run (the start-up folder), so a file dialog that
// moves the current directory cannot part it from the undo that reads it. The last snapshot is
// also kept in memory, so Undo still works when the file could not be written or read.
#pragma once
#include "platform/Picture.h"
#include <QString>
#include <functional>

class QAction;

namespace bv {

constexpr const char* kSnapshotFileName = "bvtmp.~mp";

class UndoSnapshot {
public:
    // folder: where the snapshot file lives (StartDir).
    explicit UndoSnapshot(QString folder = {});

    void setFolder(const QString& folder) { folder_ = folder; }
    QString filePath() const;

    // Writes the canvas picture; a write that fails is silent, the copy in memory remains.
    void write(const Picture& canvasImage);
    // The last snapshot: from the file, or the copy in memory when the file is missing or
    // unreadable; null when there is neither.
    Picture read() const;
    // Deletes the file; its absence is no error.
    void remove() const;

    bool lastWriteFailed() const { return lastWriteFailed_; }

private:
    QString folder_;
    Picture memory_;
    bool lastWriteFailed_ = false;
};

// The Undo availability: the tool-bar button with the key "Undo" and the Edit menu's Undo.
class UndoAvailability {
public:
    void attach(QAction* toolbarButton, QAction* menuItem) { button_ = toolbarButton; item_ = menuItem; }
    void setEnabled(bool on);  // the button first, then the menu item
    bool enabled() const { return enabled_; }

private:
    QAction* button_ = nullptr;
    QAction* item_ = nullptr;
    bool enabled_ = false;
};

}  // namespace bv
