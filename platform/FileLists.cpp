/*
 * Fills a drive box, a folder list and a file list from the disk and reports choices through plain
 * callbacks. Folders are reduced to one clean absolute form, so the lists can compare them as
 * strings. In the folder list, Refresh stores a full path and a depth in each row; the delegate
 * indents by the depth, and opening a row reads the path back. Each setPath updates path_ before
 * it calls Refresh, because Refresh takes the folder from there.
 */
#include "FileLists.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace bv {

namespace {

// Qt::UserRole already holds the row's full path, so the depth takes the next role.
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPerLevel = 7;

// Indents each folder entry by its depth, as the classic folder list draws its tree.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        // Only the left edge moves, so the row keeps its right edge: depth 3 starts 21 pixels in.
        o.rect.adjust(index.data(kDepthRole).toInt() * kIndentPerLevel, 0, 0, 0);
        QStyledItemDelegate::paint(p, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kDepthRole).toInt() * kIndentPerLevel, 0);
    }
};

// Names equal but for case, such as "A.txt" and "a.txt", can share a folder; the second,
// case-sensitive comparison gives them a fixed order.
bool byName(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QStringList sortedEntries(const QString& folder, QDir::Filters filters) {
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end(), byName);
    return names;
}

// Resolves against the current folder and tidies the text: "/a/b/../c/" becomes "/a/c". An empty
// path would become the current folder, so callers for whom empty means "none" test for it first.
QString cleanAbsolute(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

void prepareList(QListWidget* list, const QString& name) {
    if (!name.isEmpty()) list->setObjectName(name);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
}

}  // namespace

bool matchesPattern(const QString& name, const QString& patterns) {
    for (const QString& raw : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = raw.trimmed();
        // As a real wildcard "*.*" needs a dot and would leave out a name like "README".
        if (p == QLatin1String("*") || p == QLatin1String("*.*")) return true;  // everything, as the classic "*.*"
        // The wildcard must cover the whole name: "*.bmp" takes "a.BMP" but not "a.bmp.txt".
        if (QRegularExpression::fromWildcard(p, Qt::CaseInsensitive).match(name).hasMatch()) return true;
    }
    return false;
}

QString folderEntryPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString nearestExistingFolder(const QString& path) {
    if (path.isEmpty()) return QString();
    QString p = cleanAbsolute(path);
    // Climbs one level at a time: if only "/a" exists, "/a/b/c" gives "/a/b" and then "/a". A path
    // that names a file gives the folder holding it.
    while (!QFileInfo(p).isDir()) {
        const QString up = QFileInfo(p).path();
        if (up == p) break;  // the root: always there on this system
        p = up;
    }
    return p;
}

// ---------------------------------------------------------------- drives

DriveList::DriveList(QWidget* parent, const QString& name) : QComboBox(parent) {
    if (!name.isEmpty()) setObjectName(name);
    addItem(QDir::rootPath(), QDir::rootPath());
    const QString home = cleanAbsolute(QDir::homePath());
    if (home != QDir::rootPath()) addItem(home, home);
    // The starting drive is chosen before the signal is connected, so construction raises no
    // change.
    setDrive(QDir::currentPath());
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (onChange) onChange();
    });
}

QString DriveList::Drive() const { return currentData().toString(); }

void DriveList::setDrive(const QString& path) {
    // The drive whose folder holds the path most closely.
    const QString p = cleanAbsolute(path);
    // Row 0 is the root, which holds any absolute path, so it is the answer when no other row
    // fits.
    int best = 0;
    for (int i = 1; i < count(); ++i) {
        const QString d = itemData(i).toString();
        // The added '/' keeps "/home/ab2" from counting as inside "/home/ab".
        if (p == d || p.startsWith(d + QLatin1Char('/'))) best = i;
    }
    // Qt signals only a different index, so choosing the same drive again does not raise onChange.
    setCurrentIndex(best);
}

