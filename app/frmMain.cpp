/*
 * Builds the main window by hand at fixed positions and routes its events to free functions in the
 * other modules. The constructor creates the controls, then bundles them with shared state such as
 * the mode, snapshot, undo and file name into context objects; the event methods mostly just pass
 * the matching context on. Those contexts are made last because they are filled from controls that
 * must already exist. After construction Load has to run before the window is used: it picks the
 * first tile set, fills the preview and lets resizing reach the canvas. An event filter on the
 * client area keeps the bars and canvas fitted and hides the tile cursor when the mouse leaves the
 * canvas.
 */
#include "frmMain.h"
#include "about/frmAbout.h"
#include "assets/assets.h"
#include "canvas/CanvasKeys.h"
#include "canvas/WallsAndDoors.h"
#include "documents/Print.h"
#include "platform/PictureBox.h"
#include "platform/DesignFont.h"
#include "platform/PictureButton.h"
#include "platform/PictureFiles.h"
#include "platform/Shape.h"
#include "platform/TabStrip.h"
#include "settings/IniFile.h"
#include "settings/frmOptions.h"
#include "settings/StartDir.h"
#include "tiles/Palette.h"
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

namespace bv {

namespace {

// Size of the area below the menu bar; the menu bar's height is added when the window is sized.
constexpr int kClientWidth = 787, kClientHeight = 537;

QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text, double pt, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    l->setFont(designFont(pt, bold));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

Picture loadAsset(const QString& relative) {
    PictureResult r = LoadPicture(assetPath(relative));
    return r.picture;
}

PictureButton* pictureButton(QWidget* parent, const char* name, int x, int y, const QString& tip, const QString& art) {
    auto* b = new PictureButton(parent, QString::fromLatin1(name));
    b->setGeometry(x, y, 28, 27);
    b->setToolTip(tip);
    b->setPicture(loadAsset(art));
    return b;
}

// A hidden picture box: never shown, but its picture and drawing surface are used.
PictureBox* hiddenBox(QWidget* parent, const QString& name, int w, int h, bool autoSize = false) {
    auto* b = new PictureBox(parent, name);
    // An explicit hide is remembered by Qt, so showing the main window later does not bring these
    // children up with it.
    b->setVisible(false);
    b->resize(w, h);
    b->setAutoSize(autoSize);
    return b;
}

}  // namespace

// The order matters: createControls loads pictures through assetPath, so the assets are set up
// first, and Form_Initialize uses the tool buttons, menu items and folder lists that
// createControls makes.
frmMain::frmMain(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmMain"));
    initAssets();
    createControls();
    Form_Initialize();
}

// Defaulted in this file, where the context types held by unique_ptr are complete, as deleting
// them requires.
frmMain::~frmMain() = default;

void frmMain::createControls() {
    setWindowTitle(QStringLiteral("Brimvault"));
    setWindowIcon(QIcon(QPixmap::fromImage(loadAsset(QStringLiteral("app/icon.png")).image())));

    // The controls sit in this central widget at absolute positions, so their coordinates start
    // below the menu bar.
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMain_client"));
    // Without tracking, Qt reports mouse moves just while a button is held, and the filter could
    // not hide the tile cursor on a plain move.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    createMenus();
    createToolBar();

    // The status bar is a child of client and not handed to QMainWindow, so nothing docks it;
    // placeBars gives it its place. The same goes for the tool bar.
    sbStatusBar = new QStatusBar(client);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(false);
    statusLabel = new QLabel(QStringLiteral("Brimvault - tile maps for tabletop adventures"), sbStatusBar);
    statusLabel->setObjectName(QStringLiteral("sbStatusBar_text"));
    sbStatusBar->addWidget(statusLabel, 1);
    // Text sent through status replaces the label's text and stays until the next message, with no
    // timeout.
    status.connect([this](const QString& t) { statusLabel->setText(t); });

    // Rule lines around the mode, selected-tile and transform boxes.
    struct L { int x1, y1, x2, y2; };
    // End points may run right to left or bottom to top, so the geometry takes the smaller
    // coordinate and the absolute length. Both ends count, hence the + 1: {161, 80, 4, 80} becomes
    // a strip at 4, 80 that is 158 wide and 1 high.
    const L lines[6] = {{4, 32, 160, 32}, {161, 80, 4, 80}, {160, 155, 4, 155}, {80, 32, 80, 80}, {120, 80, 120, 155}, {48, 80, 48, 155}};
    for (int i = 0; i < 6; ++i) {
        auto* w = new QWidget(client);
        w->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        const L& l = lines[i];
        w->setGeometry(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::abs(l.x2 - l.x1) + 1, std::abs(l.y2 - l.y1) + 1);
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, QColor(191, 205, 219));  // the inactive caption colour
        w->setPalette(pal);
        Line[i] = w;
    }

