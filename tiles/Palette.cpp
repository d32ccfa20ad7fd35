/*
 * Fills one palette tab: the constructor makes a box for each catalogue row of its page, wires its
 * click to onPick, then stacks the boxes once all exist.
 */
#include "Palette.h"
#include "platform/PictureBox.h"
#include "platform/PictureFiles.h"
#include <QApplication>
#include <QPalette>

namespace bv {

Color paletteBackground() { return fromQRgb(QApplication::palette().color(QPalette::Window).rgb()); }

PalettePage::PalettePage(QWidget* parent, const QString& name, int tileSet, int page,
                         std::function<void(const TileRow&, PictureBox&)> onPick)
    : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    initAssets();
    const Color bg = paletteBackground();
    // Indexed by row within the whole tile set, as stackingOrder() counts; rows of other pages
    // stay null and are skipped when raising.
    std::vector<PictureBox*> byRow(tileSetRows(tileSet).size(), nullptr);
    for (const TileRow& row : tileSetRows(tileSet)) {
        if (row.page != page) continue;
        auto* box = new PictureBox(this, QString::fromLatin1(row.control));
        box->setBackColor(bg);
        box->setGeometry(row.left, row.top, row.boxW, row.boxH);
        box->setToolTip(QString::fromUtf8(row.name));
        box->setAttribute(Qt::WA_NoMousePropagation);
        PictureResult pic = LoadPicture(assetPath(tilePicturePath(tileSet, row)));
        // A picture that fails to load leaves its box in place, still clickable.
        if (pic.ok()) box->setPicture(pic.picture);
        // The click handler keeps this pointer, so the catalogue rows must outlive the box.
        const TileRow* r = &row;
        box->onClick = [onPick, r, box] { onPick(*r, *box); };
        boxes_.push_back(box);
        byRow[size_t(&row - tileSetRows(tileSet).data())] = box;
    }
    // Raised back to front, so where boxes overlap the upper one shows whole and takes the click.
    for (int i : stackingOrder(tileSet))
        if (byRow[size_t(i)]) byRow[size_t(i)]->raise();
}

// Searches this page alone; a control on another tab gives nullptr.
PictureBox* PalettePage::box(const QString& control) const {
    for (PictureBox* b : boxes_)
        if (b->objectName() == control) return b;
    return nullptr;
}

}  // namespace bv
