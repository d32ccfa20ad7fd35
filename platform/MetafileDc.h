// The drawing context both metafile players draw through: mapping (mapping modes, window and
// viewport, the world transform), the object table, pens, brushes, fonts, paths, clipping and
// text, painted with QPainter onto the picture. Coordinates come in as logical units.
#pragma once
#include "Color.h"
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <QVector>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

namespace bv::metafile {

// What a pen, brush or font record made; kept by value in the object table.
struct MetaPen {
    quint32 style = 0;  // PS_* including end cap and join bits
    double width = 0;   // logical units; 0 is one pixel
    Color color = kBlack;
};
struct MetaBrush {
    quint32 style = 0;  // BS_SOLID 0, BS_NULL 1, BS_HATCHED 2, pattern styles 3, 5, 6
    Color color = kWhite;
    quint32 hatch = 0;
    QImage pattern;  // for pattern brushes, when the bitmap could be read
};
struct MetaFont {
    double height = 0;  // logical units; negative: the character height, positive: the cell height
    double escapement = 0;  // tenths of a degree, counterclockwise
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    QString face;
};

struct GdiObject {
    enum Kind { Empty, Pen, Brush, Font, Other } kind = Empty;
    MetaPen pen;
    MetaBrush brush;
    MetaFont font;
};

class Dc {
public:
    // `deviceToPicture` maps device units (the reference device of an EMF; the picture itself for
    // a WMF) onto the picture. `windowMapsToPicture`: the WMF way, where the window always maps
    // onto the viewport whatever the mapping mode.
    Dc(QImage& picture, const QTransform& deviceToPicture, bool windowMapsToPicture);
    ~Dc();

    // Pixels per millimetre of the device, for the metric and English mapping modes.
    void setDeviceResolution(double xPerMm, double yPerMm);

    // Mapping.
    void setMapMode(int mode);
    void setWindowOrg(QPointF p) { s_.winOrg = p; }
    void setWindowExt(QPointF e);
    void setViewportOrg(QPointF p) { s_.vpOrg = p; }
    void setViewportExt(QPointF e);
    void offsetWindowOrg(QPointF d) { s_.winOrg += d; }
    void offsetViewportOrg(QPointF d) { s_.vpOrg += d; }
    void scaleWindowExt(double xNum, double xDen, double yNum, double yDen);
    void scaleViewportExt(double xNum, double xDen, double yNum, double yDen);
    void setWorldTransform(const QTransform& t);
    // Modes: 1 identity, 2 left multiply, 3 right multiply, 4 set.
    void modifyWorldTransform(const QTransform& t, quint32 mode);
    void save();
    // n < 0: that many levels back; n > 0: the n-th saved state.
    void restore(int n);

    // The object table. WMF records fill the lowest free slot; EMF records name their slot.
    bool putObject(quint32 index, const GdiObject& object);
    // The slot the object took, or nullopt when the table is full.
    std::optional<quint32> addObject(const GdiObject& object);
    void selectObject(quint32 index);
    void selectStockObject(quint32 stock);
    void deleteObject(quint32 index);
    // The brush in a slot of the table, if it holds one.
    std::optional<MetaBrush> brushObject(quint32 index) const;
    // How much pattern bitmap the object table may still hold, in pixels.
    qsizetype& patternPixelsLeft() { return patternPixelsLeft_; }

    // Attributes.
    void setTextColor(Color c) { s_.textColor = c; }
    void setBkColor(Color c) { s_.bkColor = c; }
    void setBkMode(int mode) { s_.bkOpaque = mode == 2; }
    void setPolyFillMode(int mode) { s_.winding = mode == 2; }
    void setRop2(int rop) { s_.rop2 = rop; }
    void setTextAlign(quint32 align) { s_.textAlign = align; }
    void setArcDirection(int dir) { s_.clockwise = dir == 2; }
    void setMiterLimit(double limit) { s_.miterLimit = limit; }
    Color textColor() const { return s_.textColor; }

    // Drawing.
    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void polyline(const QVector<QPointF>& pts);
    void polylineTo(const QVector<QPointF>& pts);
    void polygon(const QVector<QPointF>& pts);
    void polyPolygon(const QVector<QVector<QPointF>>& polys);
    void polyPolyline(const QVector<QVector<QPointF>>& lines);
    void polyBezier(const QVector<QPointF>& pts);
    void polyBezierTo(const QVector<QPointF>& pts);
    void rectangle(QRectF box);
    void roundRect(QRectF box, QSizeF corner);
    void ellipse(QRectF box);
    enum class ArcKind { Arc, ArcTo, Pie, Chord };
    void arc(ArcKind kind, QRectF box, QPointF start, QPointF end);
    void angleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees);
    void setPixel(QPointF p, Color c);
    // Fills a rectangle with the brush (PatBlt) or by raster operation (BLACKNESS and the like).
    void patBlt(QRectF rect, quint32 rop);
    // A bitmap stretched onto the destination rectangle; `source` in the image's pixels.
    void bitmap(QRectF dest, const QImage& image, QRectF source, quint32 rop);
    // Text at the reference point; dx: the advance of each character in logical units, or empty.
    void text(QPointF ref, const QString& s, const QVector<double>& dx, quint32 options, const QRectF* rect);
    // A region given in logical units (a list of rectangles) filled with the brush or a colour.
    void fillRegion(const QVector<QRectF>& rects, const std::optional<MetaBrush>& brush);
    // A polygon filled with the given brush and no outline.
    void fillPolygon(const QVector<QPointF>& pts, const MetaBrush& brush);
    // A gradient over a logical rectangle, horizontal or vertical.
    void gradientRect(QRectF rect, QColor from, QColor to, bool vertical);