    WallButton = pictureButton(client, "WallButton", 8, 42, QStringLiteral("Mode"), QStringLiteral("app/pbTilemode.jpg"));
    connect(WallButton, &QPushButton::clicked, this, [this] { WallButton_Click(); });
    Label4 = label(client, "Label4", 42, 40, 41, 17, QStringLiteral("Mode:"), 9, true);
    lbMode = label(client, "lbMode", 42, 56, 33, 17, QStringLiteral("Tile"), 8.25, false);
    Label1 = label(client, "Label1", 86, 40, 89, 17, QStringLiteral("Selected Tile:"), 9, true);
    Label2 = label(client, "Label2", 86, 56, 118, 17, QStringLiteral("Floor"), 8.25, false);
    FlipVertical = pictureButton(client, "FlipVertical", 8, 88, QStringLiteral("Flip Vertical"), QStringLiteral("app/FlipVertical.jpg"));
    RotateLeft = pictureButton(client, "RotateLeft", 8, 120, QStringLiteral("Rotate Left"), QStringLiteral("app/RotateLeft.jpg"));
    FlipHorizontal = pictureButton(client, "FlipHorizontal", 128, 88, QStringLiteral("Flip Horizontal"), QStringLiteral("app/FlipHorizontal.jpg"));
    Rotate = pictureButton(client, "Rotate", 128, 120, QStringLiteral("Rotate Right"), QStringLiteral("app/Rotate.jpg"));
    connect(FlipVertical, &QPushButton::clicked, this, [this] { FlipVertical_Click(); });
    connect(RotateLeft, &QPushButton::clicked, this, [this] { RotateLeft_Click(); });
    connect(FlipHorizontal, &QPushButton::clicked, this, [this] { FlipHorizontal_Click(); });
    connect(Rotate, &QPushButton::clicked, this, [this] { Rotate_Click(); });

    Picture1 = new PictureBox(client, QStringLiteral("Picture1"));
    Picture1->setGeometry(55, 88, 60, 60);

    Label3 = label(client, "Label3", 8, 165, 49, 17, QStringLiteral("Tileset:"), 9, true);
    TileSetSelector = new QComboBox(client);
    TileSetSelector->setObjectName(QStringLiteral("TileSetSelector"));
    TileSetSelector->setGeometry(50, 163, 110, 22);
    TileSetSelector->setFont(designFont(8.25));
    TileSetSelector->addItems({QStringLiteral("Abandoned Cathedral"), QStringLiteral("Grave Dungeon"), QStringLiteral("TSR Original"),
                               QStringLiteral("Classic Village"), QStringLiteral("Custom")});
    // Adding items to an empty combo box selects the first one, so the choice is cleared here.
    // tileSetIndex returns -1 until Form_Load picks a set.
    TileSetSelector->setCurrentIndex(-1);
    // activated fires on a choice by the user and not on setCurrentIndex, which is why
    // setTileSetIndex calls the handler itself.
    connect(TileSetSelector, &QComboBox::activated, this, [this](int) { TileSetSelector_Click(); });

    const QStringList threeTabs{QStringLiteral("Tiles"), QStringLiteral("Furniture"), QStringLiteral("Various")};
    TabStrip1 = new TabStrip(client, QStringLiteral("TabStrip1"), threeTabs);
    TabStrip1->setGeometry(8, 192, 154, 209);
    // This strip has a single tab, so there is no page to switch to and it gets no click handler.
    TabStrip2 = new TabStrip(client, QStringLiteral("TabStrip2"), {QStringLiteral("Tiles")});
    TabStrip2->setGeometry(8, 192, 154, 209);
    TabStrip3 = new TabStrip(client, QStringLiteral("TabStrip3"), threeTabs);
    TabStrip3->setGeometry(8, 192, 153, 209);
    TabStrip4 = new TabStrip(client, QStringLiteral("TabStrip4"),
                             {QStringLiteral("Tiles"), QStringLiteral("Buildings"), QStringLiteral("Various")});
    TabStrip4->setGeometry(8, 192, 154, 257);
    // The strips share the corner 8, 192 and lie on top of each other; tileSetCtx_ is given them
    // all so that the choice of tile set can deal with them together.
    for (TabStrip* t : {TabStrip1, TabStrip2, TabStrip3, TabStrip4}) t->tabBar()->setFont(designFont(8.25));
    TabStrip1->onClick = [this] { TabStrip1_Click(); };
    TabStrip3->onClick = [this] { TabStrip3_Click(); };
    TabStrip4->onClick = [this] { TabStrip4_Click(); };

    // Qt stacks later siblings above earlier ones. The palettes overlap the tab strips, so they
    // are created after them; made earlier, they would be covered.
    createPalettes();

    Frame5 = new QGroupBox(QStringLiteral("Custom Tiles"), client);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(8, 192, 153, 321);
    Frame5->setVisible(false);
    // The drive list, folder list, file list and label are children of Frame5, so their
    // coordinates are relative to it and they appear and vanish with it.
    Drive1 = new DriveList(Frame5, QStringLiteral("Drive1"));
    Drive1->setGeometry(8, 16, 73, 21);
    Drive1->onChange = [this] { Drive1_Change(); };
    Dir1 = new DirList(Frame5, QStringLiteral("Dir1"));
    Dir1->setGeometry(8, 40, 137, 81);
    Dir1->onChange = [this] { Dir1_Change(); };
    File1 = new FileList(Frame5, QStringLiteral("File1"));
    File1->setGeometry(8, 120, 137, 188);
    File1->setFont(designFont(8.25));
    File1->setPattern(QStringLiteral("*.emf;*.wmf;*.cur;*.ico;*.jpg;*.gif;*.bmp;*.rle"));
    File1->onClick = [this] { File1_Click(); };
    Label5 = label(Frame5, "Label5", 88, 20, 57, 17, QString(), 8.25, false);

