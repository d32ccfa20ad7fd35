// The main window: it owns every control of the editor, and its event handlers (named after
// the control and the event) forward to the subsystems' logic.
#pragma once
#include "canvas/EditMode.h"
#include "canvas/MapCanvas.h"
#include "canvas/UndoSnapshot.h"
#include "documents/MapDocument.h"
#include "documents/NewMap.h"
#include "platform/Dialogs.h"
#include "platform/FileLists.h"
#include "platform/StatusText.h"
#include "text/TextStamp.h"
#include "tiles/CustomTiles.h"
#include "tiles/SelectedTile.h"
#include "tiles/TileSetSelector.h"
#include "tiles/Transforms.h"
#include <QMainWindow>
#include <QMap>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QStatusBar;
class QTextEdit;
class QToolBar;

namespace bv {

class PalettePage;
class PictureBox;
class PictureButton;
class Shape;
class TabStrip;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creating the window runs Form_Initialize; Load runs Form_Load.
    explicit frmMain(Dialogs& dialogs, QWidget* parent = nullptr);
    ~frmMain() override;
    void Load();

    // ---- Controls, named as in the window's design ----
    QWidget* client = nullptr;  // the client area: every control's coordinates are relative to it
    QToolBar* tbToolBar = nullptr;
    std::vector<QAction*> toolbarButtons;  // index 0 is button 1
    QStatusBar* sbStatusBar = nullptr;
    QLabel* statusLabel = nullptr;
    std::array<QWidget*, 6> Line{};
    PictureButton* WallButton = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lbMode = nullptr;
    PictureButton* FlipVertical = nullptr;
    PictureButton* RotateLeft = nullptr;
    PictureButton* FlipHorizontal = nullptr;
    PictureButton* Rotate = nullptr;
    PictureBox* Picture1 = nullptr;
    QComboBox* TileSetSelector = nullptr;
    TabStrip* TabStrip1 = nullptr;
    TabStrip* TabStrip2 = nullptr;
    TabStrip* TabStrip3 = nullptr;
    TabStrip* TabStrip4 = nullptr;
    std::array<QWidget*, 3> Frame1{};
    QWidget* Frame2 = nullptr;  // Frame2(1)
    std::array<QWidget*, 3> Frame3{};
    std::array<QWidget*, 3> Frame4{};
    QGroupBox* Frame5 = nullptr;
    DriveList* Drive1 = nullptr;
    DirList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    PictureBox* Canvas = nullptr;
    Shape* Shape1 = nullptr;
    PictureBox* pbTempText = nullptr;
    // Hidden controls.
    PictureBox* pbclear = nullptr;
    PictureBox* Custom = nullptr;
    PictureBox* Custom2 = nullptr;
    PictureBox* Picture2 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    PictureBox* pbTilemode = nullptr;
    PictureBox* pbWallmode = nullptr;
    PictureBox* pbDoormode = nullptr;
    QMap<QString, PictureBox*> segmentBoxes;  // the 22 wall, door and secret-door boxes
    QMap<QString, Picture> ImageList1;      // tool-bar pictures by key
    std::unique_ptr<CommonDialog> dlgCommonDialog;
    QMap<QString, QAction*> menuItems;      // every menu item by name (mnuFileNew, ...)

    // ---- Members ----
    int CurFrame1 = 0, CurFrame3 = 0, CurFrame4 = 0;
    EditMode mode;
    bool HasFileName = false;
    QString MapFileName;
    bool HasGrid = false;
    NewMapSettings settings;  // CanvasColor, GridLineColor and ShowGrid of the last New
    qint16 TextX = 0, TextY = 0;
    TextState textState;  // TextRtf and TextConfirmed, kept for the whole run
    StatusText status;
    UndoSnapshot snapshot;
    UndoAvailability undo;
    CustomPreview customPreview;  // Picture1 shows a preview of the custom tile, not its own picture

    // ---- Event handlers ----
    void Form_Initialize();
    void Form_Load();
    void Form_Resize();
    void Canvas_MouseDown(int button, int shift, float x, float y);
    void Canvas_MouseMove(int buttons, int shift, float x, float y);
    void hideTileCursor();  // the pointer-move handlers of the controls around the canvas
    void WallButton_Click();
    void Canvas_KeyDown(int keyCode, int shift);
    void FlipHorizontal_Click();
    void FlipVertical_Click();
    void Rotate_Click();
    void RotateLeft_Click();
    void TileSetSelector_Click();
    void TabStrip1_Click();
    void TabStrip3_Click();
    void TabStrip4_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void tbToolBar_ButtonClick(const QString& key);
    void mnuViewStatusBar_Click();
    void mnuViewToolbar_Click() {}
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileClose_Click() {}
    void mnuFilePageSetup_Click();
    void mnuFilePrintPreview_Click() {}
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click() {}
    void mnuEditCut_Click() {}
    void mnuEditCopy_Click() {}
    void mnuEditPaste_Click() {}
    void mnuToolsOptions_Click();
    void mnuToolsInsertText_Click();
    void mnuHelpContents_Click() {}
    void mnuHelpSearchForHelpOn_Click() {}
    void mnuHelpAbout_Click();
    void StampText();

    // Sets the tile-set list's index; like the list control, this raises its click at once.
    void setTileSetIndex(int index);
    int tileSetIndex() const;

    // The logic contexts, over this window's controls.
    CanvasContext& canvasContext() { return *canvasCtx_; }
    ModeContext& modeContext() { return *modeCtx_; }
    SelectContext& selectContext() { return *selectCtx_; }
    DocumentContext& documentContext() { return *docCtx_; }
    TransformContext& transformContext() { return *transformCtx_; }
    Dialogs& dialogs() { return dialogs_; }
    PalettePage* palettePage(int tileSet, int page) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void createControls();
    void createMenus();
    void createToolBar();
    void createPalettes();
    void createHiddenBoxes();
    void placeBars();
    void hideCursorOnMove(QWidget* w);

    Dialogs& dialogs_;
    std::unique_ptr<CanvasContext> canvasCtx_;
    std::unique_ptr<ModeContext> modeCtx_;
    std::unique_ptr<SelectContext> selectCtx_;
    std::unique_ptr<TileSetControls> tileSetCtx_;
    std::unique_ptr<DocumentContext> docCtx_;
    std::unique_ptr<TransformContext> transformCtx_;
    std::unique_ptr<CustomTileContext> customTileCtx_;
    std::unique_ptr<NewMapContext> newMapCtx_;
    std::unique_ptr<TextContext> textCtx_;
    std::vector<PalettePage*> palettes_;
    std::vector<QWidget*> cursorHiders_;
    bool loaded_ = false;
};

}  // namespace bv