    // Paths.
    void beginPath();
    void endPath() { inPath_ = false; }
    void closeFigure();
    void abortPath();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    // The clip set to the path combined by mode (1 and, 2 or, 3 xor, 4 diff, 5 copy).
    void selectClipPath(int mode);

    // Clipping.
    void intersectClipRect(QRectF r);
    void excludeClipRect(QRectF r);
    void offsetClip(QPointF d);
    // A region in device units (an EMF clip region), combined by mode; nullopt with copy resets.
    void selectClipRegion(const std::optional<QVector<QRectF>>& deviceRects, int mode);

    // How many drawing operations reached the picture (an empty metafile is refused).
    int drawn() const { return drawn_; }
    // How many were left out because the drawing allowance was spent.
    int leftOut() const { return leftOut_; }
    // What is left of the drawing allowance.
    double workLeft() const { return workLeft_; }

    // Before a bitmap in a record is decoded: true when a bitmap of the size its header claims
    // is within the picture limit and the allowance pays for decoding it (it is then charged).
    bool mayDecodeBitmap(long long width, long long height, long long maxPixels);
    // How many bitmaps were refused so, undecoded.
    int bitmapsRefused() const { return bitmapsRefused_; }

private:
    struct State {
        int mapMode = 1;
        QPointF winOrg{0, 0}, winExt{1, 1}, vpOrg{0, 0}, vpExt{1, 1};
        QTransform world;
        MetaPen pen;
        MetaBrush brush;
        MetaFont font;
        Color textColor = kBlack, bkColor = kWhite;
        bool bkOpaque = true, winding = false, clockwise = false;
        int rop2 = 13;
        quint32 textAlign = 0;
        double miterLimit = 10;
        QPointF cur{0, 0};
        std::optional<QRegion> clip;  // picture pixels; nullopt: no clip
    };

    QTransform toPicture() const;
    QPointF map(QPointF p) const { return toPicture().map(p); }
    double lineScale() const;
    bool usable() const;
    QPen qpen() const;
    QBrush qbrush(const MetaBrush& b) const;
    void paintPath(const QPainterPath& logical, bool fill, bool stroke);
    void paintDevicePath(const QPainterPath& device, bool fill, bool stroke, const MetaBrush* brush = nullptr);
    void prepare(QPainter::CompositionMode fallback = QPainter::CompositionMode_SourceOver);
    bool rop2Skips() const { return s_.rop2 == 11; }
    QRegion regionOf(const QPolygonF& picturePolygon, bool winding = false) const;
    void combineClip(const QRegion& r, int mode);
    void extendPath(QPointF logical);
    QFont qfont(double pixelHeight) const;
    // Charges `cost` to the allowance; false once it is spent, and the drawing is then left out.
    bool spend(double cost);
    // As spend, counting what it refuses as left out.
    bool spendOrLeaveOut(double cost);
    // The pixels of the picture within `area`.
    double coveredPixels(const QRectF& area) const;
    // What filling an outline (picture pixels, at `perPixel` for the area it covers) or stroking
    // a path costs, and whether it may be antialiased for that cost.
    struct Cost {
        double cost = 0;
        bool smooth = true;
    };
    Cost fillCost(const QPainterPath& outline, double perPixel) const;
    Cost strokeCost(const QPainterPath& device, const QPen& pen) const;

    QImage& picture_;
    QPainter painter_;
    QTransform deviceToPicture_;
    bool windowMapsToPicture_;
    double xPerMm_ = 96 / 25.4, yPerMm_ = 96 / 25.4;
    State s_;
    std::vector<State> saved_;
    std::vector<GdiObject> objects_;
    // Slots emptied by deletion, lowest first; a slot filled again stays listed until it comes
    // up, and is passed over then.
    std::priority_queue<quint32, std::vector<quint32>, std::greater<quint32>> freeSlots_;
    QPainterPath path_;  // picture pixels
    bool inPath_ = false, figureOpen_ = false;
    int lostSaves_ = 0;  // saves beyond the depth we keep, so that restores still pair up
    qsizetype patternPixelsLeft_ = 4'000'000;
    int drawn_ = 0;
    int leftOut_ = 0;
    int bitmapsRefused_ = 0;
    double workLeft_;
};

}  // namespace bv::metafile
