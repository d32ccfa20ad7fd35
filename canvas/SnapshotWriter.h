// Writing the undo snapshot file without disturbing another editor started in the same folder:
// each writer has a temporary name of its own beside the file, renames it over the file once
// whole, and remembers which file it made, so it can tell later whether the file is still its.
#pragma once
#include "platform/Picture.h"
#include <QString>
#include <sys/stat.h>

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

// A suffix no other writer of any process uses.
QString uniqueTemporarySuffix();

// Writes the picture as `path` through `path` + `suffix`; the stamp of the file made, invalid
// when the write failed (then nothing is left behind).
FileStamp writeSnapshotFile(const Picture& picture, const QString& path, const QString& suffix);

}  // namespace bv
