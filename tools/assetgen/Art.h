// The asset generator's shared toolkit: palettes and quantising, a seeded random source for
// texture, the encoders for the files it writes, and the entry points of each group of art.
#pragma once
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <vector>

namespace art {

// A fixed colour table; pictures are drawn in full colour and mapped to its nearest entries.
class Palette {
public:
    // A ramp of n colours from dark to light through the given anchors (at least two).
    Palette& ramp(std::initializer_list<QColor> anchors, int n);
    Palette& add(QColor c);
    int size() const { return int(colours_.size()); }
    const QList<QRgb>& colours() const { return colours_; }
    int nearest(QRgb c) const;
    // The image as Indexed8 with this palette's colour table.
    QImage quantise(const QImage& image) const;

private:
    QList<QRgb> colours_;
    mutable QHash<QRgb, int> cache_;
};

// Small deterministic generator (xorshift32), seeded from a name so each picture keeps its texture.
class Rng {
public:
    explicit Rng(const QString& seed);
    explicit Rng(quint32 seed) : s_(seed ? seed : 0x9e3779b9u) {}
    quint32 next();
    int range(int lo, int hi);  // lo to hi inclusive
    double unit();              // 0 to 1
private:
    quint32 s_;
};

// A picture ready to write: its path under assets/, the file's bytes, and what the file shows.
struct Asset {
    QString path;
    QByteArray bytes;
    QImage look;  // RGB32, decoded from the bytes
};

Asset bmpAsset(const QString& path, const QImage& drawn, const Palette& palette, int bits);
// Through Qt's writer for the format ("jpg" at quality 95, "png", "ico").
Asset encodedAsset(const QString& path, const QImage& drawn, const char* format);

QImage canvas(int w, int h, QColor fill = Qt::black);
// Colour helpers: mix a toward b by t (0..1); lighten or darken by a signed amount.
QColor mix(QColor a, QColor b, double t);
QColor shade(QColor c, int amount);
void px(QImage& img, int x, int y, QColor c);  // clipped pixel write

// The sets' palettes.
const Palette& cathedralPalette();
const Palette& dungeonPalette();
const Palette& tsrPalette();      // 16 colours
const Palette& villagePalette();
const Palette& vgaPalette();      // the 16 classic colours, for the tool-bar pictures
// The Classic Village wall's key colour: the map shows through it.
QColor villageKey();

// Flagstones of "Abandoned Cathedral": one 19 x 19 stone per 20 x 20 cell, mortar on the last
// column and row, so Floor, Big Floor and every tile standing on the floor share their edges.
// Worn stones have cracks; the plain Floor does not.
void cathedralFloor(QImage& img, const QString& seed, bool worn = true);

// The groups of art; each returns its assets.
std::vector<Asset> cathedralTiles();
std::vector<Asset> dungeonTiles();
std::vector<Asset> tsrTiles();
std::vector<Asset> villageTiles();
std::vector<Asset> segments();
std::vector<Asset> windowArt();
std::vector<Asset> aboutArt();  // the About window's artwork and its secret tile

// The contact sheet of all assets, for review.
QImage contactSheet(const std::vector<Asset>& assets);

}  // namespace art
