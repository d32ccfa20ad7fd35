// Palette pages: borderless frames holding one picture box per catalogue row of a tile set's
// tab. Each box shows its picture at its top-left and the page background in its margin; where
// boxes overlap they are stacked as stackingOrder() says, and the upper one takes the clicks.
#pragma once
#include "tiles/Catalogue.h"
#include "platform/Color.h"
#include <QFrame>
#include <functional>
#include <vector>

namespace bv {

class PictureBox;

class PalettePage : public QFrame {
    Q_OBJECT
public:
    // Builds the boxes of `page` of tile set `tileSet`; onPick runs for a click in any box.
    PalettePage(QWidget* parent, const QString& name, int tileSet, int page,
                std::function<void(const TileRow&, PictureBox&)> onPick);

    const std::vector<PictureBox*>& boxes() const { return boxes_; }
    PictureBox* box(const QString& control) const;

private:
    std::vector<PictureBox*> boxes_;
};

// The page background of palettes (the window face colour).
Color paletteBackground();

}  // namespace bv
