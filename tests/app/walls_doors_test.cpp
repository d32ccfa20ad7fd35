// Walls, doors and secret doors drawn with clicks in Wall and Door mode: which offsets from the
// grid draw what, where each segment lands, pixel for pixel from its picture, the tile sets that
// have no picture for a segment, the see-through village walls, and the snapshot written only
// before a segment that is really drawn.
#include "canvas_drawing_fixture.h"
#include <QApplication>

using namespace bv;
using canvasdraw::firstDifference;
using canvasdraw::withCopy;

namespace {

enum Mode { Tile = 0, Wall = 1, Door = 2 };

// The segment a click should draw: its box and top-left corner.
struct Landed {
    QString box;
    int x, y;
};

// Drawn sizes: walls 4 x 22, doors and secret doors 6 x 16, turned for the horizontal form.
QSize drawnSize(const QString& box) {
    const bool wall = box.contains(QLatin1String("wall"));
    const bool vertical = box.endsWith(QLatin1String("vertical"));
    const QSize s = wall ? QSize(4, 22) : QSize(6, 16);
    return vertical ? s : s.transposed();
}

// The village walls leave out the colour of one pixel of their picture.
std::optional<QPoint> keyPixel(const QString& box) {
    if (box == QLatin1String("pvwallvertical")) return QPoint(0, 4);
    if (box == QLatin1String("pvwallhorizontal")) return QPoint(4, 0);
    return std::nullopt;
}

class SegmentTest : public canvasdraw::CanvasDrawingTest {
protected:
    void SetUp() override {
        CanvasDrawingTest::SetUp();
        canvasdraw::paintPattern(canvas());
        pattern_ = canvasImage();
    }

    // Puts the pattern back, so that every click starts from the same canvas.
    void restorePattern() {
        surface().image() = pattern_.copy();
        surface().markAllDirty();
        canvas().Refresh();
    }

    // Clicks and checks the whole canvas against the expectation, the snapshot (written only
    // when a segment is drawn, holding the canvas before it) and the Undo pair (enabled always).
    void clickAndCheck(int button, int x, int y, const std::optional<Landed>& want) {
        SCOPED_TRACE(::testing::Message() << "button " << button << " at (" << x << "," << y << ")");
        forgetSnapshot();
        w->undo.setEnabled(false);
        const QImage before = canvasImage();
        click(button, x, y);
        const QImage after = canvasImage();
        if (want) {
            const QSize size = drawnSize(want->box);
            const QImage pic = picture(want->box);
            std::optional<QRgb> key;
            if (auto k = keyPixel(want->box)) key = pic.pixel(*k);
            EXPECT_EQ(firstDifference(after, withCopy(before, pic, want->x, want->y, size.width(), size.height(), key)), "")
                << want->box.toStdString() << " at (" << want->x << "," << want->y << ")";
            EXPECT_EQ(firstDifference(snapshotImage(), before), "");
        } else {
            EXPECT_EQ(firstDifference(after, before), "");
            EXPECT_FALSE(snapshotWritten());
        }
        EXPECT_TRUE(undoOn());
        if (want) restorePattern();
    }

