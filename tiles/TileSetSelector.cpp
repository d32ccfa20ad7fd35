#include "TileSetSelector.h"
#include "assets/assets.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include <QComboBox>

namespace bv {

namespace {

void showPages(const std::array<QWidget*, 3>& pages, int shown) {
    for (int i = 1; i <= 3; ++i) pages[i - 1]->setVisible(i == shown);
}

// Every tile set assigns all fifteen tab strips and pages in the same order; `set` chooses what is shown.
void assignVisibility(TileSetControls& c, int set) {
    c.TabStrip1.setVisible(set == 0);
    showPages(c.Frame1, set == 0 ? c.CurFrame1 : 0);
    c.TabStrip2.setVisible(set == 2);
    c.Frame2.setVisible(set == 2);
    c.TabStrip3.setVisible(set == 1);
    showPages(c.Frame3, set == 1 ? c.CurFrame3 : 0);
    c.TabStrip4.setVisible(set == 3);
    showPages(c.Frame4, set == 3 ? c.CurFrame4 : 0);
    c.Frame5.setVisible(set == kCustomTileSet);
}

}  // namespace

void TileSetSelector_Click(TileSetControls& c) {
    // No tile set chosen (index -1) changes nothing.
    const int set = c.TileSetSelector.currentIndex();
    if (set < 0 || set > 4) return;
    if (set == 0) c.TabStrip1.update();
    assignVisibility(c, set);
    if (set == kCustomTileSet) {
        // The custom tile becomes the selected tile's picture object, at that picture's size; but
        // while Picture1 shows only a preview of the custom tile, that tile stays whole.
        if (!c.preview.shown) c.Custom.setPicture(c.Picture1.picture());
        if (c.refreshFile1) c.refreshFile1();
    }
}

void TabStrip_Click(TabStrip& strip, const std::array<QWidget*, 3>& pages, int& remembered) {
    if (strip.SelectedIndex() == remembered) return;
    pages[strip.SelectedIndex() - 1]->setVisible(true);
    pages[remembered - 1]->setVisible(false);
    remembered = strip.SelectedIndex();
}

}  // namespace bv
