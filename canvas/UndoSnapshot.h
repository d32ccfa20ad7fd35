// The one-level undo snapshot: the canvas picture written to "bvtmp.~mp" before each drawing
// operation, and the Undo availability (tool-bar button and Edit menu item, switched together).
//
// The snapshot is kept in memory as a second buffer beside the canvas, brought up to date at
// each snapshot with only the rectangles drawn since the last one (a whole copy only after the
// canvas was replaced or resized), so a mouse-down costs the size of the last change, not of
// the map. Undo takes it from memory. The file is written by a worker thread: a newer snapshot
// replaces one not yet written, and every write goes to a temporary name that is renamed over
// the file once whole, so anyone who reads the file finds a complete one.
//
// The file lives in one folder for the whole run (the start-up folder), so a file dialog that
// moves the current directory cannot part it from the undo. Two editors started in one folder
// share the file name: each remembers which file it wrote, undoes from its own memory, and
// deletes the file at exit only while it is still the one it wrote.
#pragma once
#include "platform/Picture.h"
#include <QImage>
#include <QString>
#include <memory>

class QAction;

namespace bv {

class PictureBox;
class SnapshotWriter;

constexpr const char* kSnapshotFileName = "bvtmp.~mp";

class UndoSnapshot {
public:
    // folder: where the snapshot file lives (StartDir).
    explicit UndoSnapshot(QString folder = {});
    // Finishes the write in progress and the one waiting.
    ~UndoSnapshot();
    UndoSnapshot(const UndoSnapshot&) = delete;
    UndoSnapshot& operator=(const UndoSnapshot&) = delete;

    void setFolder(const QString& folder) { folder_ = folder; }
    QString filePath() const;

    // The canvas's persistent image as it is now becomes the snapshot, in memory at once and
    // in the file soon after. A write that fails is silent; the copy in memory remains.
    void write(PictureBox& canvas);
    // The last snapshot, from memory; null before the first.
    Picture read() const;
    // Undo: the canvas's picture becomes the last snapshot. False (nothing changed) when there
    // is none.
    bool restore(PictureBox& canvas);
    // Deletes the file when it is still the one this snapshot wrote; anything else, or its
    // absence, is left alone.
    void remove();

    // Waits until every snapshot taken so far is on disk (or has failed).
    void waitForWrites();
    // Whether the newest write failed; waits for it.
    bool lastWriteFailed();

private:
    QString folder_;
    QImage memory_;  // the map as it was at the last snapshot
    std::unique_ptr<SnapshotWriter> writer_;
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
