// Every palette page of the four built-in tile sets as the main window shows it: each tile's
// picture shows whole at its place and a click on any of its pixels selects that tile, except
// for the picture lines a set hides on purpose under a neighbour's margin, which show the page
// background and select the neighbour.
#include "MainWindowFixture.h"
#include "assets/assets.h"
#include "platform/PictureFiles.h"
#include "platform/TabStrip.h"
#include "tiles/Catalogue.h"
#include "tiles/Palette.h"
#include <QLabel>
#include <QWindow>

using namespace bv;

namespace {

// The picture lines covered by the margin of the box above them: "TSR Original" (its front boxes)
// and the five "Classic Village" boxes that lie above their neighbour.
struct Covered {
    const char* upper;
    const char* lower;
};
constexpr Covered kCovered[] = {
    {"pttable", "ptfireplace"},     {"ptstatue", "ptfountain"},      {"ptsecrethatch", "ptfountain"},
    {"ptsecrethatch", "ptbassin"},  {"ptpool", "ptaltar"},           {"ptpool", "ptdebris"},
    {"ptpool", "ptcrevasse"},       {"ptfountain", "ptbassin"},      {"ptaltar", "ptdebris"},
    {"ptdebris", "ptcrevasse"},     {"pvtiles(17)", "pvtiles(16)"},  {"pvvarious(13)", "pvvarious(6)"},
    {"pvvarious(14)", "pvvarious(6)"}, {"pvvarious(8)", "pvvarious(4)"}, {"pvvarious(18)", "pvvarious(23)"},
};

QRect boxRect(const TileRow& r) { return QRect(r.left, r.top, r.boxW, r.boxH); }
QRect pictureRect(const TileRow& r) { return QRect(r.left, r.top, r.pictureW, r.pictureH); }

const TileRow* rowOf(int set, const char* control) {
    for (const TileRow& r : tileSetRows(set))
        if (qstrcmp(r.control, control) == 0) return &r;
    return nullptr;
}

// The boxes whose margin covers page point p of the picture of `lower`.
std::vector<const TileRow*> coveringBoxes(int set, const TileRow& lower, QPoint p) {
    std::vector<const TileRow*> over;
    for (const Covered& c : kCovered) {
        if (qstrcmp(c.lower, lower.control) != 0) continue;
        const TileRow* upper = rowOf(set, c.upper);
        if (upper && boxRect(*upper).contains(p)) over.push_back(upper);
    }
    return over;
}

struct Page {
    int set, page;
};

std::vector<Page> allPages() {
    std::vector<Page> pages;
    for (int set = 0; set < 4; ++set) {
        int last = 0;
        for (const TileRow& r : tileSetRows(set)) last = std::max(last, r.page);
        for (int page = 1; page <= last; ++page) pages.push_back({set, page});
    }
    return pages;
}

class PaletteWindowTest : public bvtest::MainWindowTest {
protected:
    // Chooses the set in the list and the page's tab with the mouse, as the user does.
    QWidget* showPage(int set, int page) {
        w->setTileSetIndex(set);
        TabStrip* strips[4] = {w->TabStrip1, w->TabStrip3, w->TabStrip2, w->TabStrip4};
        TabStrip* strip = strips[set];
        QTest::mouseClick(strip->tabBar(), Qt::LeftButton, {}, strip->tabBar()->tabRect(page - 1).center());
        return w->palettePage(set, page);
    }

    // A click at a page point, delivered to the window and routed by Qt to the box it lands on.
    void clickAt(QWidget* frame, QPoint p) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, frame->mapTo(w.get(), p));
    }

    PictureBox* box(const TileRow& r) { return w->findChild<PictureBox*>(QString::fromLatin1(r.control)); }

    bool selected(const TileRow& r) { return w->Picture1->picture().sameObject(box(r)->picture()); }
};

class PalettePageShown : public PaletteWindowTest, public ::testing::WithParamInterface<Page> {};

}  // namespace

