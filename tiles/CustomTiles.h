// The custom-tiles browser: the drive, folder and file lists of the "Custom Tiles" page, and
// picking a picture file as the custom tile. The tile is stamped at its own size from the
// hidden box Custom; Picture1 shows it, or a preview scaled to fit 60 x 60 when it is larger.
#pragma once
#include "canvas/EditMode.h"
#include "platform/StatusText.h"
#include "tiles/CustomPreview.h"
#include <QString>

class QLabel;
class QWidget;

namespace bv {

class Dialogs;
class DirList;
class DriveList;
class FileList;
class PictureBox;
class Shape;

// What picking a file touches.
struct CustomTileContext {
    FileList& File1;
    PictureBox& Custom;
    PictureBox& Picture1;
    QLabel& Label2;
    QLabel& Label5;
    Shape& Shape1;
    ModeContext& mode;
    const StatusText& status;
    QWidget& Canvas;
    Dialogs& dialogs;  // a file that is not a picture is reported here
    QWidget* owner;
    CustomPreview& preview;
};

// The largest side of the preview in Picture1.
constexpr int kPreviewSide = 60;

// The folder list moves to the chosen drive (raising its change at once), then re-reads.
void Drive1_Change(DriveList& Drive1, DirList& Dir1);
// The file list moves to the folder list's folder and re-reads.
void Dir1_Change(DirList& Dir1, FileList& File1);
// At start-up both lists show one folder: the settings' custom-tiles folder when it names one,
// otherwise the folder list's own, the start-up folder.
void showStartFolder(DirList& Dir1, FileList& File1, const QString& configured);
// Loads the clicked file as the custom tile. A file that cannot be loaded is reported with the
// loader's message and changes nothing.
void File1_Click(CustomTileContext& ctx);

// The file's path: a folder that ends with the separator (the root) takes the name directly.
QString customTilePath(const QString& folder, const QString& fileName);
}  // namespace bv
