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
#include "canvas/SnapshotWriter.h"
#include "platform/Picture.h"
#include <QImage>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class QAction;

namespace bv {

class PictureBox;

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
    // The last snapshot, from memory; null before the first. Waits while the worker is putting
    // pixels taken since on the copy in memory.
    Picture read();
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
    // Pixels taken from the canvas while the worker had the copy in memory, to be put on it.
    struct Patch {
        QPoint at;
        QImage pixels;
        bool whole = false;  // the whole map, at its new size
    };
    void run();
    void applyPatches(std::vector<Patch>& patches);
    // The copy in memory with every patch on it, for the GUI thread; waits while the worker
    // has it. Called with the lock held.
    void settleMemory(std::unique_lock<std::mutex>& lock);

    QString folder_;
    // Everything below is shared with the worker thread and guarded by mutex_. While `writing_`
    // the worker owns memory_ (it puts the patches on and writes it); otherwise the GUI thread
    // does. The last snapshot is memory_ with patches_ on it.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    QImage memory_;
    std::vector<Patch> patches_;
    QSize snapshotSize_;  // of the last snapshot, memory_'s once the patches are on
    bool jobWaiting_ = false;  // a snapshot newer than the file waits to be written
    bool jobChanged_ = false;  // its pixels differ from the last one written
    QString jobPath_;
    bool writing_ = false;
    bool quit_ = false;
    bool lastFailed_ = false;
    FileStamp written_;  // the file this snapshot made last
    const QString suffix_;
    std::thread worker_;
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