TEST_P(PalettePageShown, EveryPictureShowsWholeAndTakesItsClicks) {
    const auto [set, page] = GetParam();
    QWidget* frame = showPage(set, page);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    const QImage shot = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), frame->size());
    const QRgb background = toQRgb(paletteBackground());

    int tiles = 0, covered = 0;
    for (const TileRow& r : tileSetRows(set)) {
        if (r.page != page) continue;
        ++tiles;
        SCOPED_TRACE(r.control);
        ASSERT_NE(box(r), nullptr);
        const PictureResult art = LoadPicture(assetPath(tilePicturePath(set, r)));
        ASSERT_TRUE(art.ok());
        const QImage picture = art.picture.image().convertToFormat(QImage::Format_RGB32);
        const QRect pic = pictureRect(r);
        ASSERT_TRUE(frame->rect().contains(pic)) << "the page holds the whole picture";
        for (int y = pic.top(); y <= pic.bottom(); ++y)
            for (int x = pic.left(); x <= pic.right(); ++x) {
                const QPoint p(x, y);
                const std::vector<const TileRow*> over = coveringBoxes(set, r, p);
                const bool edge = x == pic.left() || x == pic.right() || y == pic.top() || y == pic.bottom();
                if (over.empty()) {
                    ASSERT_EQ(shot.pixel(p), picture.pixel(p - pic.topLeft())) << "at " << x << ", " << y;
                    ASSERT_EQ(frame->childAt(p), box(r)) << "at " << x << ", " << y;
                } else {
                    ++covered;
                    ASSERT_EQ(shot.pixel(p), background) << "covered at " << x << ", " << y;
                }
                // Real clicks on the whole rim of every picture, and on every covered pixel.
                if (!edge && over.empty()) continue;
                clickAt(frame, p);
                if (over.empty()) {
                    ASSERT_TRUE(selected(r)) << "click at " << x << ", " << y << " selected " << w->Label2->text().toStdString();
                    ASSERT_EQ(w->Label2->text(), QString::fromUtf8(r.name));
                } else {
                    ASSERT_TRUE(std::any_of(over.begin(), over.end(), [&](const TileRow* u) { return selected(*u); }))
                        << "click at " << x << ", " << y << " selected " << w->Label2->text().toStdString();
                }
            }
    }
    EXPECT_GT(tiles, 0);
    // Only "TSR Original" and "Classic Village" hide picture lines, and only the listed ones.
    if (set == 0 || set == 1) {
        EXPECT_EQ(covered, 0);
    }
}

std::string pageName(const ::testing::TestParamInfo<Page>& info) {
    static const char* const sets[4] = {"Cathedral", "Dungeon", "Tsr", "Village"};
    return std::string(sets[info.param.set]) + "Page" + std::to_string(info.param.page);
}

INSTANTIATE_TEST_SUITE_P(AllSets, PalettePageShown, ::testing::ValuesIn(allPages()), pageName);

// The shared lines the palettes are known for, clicked where a user clicks them.
struct SharedLine {
    int set, page;
    QRect pixels;           // page points
    const char* selects;    // the tile every click there selects
};

using SharedLineClick = PaletteWindowTest;

TEST_F(SharedLineClick, TheRightHandOrLowerBoxTakesTheLine) {
    const SharedLine lines[] = {
        {1, 1, QRect(96, 72, 1, 16), "pgpit"},          // Portal's margin reaches into Pit's first column
        {3, 3, QRect(48, 144, 1, 16), "pvvarious(24)"}, // Wall Gate's margin reaches into Small Dock's
        {1, 1, QRect(20, 0, 4, 20), "pgfloor"},         // Floor's own margin
        {1, 1, QRect(24, 0, 1, 20), "pgtorch"},         // Torch's first column, shared with Floor's box
        {2, 1, QRect(120, 120, 1, 20), "pttable"},      // Table's box lies in front of Fireplace
    };
    for (const SharedLine& l : lines) {
        SCOPED_TRACE(l.selects);
        QWidget* frame = showPage(l.set, l.page);
        const TileRow* r = rowOf(l.set, l.selects);
        ASSERT_NE(r, nullptr);
        for (int y = l.pixels.top(); y <= l.pixels.bottom(); ++y)
            for (int x = l.pixels.left(); x <= l.pixels.right(); ++x) {
                clickAt(frame, QPoint(x, y));
                EXPECT_TRUE(selected(*r)) << "at " << x << ", " << y << ": " << w->Label2->text().toStdString();
            }
    }
}

TEST_F(SharedLineClick, BetweenTwoDungeonTablesNoBoxTakesTheClick) {
    QWidget* frame = showPage(1, 2);
    const Picture before = w->Picture1->picture();
    for (int y = 0; y < 40; y += 13)
        for (int x = 41; x <= 47; ++x) {
            clickAt(frame, QPoint(x, y));
            EXPECT_TRUE(w->Picture1->picture().sameObject(before)) << "at " << x << ", " << y;
        }
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Floor"));
}
