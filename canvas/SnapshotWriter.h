// The worker thread that writes the undo snapshot file, so a drawing mouse-down never waits for
// encoding or the disk. It writes the newest snapshot handed to it: one handed over while an
// earlier one waits replaces it. Each file is written under a name of this writer's own and
// renamed over the snapshot file once whole, and the writer remembers which file it made, so
// two editors sharing the folder never read or delete each other's half-written or newer file.
#pragma once
#include "platform/Picture.h"
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace bv {

// Which file a name stands for: device, inode, size and modification time.
struct FileStamp {
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const QString& path);

class SnapshotWriter {
public:
    SnapshotWriter();
    ~SnapshotWriter();  // writes what is waiting, then ends the thread
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    // Hands over a snapshot to write to `path`. `changed`: its pixels differ from the last one
    // handed over; an unchanged one is not written again while the file is still ours and whole.
    void post(const Picture& picture, const QString& path, bool changed);
    // Lets go of a snapshot not yet started (its pixels are about to change and a newer one
    // follows at once); whether it changed is carried over to the next.
    void dropPending();
    // Waits until nothing is waiting or being written.
    void wait();
    // The outcome of the newest write; waits for it.
    bool lastFailed();
    // Drops what waits, finishes the write in progress, then deletes `path` when it is still
    // the file this writer made.
    void removeIfOurs(const QString& path);

private:
    struct Job {
        Picture picture;
        QString path;
        bool changed = false;
    };
    void run();
    void writeOne(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> pending_;
    bool carriedChange_ = false;
    bool busy_ = false;
    bool quit_ = false;
    bool lastFailed_ = false;
    FileStamp written_;      // the file this writer made last (only the worker writes it)
    QString temporaryName_;  // this writer's own name beside the snapshot file
    std::thread thread_;
};

}  // namespace bv