    Canvas = new PictureBox(client, QStringLiteral("Canvas"));
    Canvas->setBorder(true);
    Canvas->setGeometry(168, 32, 617, 484);
    Canvas->setBackColor(kWhite);
    Canvas->setMousePointer(PointerCrosshair);
    // The canvas takes the focus by click or Tab; without a focus policy its key handler would not
    // be reached that way.
    Canvas->setFocusPolicy(Qt::StrongFocus);
    Canvas->onMouseDown = [this](int b, int s, float x, float y) { Canvas_MouseDown(b, s, x, y); };
    Canvas->onMouseMove = [this](int b, int s, float x, float y) { Canvas_MouseMove(b, s, x, y); };
    // The callback passes references, but Canvas_KeyDown takes plain ints, so the caller's key and
    // shift values come back unchanged.
    Canvas->onKeyDown = [this](int& key, int& shift) { Canvas_KeyDown(key, shift); };
    // As a child of Canvas the tile cursor is positioned in canvas coordinates and is clipped at
    // the canvas edge.
    Shape1 = new Shape(Canvas, QStringLiteral("Shape1"));
    Shape1->setVisible(false);
    pbTempText = new PictureBox(Canvas, QStringLiteral("pbTempText"));
    pbTempText->setVisible(false);
    pbTempText->setAutoSize(true);
    pbTempText->setBorder(true);
    pbTempText->setGeometry(40 + 2, 88 + 2, 513, 353);

    // Has to come before the contexts below, which dereference Custom, pbclear, RichTextBox1 and
    // dlgCommonDialog and take the mode pictures loaded there. The hidden boxes are children of
    // the window and not of client, so the loop that follows does not touch them.
    createHiddenBoxes();

    // Nothing but the listed controls hides the tile cursor: moves over the others stop there.
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o)) w->setAttribute(Qt::WA_NoMousePropagation);
    // The rule lines take no mouse events: a move over one is a move over the window itself.
    for (QWidget* l : Line) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Runs after the controls have their children, because the filter is put on those that exist
    // at this moment. File1 is also reached through Frame5 and so is entered twice; Qt keeps a
    // single copy of a filter per object, and hiding the cursor again has no further effect.
    for (QWidget* w : std::initializer_list<QWidget*>{tbToolBar, sbStatusBar, TabStrip1, TabStrip2, TabStrip3, TabStrip4, Frame5, File1})
        hideCursorOnMove(w);

    placeBars();
    // The menu bar takes its height from the window, so adding it leaves 537 for the client area.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    // Built first, because the select, custom tile and transform contexts are made with *modeCtx_.
    // The tile set index is passed as a function so that it is read when needed and not frozen at
    // -1 here.
    modeCtx_ = std::make_unique<ModeContext>(ModeContext{mode, *lbMode, *WallButton, pbTilemode->picture(), pbWallmode->picture(),
                                                         pbDoormode->picture(), *Shape1, status, [this] { return tileSetIndex(); }});
    selectCtx_ = std::make_unique<SelectContext>(SelectContext{*Label2, *Picture1, *Shape1, *modeCtx_, status, *Label5, *Canvas, customPreview});
    // The row lookup finds a wall or door picture box by its control name and yields nullptr for a
    // name that segmentBoxes does not hold. StampText goes through textCtx_, which is created
    // further down; that works because the lambda runs on a canvas event, long after this method.
    canvasCtx_ = std::make_unique<CanvasContext>(CanvasContext{
        *Canvas, *Shape1, *Picture1, *Custom, *pbclear, mode, snapshot, undo, [this] { return tileSetIndex(); },
        [this](const SegmentRow& row) { return segmentBoxes.value(QString::fromLatin1(row.control), nullptr); },
        [this] { StampText(); }, TextX, TextY});
    tileSetCtx_ = std::make_unique<TileSetControls>(TileSetControls{
        *TileSetSelector, *TabStrip1, *TabStrip2, *TabStrip3, *TabStrip4, Frame1, Frame3, Frame4, *Frame2, *Frame5,
        CurFrame1, CurFrame3, CurFrame4, *Custom, *Picture1, customPreview, [this] { File1->Refresh(); }});
    customTileCtx_ = std::make_unique<CustomTileContext>(CustomTileContext{
        *File1, *Custom, *Picture1, *Label2, *Label5, *Shape1, *modeCtx_, status, *Canvas, dialogs_, this, customPreview});
    transformCtx_ = std::make_unique<TransformContext>(TransformContext{
        *Picture1, *Custom, *Shape1, *modeCtx_, *Label2, status, [this] { return tileSetIndex(); }, customPreview});
    // TextX and TextY are the same members that canvasCtx_ was given, which ties the canvas events
    // to the place where text is stamped.
    textCtx_ = std::make_unique<TextContext>(
        TextContext{*this, dialogs_, textState, *RichTextBox1, *pbTempText, *Canvas, snapshot, TextX, TextY});
    newMapCtx_ = std::make_unique<NewMapContext>(NewMapContext{*this, *Canvas, *pbclear, dialogs_, HasFileName, HasGrid, settings});
    // HasFileName goes to this context and to newMapCtx_, so starting a new map and saving work
    // from one flag.
    docCtx_ = std::make_unique<DocumentContext>(
        DocumentContext{*this, *Canvas, dialogs_, *dlgCommonDialog, MapFileName, HasFileName, snapshot, undo});
}