// ---------------------------------------------------------------- folders

DirList::DirList(QWidget* parent, const QString& name) : QListWidget(parent) {
    prepareList(this, name);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { open(row(item)); });
    path_ = nearestExistingFolder(QDir::currentPath());
    Refresh();
}

void DirList::setPath(const QString& path) {
    const QString target = nearestExistingFolder(path);
    if (target.isEmpty()) return;
    // Compared before path_ is overwritten. The list is re-read either way, and onChange comes
    // last so that its handler finds the new rows.
    const bool changed = target != path_;
    path_ = target;
    Refresh();
    if (changed && onChange) onChange();
}

void DirList::Refresh() {
    clear();
    // The folder may have gone since it was chosen: show what is left of it.
    path_ = nearestExistingFolder(path_);
    QStringList chain;
    // Walks up to the root, putting each parent in front: "/a/b" gives "/", "/a", "/a/b". The root
    // is its own parent, which ends the loop.
    for (QString p = path_;; p = QFileInfo(p).path()) {
        chain.prepend(p);
        if (QFileInfo(p).path() == p) break;
    }
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [&](const QString& text, const QString& full, int depth, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, text, this);
        item->setData(Qt::UserRole, full);
        item->setData(kDepthRole, depth);
    };
    // The root has no file name, so its full path serves as its text. The position in the chain is
    // also the depth.
    for (int i = 0; i < chain.size(); ++i) add(i == 0 ? chain[i] : QFileInfo(chain[i]).fileName(), chain[i], i, openIcon);
    currentRowOfPath_ = int(chain.size()) - 1;
    // For "/a/b" the chain has three entries: the folder itself is row 2, and its subfolders
    // follow from row 3, all at depth 3.
    for (const QString& sub : sortedEntries(path_, QDir::Dirs)) add(sub, folderEntryPath(path_, sub), int(chain.size()), closedIcon);
    setCurrentRow(currentRowOfPath_);
}

QString DirList::entryPath(int r) const {
    // A row outside the list, including -1 for no current row, has no item and gives the empty
    // text, which open ignores.
    const QListWidgetItem* it = item(r);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void DirList::open(int r) {
    const QString p = entryPath(r);
    if (p.isEmpty()) return;
    // setPath stays silent when the folder is unchanged, so this case goes to reopen, which raises
    // onChange regardless.
    if (p == path_) reopen();
    else setPath(p);
}

// The folder already shown, chosen again: the user expects what is in it now, so the list
// re-reads it and tells the file list to do the same.
void DirList::reopen() {
    Refresh();
    if (onChange) onChange();
}

void DirList::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        open(currentRow());
        return;
    }
    QListWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------- files

FileList::FileList(QWidget* parent, const QString& name) : QListWidget(parent) {
    prepareList(this, name);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (onClick) onClick();
    });
}

void FileList::setPath(const QString& path) {
    // Unlike the folder list, this keeps a missing folder as given instead of climbing to an
    // ancestor.
    path_ = path.isEmpty() ? QString() : cleanAbsolute(path);
    Refresh();
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    Refresh();
}

QString FileList::FileName() const {
    const QListWidgetItem* it = currentItem();
    // Qt's current item need not be selected; such an item does not count as chosen.
    return it && it->isSelected() ? it->text() : QString();
}

void FileList::Refresh() {
    clear();
    // QDir takes an empty path as the current folder, so without this test an unset list would
    // show that folder's files.
    if (path_.isEmpty()) return;
    // A missing or unreadable folder lists no names.
    QStringList names = sortedEntries(path_, QDir::Files);
    names.removeIf([this](const QString& n) { return !matchesPattern(n, pattern_); });
    addItems(names);
}

void FileList::keyPressEvent(QKeyEvent* e) {
    // The base class moves the current row, so the row is noted first. Pressing Down on the last
    // row changes nothing and raises nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before && currentRow() >= 0 && onClick) onClick();
}

}  // namespace bv
