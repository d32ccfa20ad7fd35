// The tile-set list and the palette tabs: which tab strip and page are visible, the remembered
// tab of each set, and the custom tile's stamp source when "Custom" is chosen.
#pragma once
#include "tiles/CustomPreview.h"
#include <array>
#include <functional>

class QComboBox;
class QWidget;

namespace bv {

class PictureBox;
class TabStrip;

struct TileSetControls {
    QComboBox& TileSetSelector;
    TabStrip& TabStrip1;  // set 0
    TabStrip& TabStrip2;  // set 2
    TabStrip& TabStrip3;  // set 1
    TabStrip& TabStrip4;  // set 3
    std::array<QWidget*, 3> Frame1, Frame3, Frame4;
    QWidget& Frame2;
    QWidget& Frame5;
    int& CurFrame1;
    int& CurFrame3;
    int& CurFrame4;
    PictureBox& Custom;
    PictureBox& Picture1;
    const CustomPreview& preview;
    std::function<void()> refreshFile1;
};

void TileSetSelector_Click(TileSetControls& c);
// One procedure for the three strips with pages: show the chosen page, hide the one shown
// until now, remember the tab.
void TabStrip_Click(TabStrip& strip, const std::array<QWidget*, 3>& pages, int& remembered);

}  // namespace bv