void frmMain::createPalettes() {
    // Indexed by tile set, then by page - 1. Set 2 has a single page, so its two empty sizes are
    // not read.
    const QSize pageSizes[4][3] = {{{142, 165}, {145, 169}, {145, 169}},  // Abandoned Cathedral
                                   {{142, 169}, {142, 169}, {142, 169}},  // Grave Dungeon
                                   {{142, 161}, {}, {}},                  // TSR Original
                                   {{145, 217}, {145, 217}, {145, 217}}}; // Classic Village
    // The names do not follow the set numbers: set 1 uses Frame3 and set 2 uses Frame2. Page 2 of
    // set 1 is therefore called Frame3(2).
    const char* prefixes[4] = {"Frame1", "Frame3", "Frame2", "Frame4"};
    for (int set = 0; set < 4; ++set) {
        const int pages = set == 2 ? 1 : 3;
        for (int page = 1; page <= pages; ++page) {
            // The callback dereferences selectCtx_ at the click and not here. That matters, since
            // createControls makes the palettes before it makes selectCtx_.
            auto* p = new PalettePage(client, QStringLiteral("%1(%2)").arg(QLatin1String(prefixes[set])).arg(page), set, page,
                                      [this](const TileRow& row, PictureBox& box) {
                                          // Array elements carry their name as the tooltip, read at the click.
                                          if (arrayElement(row))
                                              selectArrayTile(*selectCtx_, row.stampW, row.stampH, box.toolTip(), box.picture());
                                          else
                                              selectPaletteTile(*selectCtx_, QString::fromUtf8(row.name), box.picture(),
                                                                row.stampW, row.stampH);
                                      });
            // The pages share one position inside the tab strips, so at most one of the ten can be
            // of use at a time.
            p->setGeometry(16, 224, pageSizes[set][page - 1].width(), pageSizes[set][page - 1].height());
            palettes_.push_back(p);
            if (set == 0) Frame1[page - 1] = p;
            if (set == 1) Frame3[page - 1] = p;
            if (set == 2) Frame2 = p;
            if (set == 3) Frame4[page - 1] = p;
        }
    }
}

// page counts from 1 and is ignored for set 2. Any set other than 0, 1 or 2 falls through to
// Frame4, so callers must not pass -1 (no choice) or 4 (Custom). The cast holds because
// createPalettes stores PalettePage objects in these members.
PalettePage* frmMain::palettePage(int tileSet, int page) const {
    QWidget* w = tileSet == 0 ? Frame1[page - 1] : tileSet == 1 ? Frame3[page - 1] : tileSet == 2 ? Frame2 : Frame4[page - 1];
    return static_cast<PalettePage*>(w);
}

void frmMain::createHiddenBoxes() {
    pbclear = hiddenBox(this, QStringLiteral("pbclear"), 617, 485);
    Custom = hiddenBox(this, QStringLiteral("Custom"), 177, 353, true);
    Custom2 = hiddenBox(this, QStringLiteral("Custom2"), 313, 249, true);
    Picture2 = hiddenBox(this, QStringLiteral("Picture2"), 44, 44);
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->resize(289, 137);
    RichTextBox1->setVisible(false);
    pbTilemode = hiddenBox(this, QStringLiteral("pbTilemode"), 33, 33);
    pbWallmode = hiddenBox(this, QStringLiteral("pbWallmode"), 33, 33);
    pbDoormode = hiddenBox(this, QStringLiteral("pbDoormode"), 33, 33);
    // The three mode pictures must be loaded before modeCtx_ is built, since it is handed the
    // pictures and not the boxes.
    pbTilemode->setPicture(loadAsset(QStringLiteral("app/pbTilemode.jpg")));
    pbWallmode->setPicture(loadAsset(QStringLiteral("app/pbWallmode.jpg")));
    pbDoormode->setPicture(loadAsset(QStringLiteral("app/pbDoormode.jpg")));
    WallButton->setPicture(pbTilemode->picture());
    for (const SegmentRow& row : segmentRows()) {
        PictureBox* b = hiddenBox(this, QString::fromLatin1(row.control), row.pictureW, row.pictureH);
        b->setPicture(loadAsset(segmentPicturePath(row)));
        // The control name is the key that canvasCtx_ looks up later; a repeated name would
        // replace the earlier entry.
        segmentBoxes.insert(QString::fromLatin1(row.control), b);
    }
    dlgCommonDialog = std::make_unique<CommonDialog>(dialogs_, this);
}