    QImage pattern_;
};

// ---------------------------------------------------------------- the offsets from the grid

// What a segment kind draws, as a mode and a button.
struct Drawing {
    Mode mode;
    int button;
    const char* kind;  // "wall", "door", "secret"; nullptr: this button draws nothing here
};

void PrintTo(const Drawing& d, std::ostream* os) {
    *os << (d.mode == Wall ? "Wall" : "Door") << " button " << d.button << " " << (d.kind ? d.kind : "nothing");
}

// The click table: with r = x mod 20 and s = y mod 20, a vertical segment near a vertical line
// (r 18, 19, 0, 1, 2) in the middle of a row (s 4 to 16), a horizontal one the other way round,
// and nothing else: not near an intersection, not in a cell's middle, not at offsets 3 and 17.
std::optional<Landed> byTheTable(const Drawing& d, int x, int y) {
    if (!d.kind) return std::nullopt;
    const auto nearLine = [](int o) { return o >= 18 || o <= 2; };
    const auto middle = [](int o) { return o >= 4 && o <= 16; };
    const int r = x % 20, s = y % 20;
    const bool wall = std::string(d.kind) == "wall";
    const QString prefix = QStringLiteral("pb") + QLatin1String(d.kind);
    if (nearLine(r) && middle(s)) {
        const int k = (x + 2) / 20, j = y / 20;
        return Landed{prefix + QLatin1String("vertical"), wall ? 20 * k - 2 : 20 * k - 3, wall ? 20 * j - 1 : 20 * j + 2};
    }
    if (middle(r) && nearLine(s)) {
        const int k = (y + 2) / 20, j = x / 20;
        return Landed{prefix + QLatin1String("horizontal"), wall ? 20 * j - 1 : 20 * j + 2, wall ? 20 * k - 2 : 20 * k - 3};
    }
    return std::nullopt;
}

class ClickTable : public SegmentTest, public ::testing::WithParamInterface<Drawing> {};

TEST_P(ClickTable, EveryOffsetOfACellDrawsWhatTheTableSays) {
    const Drawing d = GetParam();
    enterMode(d.mode);
    ASSERT_EQ(canvas().ScaleWidth(), 615);
    ASSERT_EQ(canvas().ScaleHeight(), 483);
    // The first cell (line 0 is the canvas edge), one inside, and the last whole cell.
    for (QPoint cell : {QPoint(0, 0), QPoint(100, 60), QPoint(580, 460)})
        for (int s = 0; s < 20; ++s)
            for (int r = 0; r < 20; ++r) {
                const int x = cell.x() + r, y = cell.y() + s;
                clickAndCheck(d.button, x, y, byTheTable(d, x, y));
                if (HasFailure()) return;
            }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickTable,
                         ::testing::Values(Drawing{Wall, 1, "wall"}, Drawing{Wall, 2, nullptr}, Drawing{Wall, 4, nullptr},
                                           Drawing{Door, 1, "door"}, Drawing{Door, 2, "secret"}, Drawing{Door, 4, "secret"}));

// ---------------------------------------------------------------- examples and edges

struct Example {
    Mode mode;
    int button, x, y;
    const char* box;  // nullptr: nothing drawn
    int cornerX, cornerY;
};

void PrintTo(const Example& e, std::ostream* os) {
    *os << (e.mode == Wall ? "Wall" : "Door") << " button " << e.button << " at (" << e.x << "," << e.y << "): "
        << (e.box ? e.box : "nothing");
}

class ExampleTest : public SegmentTest, public ::testing::WithParamInterface<Example> {
protected:
    void clickExample() {
        const Example e = GetParam();
        enterMode(e.mode);
        std::optional<Landed> want;
        if (e.box) want = Landed{QString::fromLatin1(e.box), e.cornerX, e.cornerY};
        clickAndCheck(e.button, e.x, e.y, want);
    }
};

class Examples : public ExampleTest {};

TEST_P(Examples, LandAtTheirCornerOrNowhere) { clickExample(); }

INSTANTIATE_TEST_SUITE_P(
    Corners, Examples,
    ::testing::Values(Example{Wall, 1, 40, 50, "pbwallvertical", 38, 39}, Example{Wall, 1, 50, 41, "pbwallhorizontal", 39, 38},
                      Example{Wall, 1, 41, 41, nullptr, 0, 0}, Example{Wall, 1, 43, 50, nullptr, 0, 0},
                      Example{Wall, 1, 50, 50, nullptr, 0, 0}, Example{Wall, 1, 40, 59, nullptr, 0, 0},
                      Example{Wall, 2, 40, 50, nullptr, 0, 0}, Example{Wall, 4, 50, 41, nullptr, 0, 0},
                      Example{Door, 1, 40, 50, "pbdoorvertical", 37, 42}, Example{Door, 2, 40, 50, "pbsecretvertical", 37, 42},
                      Example{Door, 4, 40, 50, "pbsecretvertical", 37, 42}, Example{Door, 1, 50, 41, "pbdoorhorizontal", 42, 37},
                      Example{Door, 2, 50, 41, "pbsecrethorizontal", 42, 37},
                      // Line 0, the canvas's left and top edges: the segment starts outside.
                      Example{Wall, 1, 0, 50, "pbwallvertical", -2, 39}, Example{Wall, 1, 2, 50, "pbwallvertical", -2, 39},
                      Example{Door, 1, 1, 50, "pbdoorvertical", -3, 42}, Example{Wall, 1, 50, 0, "pbwallhorizontal", 39, -2},
                      Example{Door, 2, 50, 2, "pbsecrethorizontal", 42, -3}));

// On line 0 a wall shows two of its four columns and a door three of its six.
struct EdgeCut {
    Mode mode;
    int x;
    const char* box;
    int visible;  // columns of the picture left on the canvas
    int top, height;
};

void PrintTo(const EdgeCut& c, std::ostream* os) { *os << c.box << " at x = " << c.x; }

class LineZero : public SegmentTest, public ::testing::WithParamInterface<EdgeCut> {};

TEST_P(LineZero, ShowsOnlyTheColumnsInsideTheCanvas) {
    const EdgeCut c = GetParam();
    enterMode(c.mode);
    const QImage before = canvasImage();
    click(1, c.x, 50);
    const QImage after = canvasImage();
    const QImage pic = picture(QString::fromLatin1(c.box));
    const int hidden = pic.width() - c.visible;
    EXPECT_TRUE(bvtest::sameRect(after, 0, c.top, pic, hidden, 0, c.visible, c.height));
    EXPECT_TRUE(bvtest::sameRect(after, c.visible, c.top, before, c.visible, c.top, 1, c.height));
}

INSTANTIATE_TEST_SUITE_P(Edge, LineZero,
                         ::testing::Values(EdgeCut{Wall, 0, "pbwallvertical", 2, 39, 22}, EdgeCut{Wall, 1, "pbwallvertical", 2, 39, 22},
                                           EdgeCut{Wall, 2, "pbwallvertical", 2, 39, 22}, EdgeCut{Door, 0, "pbdoorvertical", 3, 42, 16},
                                           EdgeCut{Door, 2, "pbdoorvertical", 3, 42, 16}));

// With an inner size of 619 x 479 the lines beyond the right and bottom edges (31 and 24) lie
// outside the scan, so clicks in the last two pixels draw nothing; the lines before them do.
class LastLine : public ExampleTest {};

TEST_P(LastLine, BeyondTheScanDrawsNothing) {
    w->resize(w->width() + 4, w->height() - 4);
    QApplication::processEvents();
    ASSERT_EQ(canvas().ScaleWidth(), 619);
    ASSERT_EQ(canvas().ScaleHeight(), 479);
    canvasdraw::paintPattern(canvas());
    pattern_ = canvasImage();
    clickExample();
}

INSTANTIATE_TEST_SUITE_P(
    Edge, LastLine,
    ::testing::Values(Example{Wall, 1, 618, 50, nullptr, 0, 0}, Example{Door, 1, 618, 50, nullptr, 0, 0},
                      Example{Wall, 1, 50, 478, nullptr, 0, 0}, Example{Door, 2, 50, 478, nullptr, 0, 0},
                      Example{Wall, 1, 600, 50, "pbwallvertical", 598, 39}, Example{Wall, 1, 602, 50, "pbwallvertical", 598, 39},
                      Example{Door, 1, 50, 460, "pbdoorhorizontal", 42, 457}, Example{Wall, 1, 50, 462, "pbwallhorizontal", 39, 458}));

// ---------------------------------------------------------------- the tile sets' pictures

struct SetSegment {
    int tileSet;
    Mode mode;
    int button;
    bool vertical;
    std::string box;  // empty: the set has no picture for this segment
};

void PrintTo(const SetSegment& p, std::ostream* os) {
    *os << "set " << p.tileSet << " button " << p.button << (p.vertical ? " vertical " : " horizontal ")
        << (p.box.empty() ? "nothing" : p.box);
}

class TileSetSegments : public SegmentTest, public ::testing::WithParamInterface<SetSegment> {};

TEST_P(TileSetSegments, DrawTheirOwnPictureOrNothing) {
    const SetSegment p = GetParam();
    w->setTileSetIndex(p.tileSet);
    enterMode(p.mode);
    const bool wall = p.mode == Wall;
    // (40, 50) is on vertical line 2 in row 2, (50, 41) on horizontal line 2 in column 2.
    const QPoint at = p.vertical ? QPoint(40, 50) : QPoint(50, 41);
    const QPoint corner = p.vertical ? (wall ? QPoint(38, 39) : QPoint(37, 42)) : (wall ? QPoint(39, 38) : QPoint(42, 37));
    std::optional<Landed> want;
    if (!p.box.empty()) want = Landed{QString::fromStdString(p.box), corner.x(), corner.y()};
    clickAndCheck(p.button, at.x(), at.y(), want);
}

// Every set, segment and button: "Classic Village" has no secret doors, "Custom" no segments at all.
std::vector<SetSegment> setSegments() {
    const char* prefixes[] = {"pb", "pg", "pt", "pv", ""};
    std::vector<SetSegment> out;
    for (int set = 0; set <= 4; ++set)
        for (bool vertical : {true, false})
            for (auto [mode, button, kind] : {std::tuple{Wall, 1, "wall"}, {Door, 1, "door"}, {Door, 2, "secret"}, {Door, 4, "secret"}}) {
                const bool none = set == 4 || (set == 3 && std::string(kind) == "secret");
                out.push_back({set, mode, button, vertical,
                               none ? std::string() : std::string(prefixes[set]) + kind + (vertical ? "vertical" : "horizontal")});
            }
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllSets, TileSetSegments, ::testing::ValuesIn(setSegments()));

// The village walls let the map show through wherever their picture has the key pixel's colour.
class VillageWall : public SegmentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VillageWall, MapShowsThroughTheKeyColour) {
    const bool vertical = GetParam();
    w->setTileSetIndex(3);
    // Tiles under the wall first, so that what shows through is the map.
    click(1, 25, 25);
    click(1, 45, 25);
    click(1, 25, 45);
    const QImage before = canvasImage();
    enterMode(Wall);
    click(1, vertical ? 40 : 30, vertical ? 30 : 40);
    const QImage after = canvasImage();
    const QString box = vertical ? QStringLiteral("pvwallvertical") : QStringLiteral("pvwallhorizontal");
    const QImage pic = picture(box);
    const QRgb key = pic.pixel(vertical ? QPoint(0, 4) : QPoint(4, 0)) & 0xFFFFFF;
    const QPoint corner = vertical ? QPoint(38, 19) : QPoint(19, 38);
    const QSize size = vertical ? QSize(4, 22) : QSize(22, 4);
    int through = 0, covered = 0;
    for (int j = 0; j < size.height(); ++j)
        for (int i = 0; i < size.width(); ++i) {
            const QPoint c = corner + QPoint(i, j);
            const QRgb expected = (pic.pixel(i, j) & 0xFFFFFF) == key ? before.pixel(c) : pic.pixel(i, j);
            ((pic.pixel(i, j) & 0xFFFFFF) == key ? through : covered)++;
            EXPECT_EQ(after.pixel(c) & 0xFFFFFF, expected & 0xFFFFFF) << i << "," << j;
        }
    // The picture really has both: parts that cover and parts the map shows through.
    EXPECT_GT(through, 0);
    EXPECT_GT(covered, 0);
    // The picture's last two rows (columns) are never drawn.
    const QPoint past = corner + (vertical ? QPoint(0, 22) : QPoint(22, 0));
    EXPECT_TRUE(bvtest::sameRect(after, past.x(), past.y(), before, past.x(), past.y(), vertical ? 4 : 2, vertical ? 2 : 4));
}

INSTANTIATE_TEST_SUITE_P(Both, VillageWall, ::testing::Bool());

}  // namespace
