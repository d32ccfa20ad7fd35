// The drive, folder and file lists of a file browser, as the window system's standard controls
// behave: the folder list shows the current folder's ancestors and subfolders and opens an
// entry on a double-click (or Enter), which for the folder already shown reads it again; the file list shows one folder's files that match a
// pattern list. A folder that is missing or cannot be read shows nothing, never an error.
//
// This system has no drive letters: the drive list offers the root "/" and the user's home
// folder (when it is not the root), and a drive's "current folder" is that folder itself.
#pragma once
#include <QComboBox>
#include <QListWidget>
#include <functional>

namespace bv {

// True when `name` matches one of the ";"-separated wildcard patterns ("*.bmp;*.gif"), without
// regard to case.
bool matchesPattern(const QString& name, const QString& patterns);

// A name in a folder: a folder that ends with the separator (the root) takes the name directly,
// any other gets a '/' between.
QString folderEntryPath(const QString& folder, const QString& name);

// The folder itself when it exists, otherwise its nearest existing ancestor, as a clean absolute
// path (the root is "/", no other folder ends with '/'). Relative paths start at the current
// folder; the empty text gives the empty text.
QString nearestExistingFolder(const QString& path);

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr, const QString& name = {});

    // The chosen drive's folder ("/" or the home folder).
    QString Drive() const;
    // Chooses the drive holding `path`; raises onChange when that changes the drive.
    void setDrive(const QString& path);

    // Raised when the chosen drive changes, by the user or by setDrive.
    std::function<void()> onChange;
};

class DirList : public QListWidget {
    Q_OBJECT
public:
    // Starts at the process's current folder.
    explicit DirList(QWidget* parent = nullptr, const QString& name = {});

    QString Path() const { return path_; }
    // Moves to the folder (or its nearest existing ancestor) and re-reads; raises onChange when
    // the folder changed. The empty text changes nothing.
    void setPath(const QString& path);
    // Re-reads the current folder's ancestors and subfolders.
    void Refresh();

    // The full path of entry `row`, empty outside the list.
    QString entryPath(int row) const;
    // The row of the current folder itself.
    int currentFolderRow() const { return currentRowOfPath_; }

    // Raised when the folder changed, and when the user opens the folder already shown.
    std::function<void()> onChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void open(int row);
    void reopen();
    QString path_;
    int currentRowOfPath_ = -1;
};

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr, const QString& name = {});

    // The folder, as a clean absolute path (the root "/" is the only one ending with '/'), or
    // empty when none is set. A folder that is missing or cannot be read lists nothing.
    QString Path() const { return path_; }
    void setPath(const QString& path);  // re-reads
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);  // re-reads
    // The name of the chosen entry (no folder part), empty when none is chosen.
    QString FileName() const;
    // Re-reads the folder's matching files, sorted by name without regard to case.
    void Refresh();

    // Raised when the user clicks an entry, or moves to another one with the keyboard.
    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace bv