// Turns two tables into menus: one row per menu, one row per item. The order of rows is the order
// on screen, and the object names double as keys in menuItems, so renaming a row also means
// changing the lookups by name.
void frmMain::createMenus() {
    // Bit values, so they can be combined: Hidden | Checked is 5, and each test below picks out
    // its own bit.
    enum { Hidden = 1, Disabled = 2, Checked = 4 };
    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
        QKeySequence key;
        int flags;
        void (frmMain::*handler)();
    };
    const Item items[] = {
        {"mnuFile", "mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), 0, &frmMain::mnuFileNew_Click},
        {"mnuFile", "mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), 0, &frmMain::mnuFileOpen_Click},
        {"mnuFile", "mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), 0, &frmMain::mnuFileSave_Click},
        {"mnuFile", "mnuFileSaveAs", "Save &As...", QKeySequence(Qt::Key_F12), 0, &frmMain::mnuFileSaveAs_Click},
        {"mnuFile", "mnuFileClose", "&Close", {}, Hidden, &frmMain::mnuFileClose_Click},
        {"mnuFile", "mnuFileBar0", "-", {}, 0, nullptr},
        {"mnuFile", "mnuFileBar1", "-", {}, Hidden, nullptr},
        {"mnuFile", "mnuFilePageSetup", "Print Set&up...", {}, 0, &frmMain::mnuFilePageSetup_Click},
        {"mnuFile", "mnuFilePrintPreview", "Print Pre&view", {}, Hidden, &frmMain::mnuFilePrintPreview_Click},
        {"mnuFile", "mnuFilePrint", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), 0, &frmMain::mnuFilePrint_Click},
        {"mnuFile", "mnuFileBar3", "-", {}, 0, nullptr},
        {"mnuFile", "mnuFileMRU(1)", "", {}, Hidden, nullptr},
        {"mnuFile", "mnuFileMRU(2)", "", {}, Hidden, nullptr},
        {"mnuFile", "mnuFileMRU(3)", "", {}, Hidden, nullptr},
        {"mnuFile", "mnuFileBar5", "-", {}, Hidden, nullptr},
        {"mnuFile", "mnuFileExit", "E&xit", {}, 0, &frmMain::mnuFileExit_Click},
        {"mnuEdit", "mnuEditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), Disabled, &frmMain::mnuEditUndo_Click},
        {"mnuEdit", "mnuEditRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_R), Hidden, &frmMain::mnuEditRedo_Click},
        {"mnuEdit", "mnuEditBar0", "-", {}, Hidden, nullptr},
        {"mnuEdit", "mnuEditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), Hidden, &frmMain::mnuEditCut_Click},
        {"mnuEdit", "mnuEditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), Hidden, &frmMain::mnuEditCopy_Click},
        {"mnuEdit", "mnuEditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), Hidden, &frmMain::mnuEditPaste_Click},
        {"mnuView", "mnuViewToolbar", "&Toolbar", {}, Hidden | Checked, &frmMain::mnuViewToolbar_Click},
        {"mnuView", "mnuViewStatusBar", "Status &Bar", {}, Checked, &frmMain::mnuViewStatusBar_Click},
        {"mnuTools", "mnuToolsOptions", "&Options...", {}, 0, &frmMain::mnuToolsOptions_Click},
        {"mnuTools", "mnuToolsInsertText", "Insert &Text...", QKeySequence(Qt::CTRL | Qt::Key_T), 0, &frmMain::mnuToolsInsertText_Click},
        {"mnuHelp", "mnuHelpContents", "&Contents", {}, Hidden, &frmMain::mnuHelpContents_Click},
        {"mnuHelp", "mnuHelpSearchForHelpOn", "&Help", QKeySequence(Qt::Key_F1), Hidden, &frmMain::mnuHelpSearchForHelpOn_Click},
        {"mnuHelp", "mnuHelpBar0", "-", {}, Hidden, nullptr},
        {"mnuHelp", "mnuHelpAbout", "&About ", {}, 0, &frmMain::mnuHelpAbout_Click},
    };
    const std::pair<const char*, const char*> menus[] = {
        {"mnuFile", "&File"}, {"mnuEdit", "&Edit"}, {"mnuView", "&View"}, {"mnuTools", "&Tools"}, {"mnuHelp", "&Help"}};
    QMap<QString, QMenu*> byName;
    for (const auto& [name, caption] : menus) {
        QMenu* m = menuBar()->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        byName.insert(QString::fromLatin1(name), m);
    }
    for (const Item& it : items) {
        // The first field of a row must be one of the names in menus; with another name value
        // would return nullptr and the next line would go through it.
        QMenu* m = byName.value(QString::fromLatin1(it.menu));
        QAction* a = QString::fromLatin1(it.caption) == QLatin1String("-") ? m->addSeparator() : m->addAction(QString::fromLatin1(it.caption));
        a->setObjectName(QString::fromLatin1(it.name));
        if (!it.key.isEmpty()) {
            a->setShortcut(it.key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        if (it.flags & Checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        // Hidden items cannot be chosen, not even by their shortcuts.
        a->setVisible(!(it.flags & Hidden));
        a->setEnabled(!(it.flags & Disabled));
        // Separators and the mnuFileMRU rows have no handler and are left unconnected.
        if (it.handler) {
            // The pointer is copied because items is a local array that is gone by the time the
            // menu is used.
            auto h = it.handler;
            // Traced for the status bar item: it is checked, Qt's click unchecks it, the lambda
            // checks it again, and mnuViewStatusBar_Click then unchecks it for good. Dropping the
            // reversal would make the two toggles cancel out.
            connect(a, &QAction::triggered, this, [this, h, a] {
                if (!a->isVisible()) return;
                // The handler sets a check mark itself, so undo the toggle the menu already made.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                (this->*h)();
            });
        }
        menuItems.insert(a->objectName(), a);
        addAction(a);  // shortcuts work wherever the focus is in the window
    }
}

void frmMain::createToolBar() {
    tbToolBar = new QToolBar(client);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    struct Button { const char* key; bool separator; bool hidden; bool disabled; };
    // Positions count, separators included: Form_Initialize takes Undo as toolbarButtons[6]. A
    // button put in ahead of it would shift that index.
    const Button buttons[12] = {{"New", false, false, false}, {"Open", false, false, false}, {"Save", false, false, false},
                                {"", true, false, false},     {"Print", false, false, false}, {"", true, false, false},
                                {"Undo", false, false, true}, {"Redo", false, true, false},   {"sep", true, true, false},
                                {"Cut", false, true, false},  {"Copy", false, true, false},   {"Paste", false, true, false}};
    // The pictures are stored under the button keys before the loop below, which looks them up by
    // those keys.
    for (const char* key : {"New", "Open", "Save", "Print", "Undo", "Redo", "Cut", "Copy", "Paste"})
        ImageList1.insert(QString::fromLatin1(key), loadAsset(QStringLiteral("app/toolbar/%1.bmp").arg(QLatin1String(key))));
    for (int i = 0; i < 12; ++i) {
        const Button& b = buttons[i];
        const QString key = QString::fromLatin1(b.key);
        QAction* a;
        if (b.separator) {
            a = tbToolBar->addSeparator();
        } else {
            a = tbToolBar->addAction(QIcon(QPixmap::fromImage(ImageList1.value(key).image())), QString());
            a->setToolTip(key);
            // key is captured by value and is the word that tbToolBar_ButtonClick matches, so both
            // tables must spell it alike.
            connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        }
        // Object names count from 1 while the list counts from 0: Undo is toolbarButtons[6] but is
        // named tbToolBar_7.
        a->setObjectName(QStringLiteral("tbToolBar_%1").arg(i + 1));
        a->setProperty("Key", key);
        a->setVisible(!b.hidden);
        a->setEnabled(!b.disabled);
        toolbarButtons.push_back(a);
    }
}

void frmMain::placeBars() {
    // The tool bar is aligned to the top and the status bar to the bottom, full width.
    tbToolBar->setGeometry(0, 0, client->width(), 28);
    // In a client area 537 high the status bar starts at 519 and ends on the bottom edge.
    sbStatusBar->setGeometry(0, client->height() - 18, client->width(), 18);
}

// Puts the event filter on a control and on its present descendants, and records them so that
// eventFilter can recognise them. Drive1, Dir1 and Label5 must exist before this is called.
void frmMain::hideCursorOnMove(QWidget* w) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
    cursorHiders_.push_back(w);
    // A control hides the cursor with all its parts (tool buttons, tabs, a list's viewport), but
    // the drive list, folder list and label inside Frame5 are controls of their own without one.
    const std::initializer_list<QWidget*> ownControls{Drive1, Dir1, Label5};
    // A move that a child does not handle climbs to its parent. Stopping it at these three keeps
    // it from reaching Frame5, where the filter would hide the cursor.
    for (QWidget* c : ownControls)
        if (w->isAncestorOf(c)) c->setAttribute(Qt::WA_NoMousePropagation);
    // The search goes through the whole subtree, so the skip test has to cover the parts inside
    // the three exempt controls as well as the controls themselves.
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (std::any_of(ownControls.begin(), ownControls.end(), [child](QWidget* c) { return c == child || c->isAncestorOf(child); }))
            continue;
        child->setMouseTracking(true);
        child->installEventFilter(this);
        cursorHiders_.push_back(child);
    }
}

// Watches without consuming: the event goes on to the base class in every case, so the filtered
// controls still get their moves and resizes.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize) {
        placeBars();
        // Until Form_Load has finished, a resize moves the bars but leaves the canvas and its
        // drawing surface at their first size.
        if (loaded_) Form_Resize();
    }
    if (event->type() == QEvent::MouseMove) {
        // The window's own uncovered margins and the controls around the canvas hide the cursor.
        if (watched == client || std::find(cursorHiders_.begin(), cursorHiders_.end(), watched) != cursorHiders_.end())
            hideTileCursor();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::hideTileCursor() { Shape1->setVisible(false); }

// ---------------------------------------------------------------- start-up and layout

void frmMain::Form_Initialize() {
    // Set before the lines that depend on it: the snapshot folder is taken from startDir, and the
    // settings are read from that folder.
    setStartDir(QDir::currentPath());
    snapshot.setFolder(startDir());
    // Page numbers count from 1, as palettePage expects. Each tile set with several pages has its
    // own number.
    CurFrame1 = 1;
    CurFrame3 = 1;
    CurFrame4 = 1;
    mode.WallMode = false;
    HasFileName = false;
    // The tool button and the menu item are handed over as a pair, so undo can keep both in step;
    // both were created disabled.
    undo.attach(toolbarButtons[6], menuItems.value(QStringLiteral("mnuEditUndo")));
    // The custom-tiles browser's folder comes from the settings in the start-up folder.
    bv::showStartFolder(*Dir1, *File1, GetINIFileString(QStringLiteral("Custom"), QStringLiteral("Dir"), QString()));
}

// Public entry for start-up, called by Main after construction and before the window is shown.
void frmMain::Load() { Form_Load(); }

void frmMain::Form_Load() {
    Label2->setText(QStringLiteral("Floor"));
    // Runs the selector's handler too. The floor picture is set after it, because that handler
    // works with Picture1 as well.
    setTileSetIndex(0);
    PalettePage* first = palettePage(0, 1);
    // If the page or its pbfloor box is not found, Picture1 keeps the picture it has.
    if (PictureBox* floor = first ? first->box(QStringLiteral("pbfloor")) : nullptr) Picture1->setPicture(floor->picture());
    Picture1->setWidth(20);
    Picture1->setHeight(20);
    // The clearing surface takes its size from the canvas and is kept equal to it here and in
    // Form_Resize.
    pbclear->setWidth(Canvas->Width());
    pbclear->setHeight(Canvas->Height());
    // Records the canvas before the user has drawn on it, in the folder chosen by Form_Initialize.
    snapshot.write(*Canvas);
    setStartDir(QDir::currentPath());
    // Set last: from now on a resize of client also goes to Form_Resize, including the one Qt
    // delivers when the window is first shown.
    loaded_ = true;
}

void frmMain::Form_Resize() {
    // A size that comes out negative (a tiny or minimised window) is not applied.
    const int inner = client->width(), innerH = client->height();
    // With a client width of 787 this is 787 - (154 + 8 + 4) - 2 = 619. The canvas starts at 168,
    // so it reaches the right edge exactly.
    Canvas->setWidth(inner - (TabStrip1->width() + TabStrip1->x() + 4) - 2);
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // main window is not yet on screen. For a height of 537 the canvas gets 537 - 28 - 22 = 487
    // and, starting at 32, ends at 519 where the status bar begins; with the bar hidden it gets
    // 505 and ends at 537.
    if (!sbStatusBar->isHidden())
        Canvas->setHeight(innerH - (tbToolBar->height() + tbToolBar->y()) - 22);
    else
        Canvas->setHeight(innerH - (tbToolBar->height() + tbToolBar->y()) - 4);
    // Read back from the canvas and not worked out again, so the two stay equal even when a
    // negative size was refused.
    pbclear->setWidth(Canvas->Width());
    pbclear->setHeight(Canvas->Height());
}

void frmMain::setTileSetIndex(int index) {
    // Changing the index from code does not emit activated, so the handler is called by hand. It
    // also runs when the index was already the one asked for.
    TileSetSelector->setCurrentIndex(index);
    TileSetSelector_Click();
}

// -1 means no choice yet; 0 to 3 are the built-in sets and 4 is Custom.
int frmMain::tileSetIndex() const { return TileSetSelector->currentIndex(); }

// ---------------------------------------------------------------- canvas and mode

void frmMain::Canvas_MouseDown(int button, int shift, float x, float y) { bv::Canvas_MouseDown(*canvasCtx_, button, shift, x, y); }
void frmMain::Canvas_MouseMove(int buttons, int shift, float x, float y) { bv::Canvas_MouseMove(*canvasCtx_, buttons, shift, x, y); }
// The bv:: prefix is needed in these forwarders: inside a member function the bare name finds the
// member itself and hides the free function.
void frmMain::WallButton_Click() { bv::WallButton_Click(*modeCtx_); }
void frmMain::StampText() { bv::StampText(*textCtx_); }

void frmMain::Canvas_KeyDown(int keyCode, int shift) {
    // The callbacks are matched by position, so their order must follow the fields of the struct.
    // The first one puts the crosshair back, which ends the I-beam that Insert Text sets; the
    // others reuse the button and menu methods, so a key does the same as a click.
    bv::Canvas_KeyDown({[this] { Canvas->setMousePointer(PointerCrosshair); }, [this] { Rotate_Click(); },
                        [this] { RotateLeft_Click(); }, [this] { FlipHorizontal_Click(); }, [this] { FlipVertical_Click(); },
                        [this] { mnuFileOpen_Click(); }, [this] { WallButton_Click(); }},
                       keyCode, shift);
}

// The four transforms share one context and so act on the same selected tile picture, whether they
// come from a button or a key.
void frmMain::FlipHorizontal_Click() { bv::FlipHorizontal_Click(*transformCtx_); }
void frmMain::FlipVertical_Click() { bv::FlipVertical_Click(*transformCtx_); }
void frmMain::Rotate_Click() { bv::Rotate_Click(*transformCtx_); }
void frmMain::RotateLeft_Click() { bv::RotateLeft_Click(*transformCtx_); }

// ---------------------------------------------------------------- tile sets

void frmMain::TileSetSelector_Click() { bv::TileSetSelector_Click(*tileSetCtx_); }
// Each strip passes its own pages and its own current page number, so paging in one tile set
// leaves the others where they were.
void frmMain::TabStrip1_Click() { TabStrip_Click(*TabStrip1, Frame1, CurFrame1); }
void frmMain::TabStrip3_Click() { TabStrip_Click(*TabStrip3, Frame3, CurFrame3); }
void frmMain::TabStrip4_Click() { TabStrip_Click(*TabStrip4, Frame4, CurFrame4); }
// The custom tile browser works as a chain: the drive list acts on the folder list, the folder
// list on the file list, and a click on a file goes to customTileCtx_.
void frmMain::Drive1_Change() { bv::Drive1_Change(*Drive1, *Dir1); }
void frmMain::Dir1_Change() { bv::Dir1_Change(*Dir1, *File1); }
void frmMain::File1_Click() { bv::File1_Click(*customTileCtx_); }

// ---------------------------------------------------------------- menus, tool bar, status bar

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    using Handler = void (frmMain::*)();
    // Buttons lead to the same methods as the menu items, so the two cannot drift apart. The
    // method is called directly and not through the menu's action, so that action's visible test
    // does not apply here.
    const std::pair<const char*, Handler> table[] = {
        {"New", &frmMain::mnuFileNew_Click},     {"Open", &frmMain::mnuFileOpen_Click}, {"Save", &frmMain::mnuFileSave_Click},
        {"Print", &frmMain::mnuFilePrint_Click}, {"Undo", &frmMain::mnuEditUndo_Click}, {"Redo", &frmMain::mnuEditRedo_Click},
        {"Cut", &frmMain::mnuEditCut_Click},     {"Copy", &frmMain::mnuEditCopy_Click}, {"Paste", &frmMain::mnuEditPaste_Click}};
    // A key that is not in the table ends the loop with nothing done.
    for (const auto& [word, handler] : table) {
        if (key == QLatin1String(word)) {
            (this->*handler)();
            return;
        }
    }
}

void frmMain::mnuViewStatusBar_Click() {
    QAction* item = menuItems.value(QStringLiteral("mnuViewStatusBar"));
    // This is the one lasting change of the check mark, as the menu code has already reversed Qt's
    // own toggle.
    item->setChecked(!item->isChecked());
    sbStatusBar->setVisible(item->isChecked());
    // Hiding the bar does not resize client, so no resize event follows and the canvas has to be
    // fitted by hand. It must come after setVisible, because the height depends on whether the bar
    // is hidden.
    Form_Resize();
}

void frmMain::mnuFileNew_Click() { bv::mnuFileNew_Click(*newMapCtx_); }
void frmMain::mnuFileOpen_Click() { bv::mnuFileOpen_Click(*docCtx_); }
void frmMain::mnuFileSave_Click() { bv::mnuFileSave_Click(*docCtx_); }
void frmMain::mnuFileSaveAs_Click() { bv::mnuFileSaveAs_Click(*docCtx_); }
void frmMain::mnuFilePageSetup_Click() {
    // Unlike the contexts kept as members, this one is made for each call, so the printer is asked
    // for afresh. It is gone when the method returns, so the callee must not hold on to it; the
    // print and options contexts below follow the same rule.
    PrintSetupContext ctx{*dlgCommonDialog, programPrinter()};
    bv::mnuFilePageSetup_Click(ctx);
}
void frmMain::mnuFilePrint_Click() {
    PrintContext ctx{*this, *Canvas, programPrinter(), dialogs_};
    bv::mnuFilePrint_Click(ctx);
}
// close leads to closeEvent, so Exit can still be refused there.
void frmMain::mnuFileExit_Click() { close(); }
void frmMain::mnuEditUndo_Click() { bv::mnuEditUndo_Click(*docCtx_); }
void frmMain::mnuToolsOptions_Click() {
    // The inner braces hand over the canvas colour, grid line colour and grid switch from
    // settings, which newMapCtx_ is also built with.
    OptionsContext ctx{*this, dialogs_, {settings.CanvasColor, settings.GridLineColor, settings.ShowGrid},
                       [this](const QString& folder) {
                           // File1 takes the folder, Dir1 takes File1's folder; then both are refreshed.
                           // A folder that does not exist leaves the folder list where it was.
                           File1->setPath(folder);
                           if (!File1->Path().isEmpty() && QFileInfo(File1->Path()).isDir()) Dir1->setPath(File1->Path());
                           File1->Refresh();
                           Dir1->Refresh();
                       }};
    bv::mnuToolsOptions_Click(ctx);
}
void frmMain::mnuToolsInsertText_Click() {
    // Nothing is inserted yet. The pointer changes to an I-beam and the canvas takes the focus, so
    // its key handler is ready; the text is stamped later through the StampText callback in
    // canvasCtx_.
    Canvas->setMousePointer(PointerIBeam);
    Canvas->setFocus(Qt::OtherFocusReason);
}
void frmMain::mnuHelpAbout_Click() { showAbout(dialogs_, this); }

// Every way of closing the window comes here: File > Exit, the close box, the window system.
void frmMain::closeEvent(QCloseEvent* e) {
    // A false result from Form_Unload keeps the window open. Main sets WA_DeleteOnClose, so
    // accepting the event also leads to this object being deleted, while ignoring it leaves the
    // object alive.
    if (Form_Unload(*docCtx_)) e->accept();
    else e->ignore();
}

}  // namespace bv
