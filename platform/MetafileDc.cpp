// The metafile drawing context. Every shape is built in logical units, mapped to picture
// pixels and painted there with an identity transform, so pen widths, paths and clips all live
// in one space. Nothing a record asks for is trusted: unusable transforms draw nothing, far-off
// coordinates are cut to a guard box, depths and tables are capped.
#include "MetafileDc.h"
#include "Metafile.h"
#include "PictureFiles.h"
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <limits>

namespace bv::metafile {

namespace {

constexpr size_t kMaxSavedStates = 1024;
constexpr int kMaxClipRects = 4096;
constexpr double kGuard = 100000;  // picture pixels beyond the edges that shapes may reach
constexpr int kMaxExactlyCutElements = 64;
constexpr double kMaxFontPixels = 4096;
// How much painting one metafile may ask for, in units of about a nanosecond of drawing on
// this kind of machine, so that a file of many costly shapes ends instead of hanging. Each shape
// is charged for what the rasterizer really does with it: scan conversion grows with the square
// of the edges crossing each row (far more steeply when antialiased), strokes wider than a
// pixel are first turned into their outline, a thin line costs its length, text the area of its
// glyphs, a bitmap its pixels (charged before it is decoded) and the area it covers.
constexpr double kWorkAllowance = 400e6;
constexpr double kCostPerPixel = 1;            // covering the picture, per pixel
constexpr double kCostPerPatternPixel = 4;     // covering it with a hatch or a pattern
constexpr double kCostPerEdgeRow = 2;          // an edge crossing a row
constexpr double kCostPerCrossingSquared = 0.5;  // the crossings of a row, squared
constexpr double kCostPerThinLinePixel = 20;
constexpr double kCostPerAntialiasedLinePixel = 100;
// A row crossed by 100 edges costs 0.5 * 10000 = 5000 units plain but 300 * 10000 = 3 million
// antialiased. At the limit of 65536 below, the antialiased crossings come to about 19.7 million,
// a twentieth of the allowance.
constexpr double kCostPerAntialiasedCrossingSquared = 300;
constexpr double kCostPerAntialiasedPixel = 2;
constexpr double kRasterOpFactor = 3;  // XOR and the like, against plain painting
constexpr double kCostPerBitmapPixel = 2;      // decoding, per pixel of the bitmap
constexpr double kCostPerStretchedPixel = 5;   // per pixel of the picture a bitmap covers
constexpr double kCostPerGlyphPixel = 3;       // per pixel of a glyph's square
constexpr double kCostPerGlyph = 8000;
// Shapes beyond these are drawn without antialiasing, which costs a small fraction as much.
constexpr double kMaxAntialiasedCrossingsSquared = 65536;
constexpr double kMaxAntialiasedLinePixels = 100000;

bool finite(const QTransform& t) {
    const double v[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    return std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x) && std::abs(x) < 1e12; });
}

// A determinant near zero means the plane collapses to a line or a point. A scale of 1e-9 on both
// axes already gives 1e-18 and is refused.
bool transformIsUsable(const QTransform& t) { return finite(t) && std::abs(t.m11() * t.m22() - t.m12() * t.m21()) > 1e-18; }

QPainterPath polyPath(const QVector<QPointF>& pts, bool close) {
    QPainterPath p;
    if (pts.isEmpty()) return p;
    p.moveTo(pts[0]);
    for (qsizetype i = 1; i < pts.size(); ++i) p.lineTo(pts[i]);
    if (close) p.closeSubpath();
    return p;
}

// The parametric angle, in degrees counterclockwise on a y-down page, of the point of the ellipse
// in `box` on the ray from its centre towards `p`.
double ellipseAngle(const QRectF& box, QPointF p) {
    const QPointF c = box.center();
    // Dividing by the half axes turns the ellipse into a circle, so the angle of the ray becomes
    // the parameter that arc() hands to arcTo(); the box must have a width and a height. In a box
    // of 200 x 100, the ray from the centre to the top right corner gives 45 degrees, not the 27
    // it has on the page.
    return std::atan2(-(p.y() - c.y()) / (box.height() / 2), (p.x() - c.x()) / (box.width() / 2)) * 180 / M_PI;
}

// The stock brushes: white, light grey, grey, dark grey, black, null, and the DC brush.
std::optional<MetaBrush> stockBrush(quint32 stock) {
    const Color greys[] = {kWhite, 0xC0C0C0, 0x808080, 0x404040, kBlack};
    if (stock <= 4) return MetaBrush{0, greys[stock], 0, {}};
    if (stock == 5) return MetaBrush{1, kWhite, 0, {}};
    if (stock == 18) return MetaBrush{};
    return std::nullopt;
}

// What scan conversion of a path's outline costs: over the picture's rows, the edges crossing
// each row, summed plainly and squared. Curves count by their control polygons, which cross
// the same rows as the curves.
struct ScanCost {
    double edgeRows = 0, crossingsSquared = 0;
};

// Marks in `starts` the rows where edges begin (+1) and end (-1); a running sum then gives the
// crossings of each row. The time taken so grows with elements plus rows, not with their product.
ScanCost scanCost(const QPainterPath& path, int rows) {
    ScanCost cost;
    if (rows <= 0 || path.isEmpty()) return cost;
    // Only the rows the path spans are counted, so that the count costs no more than it charges.
    const QRectF bounds = path.controlPointRect();
    if (!std::isfinite(bounds.top()) || !std::isfinite(bounds.bottom())) {
        cost.edgeRows = cost.crossingsSquared = std::numeric_limits<double>::infinity();
        return cost;
    }
    const int firstRow = int(std::clamp(std::floor(bounds.top()), 0.0, double(rows - 1)));
    const int endRow = int(std::clamp(std::ceil(bounds.bottom()) + 1, double(firstRow + 1), double(rows)));
    std::vector<int> starts(size_t(endRow - firstRow) + 1, 0);
    const auto edge = [&](QPointF a, QPointF b) {
        const double top = std::clamp(std::min(a.y(), b.y()), double(firstRow), double(endRow));
        const double bottom = std::clamp(std::max(a.y(), b.y()), double(firstRow), double(endRow));
        // An edge counts for a row it touches only in part: from y 2.5 to 5.2 it covers rows 2 to
        // 5. A level edge on a whole y has first equal to last and crosses none.
        const int first = std::min(int(top), endRow - 1), last = std::min(int(std::ceil(bottom)), endRow);
        if (!(last > first)) return;
        ++starts[size_t(first - firstRow)];
        --starts[size_t(last - firstRow)];
    };
    QPointF figureStart, previous;
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
        if (e.isMoveTo()) {
            if (open) edge(previous, figureStart);
            figureStart = p;
            open = true;
        } else {
            edge(previous, p);
        }
        previous = p;
    }
    if (open) edge(previous, figureStart);
    double crossing = 0;
    for (size_t row = 0; row + 1 < starts.size(); ++row) {
        // A rectangle 10 rows high, its edges on whole pixels, has two crossings a row: 20 edge
        // rows and 10 * 4 = 40 squared.
        crossing += starts[row];
        cost.edgeRows += crossing;
        cost.crossingsSquared += crossing * crossing;
    }
    return cost;
}

// The length of a path's control polygon, in picture pixels.
double pathLength(const QPainterPath& path) {
    double length = 0;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element a = path.elementAt(i - 1), b = path.elementAt(i);
        if (!b.isMoveTo()) length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return std::isfinite(length) ? length : std::numeric_limits<double>::infinity();
}

}  // namespace

// The painter stays open on the caller's picture for the life of the context, so the picture must
// outlive it. The allowance is set once here and shared by all the drawing that follows.
Dc::Dc(QImage& picture, const QTransform& deviceToPicture, bool windowMapsToPicture)
    : picture_(picture),
      painter_(&picture),
      deviceToPicture_(deviceToPicture),
      windowMapsToPicture_(windowMapsToPicture),
      workLeft_(kWorkAllowance) {}

Dc::~Dc() { painter_.end(); }

void Dc::setDeviceResolution(double xPerMm, double yPerMm) {
    if (std::isfinite(xPerMm) && std::isfinite(yPerMm) && xPerMm > 0 && yPerMm > 0) {
        xPerMm_ = xPerMm;
        yPerMm_ = yPerMm;
    }
}

bool Dc::spend(double cost) {
    // Written so that a NaN cost is refused as well. A refusal empties the allowance, so that
    // drawing stops for good rather than going on with whatever cheap shapes still fit.
    if (!(cost <= workLeft_)) {
        workLeft_ = 0;
        return false;
    }
    workLeft_ -= cost;
    return true;
}

bool Dc::spendOrLeaveOut(double cost) {
    if (spend(cost)) return true;
    ++leftOut_;
    return false;
}

double Dc::coveredPixels(const QRectF& area) const {
    const QRectF covered = area.normalized().intersected(QRectF(picture_.rect()));
    return covered.isEmpty() ? 0 : covered.width() * covered.height();
}

// Prices the scan conversion first, since it decides whether the shape is antialiased, then the
// area with a margin of 2 pixels. A solid square of 100 x 100 on whole pixels, well inside the
// picture, costs 1 + 2 * 104 * 104 + 2 * 200 + 300 * 400 = 142033.
Dc::Cost Dc::fillCost(const QPainterPath& outline, double perPixel) const {
    const ScanCost scan = scanCost(outline, picture_.height());
    const bool smooth = scan.crossingsSquared <= kMaxAntialiasedCrossingsSquared;
    const double area = (smooth ? std::max(perPixel, kCostPerAntialiasedPixel) : perPixel) *
                        coveredPixels(outline.controlPointRect().adjusted(-2, -2, 2, 2));
    return {1 + area + kCostPerEdgeRow * scan.edgeRows +
                (smooth ? kCostPerAntialiasedCrossingSquared : kCostPerCrossingSquared) * scan.crossingsSquared,
            smooth};
}

Dc::Cost Dc::strokeCost(const QPainterPath& device, const QPen& pen) const {
    const double length = pathLength(device);
    if (pen.widthF() <= 1) {
        // Thin lines are drawn pixel by pixel along their length.
        const bool smooth = length <= kMaxAntialiasedLinePixels;
        return {1 + length * (smooth ? kCostPerAntialiasedLinePixel : kCostPerThinLinePixel), smooth};
    }
    // A wide pen is filled as its outline; a long path under a wide pen is refused on its
    // length and width before the outline is made.
    const double least = length * pen.widthF() * 1e-3;
    if (!(least <= workLeft_)) return {least, false};
    return fillCost(QPainterPathStroker(pen).createStroke(device), kCostPerPixel);
}

// ---- mapping ----

void Dc::setMapMode(int mode) {
    if (mode >= 1 && mode <= 8) s_.mapMode = mode;
}

void Dc::setWindowExt(QPointF e) {
    // A zero would make toPicture() divide by zero, so the earlier extent stays.
    if (e.x() != 0 && e.y() != 0) s_.winExt = e;
}

void Dc::setViewportExt(QPointF e) {
    if (e.x() != 0 && e.y() != 0) s_.vpExt = e;
}

void Dc::scaleWindowExt(double xNum, double xDen, double yNum, double yDen) {
    // Goes through setWindowExt(), so a result of zero is ignored too. An extent of 100 scaled by
    // 3 / 2 becomes 150.
    if (xDen != 0 && yDen != 0) setWindowExt({s_.winExt.x() * xNum / xDen, s_.winExt.y() * yNum / yDen});
}

void Dc::scaleViewportExt(double xNum, double xDen, double yNum, double yDen) {
    if (xDen != 0 && yDen != 0) setViewportExt({s_.vpExt.x() * xNum / xDen, s_.vpExt.y() * yNum / yDen});
}

void Dc::setWorldTransform(const QTransform& t) {
    if (transformIsUsable(t)) s_.world = t;
}

void Dc::modifyWorldTransform(const QTransform& t, quint32 mode) {
    QTransform next = s_.world;
    switch (mode) {
    case 1: next = QTransform(); break;
    case 2: next = t * s_.world; break;  // the new transform applies first
    case 3: next = s_.world * t; break;
    case 4: next = t; break;
    default: return;
    }
    // Two usable transforms can still multiply to one that is too large or collapsed, hence the
    // test on the result.
    if (transformIsUsable(next)) s_.world = next;
}

QTransform Dc::toPicture() const {
    int mode = s_.mapMode;
    // A WMF picture is sized by its window, so the modes below 7 are treated as mode 8, which
    // stretches the window over the viewport.
    if (windowMapsToPicture_ && mode < 7) mode = 8;
    double sx = 1, sy = 1;
    if (mode >= 2 && mode <= 6) {
        const double mmPerUnit[] = {0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
        sx = xPerMm_ * mmPerUnit[mode - 2];
        // In these modes y grows upwards, hence the minus; mode 2 counts tenths of a millimetre,
        // mode 6 1440ths of an inch.
        sy = -yPerMm_ * mmPerUnit[mode - 2];
    } else if (mode >= 7) {
        sx = s_.vpExt.x() / s_.winExt.x();
        sy = s_.vpExt.y() / s_.winExt.y();
        // Mode 7 keeps shapes undistorted by using the smaller scale on both axes, each with its
        // own sign: 2 and -0.5 become 0.5 and -0.5.
        if (mode == 7) {
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
    }
    // The window origin lands on the viewport origin: with origins 100 and 0 and a scale of 2, x
    // 150 goes to 300 - 200 = 100. The product below applies the world, page and device mappings
    // in that order.
    const QTransform page(sx, 0, 0, sy, s_.vpOrg.x() - s_.winOrg.x() * sx, s_.vpOrg.y() - s_.winOrg.y() * sy);
    return s_.world * page * deviceToPicture_;
}

bool Dc::usable() const { return transformIsUsable(toPicture()); }

double Dc::lineScale() const {
    const QTransform t = toPicture();
    // The square root of the area scale, one factor for both directions: stretched 4 times across
    // and 1 down, a pen grows by 2.
    return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

void Dc::save() {
    if (saved_.size() >= kMaxSavedStates) {
        ++lostSaves_;
        return;
    }
    saved_.push_back(s_);
}

void Dc::restore(int n) {
    // A negative n counts back from the newest save, a positive one names a save counted from 1.
    // After three saves restore(2) gives 3 - 2 + 1 = 2 levels and returns to the state of the
    // second; 0 gives one level too many and is ignored.
    qsizetype levels = n < 0 ? -qsizetype(n) : qsizetype(saved_.size() + lostSaves_) - n + 1;
    if (levels <= 0 || levels > qsizetype(saved_.size()) + lostSaves_) return;
    // The saves that were only counted are the newest, so they are undone first; if they cover all
    // the levels, the current state stays.
    const qsizetype lost = std::min<qsizetype>(levels, lostSaves_);
    lostSaves_ -= int(lost);
    levels -= lost;
    if (levels == 0) return;
    s_ = saved_[saved_.size() - levels];
    saved_.resize(saved_.size() - levels);
}

// ---- objects ----

bool Dc::putObject(quint32 index, const GdiObject& object) {
    if (index >= quint32(kMaxMetafileObjects)) return false;
    if (index >= objects_.size()) {
        // Slots skipped over are empty and can be handed out by addObject(): index 5 in a table of
        // 2 lists slots 2, 3 and 4 as free.
        for (size_t slot = objects_.size(); slot < index; ++slot) freeSlots_.push(quint32(slot));
        objects_.resize(index + 1);
    }
    objects_[index] = object;
    if (object.kind == GdiObject::Empty) freeSlots_.push(index);
    return true;
}

std::optional<quint32> Dc::addObject(const GdiObject& object) {
    while (!freeSlots_.empty()) {
        const quint32 slot = freeSlots_.top();
        freeSlots_.pop();
        // A slot may have been filled by putObject() while still listed as free, so each entry is
        // checked before it is used.
        if (slot < objects_.size() && objects_[slot].kind == GdiObject::Empty) {
            objects_[slot] = object;
            return slot;
        }
    }
    if (objects_.size() >= size_t(kMaxMetafileObjects)) return std::nullopt;
    objects_.push_back(object);
    return quint32(objects_.size() - 1);
}

void Dc::selectObject(quint32 index) {
    if (index & 0x80000000u) return selectStockObject(index & 0x7FFFFFFFu);
    if (index >= objects_.size()) return;
    const GdiObject& o = objects_[index];
    // The selection is a copy, so deleting or replacing the object later does not change what is
    // drawn with it, and save() keeps it with the state.
    switch (o.kind) {
    case GdiObject::Pen: s_.pen = o.pen; break;
    case GdiObject::Brush: s_.brush = o.brush; break;
    case GdiObject::Font: s_.font = o.font; break;
    default: break;
    }
}

void Dc::selectStockObject(quint32 stock) {
    // Numbers 6 and 7 are the white and black pens, 8 the pen that draws nothing; the stock fonts,
    // 10 to 17, come out as the default one. Unknown numbers change nothing.
    if (const auto brush = stockBrush(stock)) s_.brush = *brush;
    else if (stock == 6 || stock == 7) s_.pen = MetaPen{0, 0, stock == 6 ? kWhite : kBlack};
    else if (stock == 8) s_.pen = MetaPen{5, 0, kBlack};
    else if (stock >= 10 && stock <= 17) s_.font = MetaFont{};
    else if (stock == 19) s_.pen = MetaPen{};
}

void Dc::deleteObject(quint32 index) {
    // Returning early for an empty slot keeps it from being listed as free a second time.
    if (index >= objects_.size() || objects_[index].kind == GdiObject::Empty) return;
    objects_[index] = GdiObject{};
    freeSlots_.push(index);
}

bool Dc::mayDecodeBitmap(long long width, long long height, long long maxPixels) {
    width = std::abs(width);
    height = std::abs(height);
    if (width == 0 || height == 0) return true;  // the decoder refuses it at once
    // The size tests come first, so a bitmap beyond the limits is refused without touching the
    // allowance, while one that cannot be paid for empties it. A bitmap of 1000 x 500 costs 2 *
    // 500000, a million units.
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > std::min(maxPixels, kMaxPicturePixels) ||
        !spend(kCostPerBitmapPixel * double(width) * double(height))) {
        ++bitmapsRefused_;
        return false;
    }
    return true;
}

std::optional<MetaBrush> Dc::brushObject(quint32 index) const {
    if (index & 0x80000000u) return stockBrush(index & 0x7FFFFFFFu);
    if (index < objects_.size() && objects_[index].kind == GdiObject::Brush) return objects_[index].brush;
    return std::nullopt;
}

// ---- pens, brushes, painting ----

QPen Dc::qpen() const {
    const quint32 style = s_.pen.style & 0xF;
    if (style == 5) return Qt::NoPen;
    QColor colour = toQColor(s_.pen.color);
    // Drawing modes 1, 16 and 4 need no look at the picture: they paint black, white or the
    // inverted colour, so 0x00FF00 becomes 0xFF00FF. prepare() leaves these to plain painting.
    if (s_.rop2 == 1) colour = Qt::black;
    else if (s_.rop2 == 16) colour = Qt::white;
    else if (s_.rop2 == 4) colour = QColor::fromRgb(~colour.rgb() | 0xFF000000u);
    const double maxWidth = 2.0 * (picture_.width() + picture_.height());
    // A pen of width 0 comes out one pixel wide, and so does one that scaling made thinner;
    // strokeCost() prices these as thin lines. The upper end holds a wild width to twice the sum
    // of the picture's sides.
    const double width = std::clamp(s_.pen.width * lineScale(), 1.0, maxWidth);
    QPen pen(colour, width);
    const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    pen.setStyle(style <= 4 ? dashes[style] : style == 8 ? Qt::DotLine : Qt::SolidLine);
    const quint32 cap = s_.pen.style & 0xF00, join = s_.pen.style & 0xF000;
    pen.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(join == 0x1000 ? Qt::BevelJoin : join == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
    pen.setMiterLimit(std::clamp(s_.miterLimit, 1.0, 100.0));
    return pen;
}

QBrush Dc::qbrush(const MetaBrush& b) const {
    const QColor colour = toQColor(b.color);
    switch (b.style) {
    case 1: return Qt::NoBrush;
    case 2: {
        const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(colour, b.hatch < 6 ? hatches[b.hatch] : Qt::SolidPattern);
    }
    case 3:
    case 4:
    case 5:
    case 6: return b.pattern.isNull() ? QBrush(QColor(0x80, 0x80, 0x80)) : QBrush(b.pattern);
    default: return QBrush(colour);
    }
}

void Dc::prepare(QPainter::CompositionMode mode) {
    // The painter keeps its settings between shapes, and text and bitmaps change its transform, so
    // transform, clip, mode and hints are set afresh here. Callers must choose their own
    // transform, pen or narrower clip afterwards.
    painter_.resetTransform();
    if (s_.clip) painter_.setClipRegion(*s_.clip);
    else painter_.setClipping(false);
    // The drawing mode in the state outranks the mode passed in; callers that must not follow it
    // set rop2 to 13 first, which falls to the default.
    switch (s_.rop2) {
    case 6: mode = QPainter::RasterOp_NotDestination; break;
    case 7: mode = QPainter::RasterOp_SourceXorDestination; break;
    case 9: mode = QPainter::RasterOp_SourceAndDestination; break;
    case 15: mode = QPainter::RasterOp_SourceOrDestination; break;
    default: break;
    }
    painter_.setCompositionMode(mode);
    const bool plain = mode == QPainter::CompositionMode_SourceOver;
    painter_.setRenderHint(QPainter::Antialiasing, plain);
    painter_.setRenderHint(QPainter::TextAntialiasing, plain);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, plain);
}

void Dc::paintPath(const QPainterPath& logical, bool fill, bool stroke) {
    if (!usable()) return;
    paintDevicePath(toPicture().map(logical), fill, stroke);
}

// Where shapes, brush fills and finished paths end up. It takes the outline in picture pixels,
// cuts it to the guard box, prices fill and stroke, and paints the fill first so that the outline
// lies on top. A brush passed in replaces the selected one for this call.
void Dc::paintDevicePath(const QPainterPath& shape, bool fill, bool stroke, const MetaBrush* brushOverride) {
    // While a path is being recorded the shape only joins it; whether it is filled or stroked is
    // settled when the path ends.
    if (inPath_) {
        path_.addPath(shape);
        figureOpen_ = true;
        return;
    }
    if (rop2Skips() || shape.isEmpty()) return;
    if (workLeft_ <= 0) {
        ++leftOut_;
        return;
    }
    QPainterPath device = shape;
    const QRectF bounds = device.controlPointRect();
    if (!std::isfinite(bounds.left()) || !std::isfinite(bounds.top()) || !std::isfinite(bounds.width()) || !std::isfinite(bounds.height()))
        return;
    const QRectF guard = QRectF(picture_.rect()).adjusted(-kGuard, -kGuard, kGuard, kGuard);
    if (!guard.contains(bounds)) {
        if (device.elementCount() <= kMaxExactlyCutElements) {
            QPainterPath box;
            box.addRect(guard);
            device = device.intersected(box);
        } else {
            // Cutting a long path exactly costs the square of its length: its far points are
            // pulled in to the guard box instead, which changes nothing near the picture but
            // the direction of lines that run out to them.
            for (int i = 0; i < device.elementCount(); ++i) {
                const QPainterPath::Element e = device.elementAt(i);
                device.setElementPositionAt(i, std::clamp(e.x, guard.left(), guard.right()), std::clamp(e.y, guard.top(), guard.bottom()));
            }
        }
    }
    device.setFillRule(s_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    prepare();
    const bool mayAntialias = painter_.testRenderHint(QPainter::Antialiasing);
    const MetaBrush& brush = brushOverride ? *brushOverride : s_.brush;
    const bool filled = fill && brush.style != 1;
    const QPen pen = stroke ? qpen() : QPen(Qt::NoPen);
    const bool stroked = pen.style() != Qt::NoPen;
    if (!filled && !stroked) return;
    // The fill and the outline are paid for together: the shape is drawn whole or left out.
    const double perPixel = (brush.style == 0 ? kCostPerPixel : kCostPerPatternPixel) *
                            (painter_.compositionMode() == QPainter::CompositionMode_SourceOver ? 1 : kRasterOpFactor);
    const Cost filling = filled ? fillCost(device, perPixel) : Cost{0, true};
    // The stroke is not priced when the fill alone is past the allowance, as the sum is refused
    // anyway.
    const Cost stroking = stroked && filling.cost <= workLeft_ ? strokeCost(device, pen) : Cost{0, true};
    if (!spendOrLeaveOut(filling.cost + stroking.cost)) return;
    if (filled) {
        painter_.setRenderHint(QPainter::Antialiasing, mayAntialias && filling.smooth);
        // With an opaque background the spaces between hatch lines take the background colour, so
        // it goes down first.
        if (brush.style == 2 && s_.bkOpaque) painter_.fillPath(device, toQColor(s_.bkColor));
        painter_.fillPath(device, qbrush(brush));
    }
    if (stroked) {
        painter_.setRenderHint(QPainter::Antialiasing, mayAntialias && stroking.smooth);
        if (pen.style() != Qt::SolidLine && s_.bkOpaque) {
            QPen gaps = pen;
            gaps.setStyle(Qt::SolidLine);
            gaps.setColor(toQColor(s_.bkColor));
            painter_.strokePath(device, gaps);
        }
        painter_.strokePath(device, pen);
    }
    ++drawn_;
}

void Dc::extendPath(QPointF logical) {
    // After a closed figure, or at the start of a path, the first line begins a figure at the
    // current position. Callers therefore move s_.cur only after this call.
    if (!figureOpen_) {
        path_.moveTo(map(s_.cur));
        figureOpen_ = true;
    }
    path_.lineTo(map(logical));
}

// ---- drawing ----

void Dc::moveTo(QPointF p) {
    s_.cur = p;
    if (inPath_ && usable()) {
        path_.moveTo(map(p));
        figureOpen_ = true;
    }
}

void Dc::lineTo(QPointF p) {
    if (inPath_) {
        // Inside a path the line is appended to the open figure; through paintPath() it would be
        // added as a separate figure, and a run of lines could not be closed as one shape.
        if (usable()) extendPath(p);
    } else {
        paintPath(polyPath({s_.cur, p}, false), false, true);
    }
    s_.cur = p;
}

void Dc::polyline(const QVector<QPointF>& pts) {
    if (pts.size() >= 2) paintPath(polyPath(pts, false), false, true);
}

void Dc::polylineTo(const QVector<QPointF>& pts) {
    if (pts.isEmpty()) return;
    if (inPath_) {
        if (usable())
            for (const QPointF& p : pts) extendPath(p);
    } else {
        QVector<QPointF> all{s_.cur};
        all += pts;
        paintPath(polyPath(all, false), false, true);
    }
    s_.cur = pts.last();
}

void Dc::polygon(const QVector<QPointF>& pts) {
    if (pts.size() >= 2) paintPath(polyPath(pts, true), true, true);
}

void Dc::polyPolygon(const QVector<QVector<QPointF>>& polys) {
    // One path for all polygons lets the fill rule work across them, so an inner ring can cut a
    // hole in an outer one.
    QPainterPath all;
    for (const auto& pts : polys)
        if (pts.size() >= 2) all.addPath(polyPath(pts, true));
    paintPath(all, true, true);
}

void Dc::polyPolyline(const QVector<QVector<QPointF>>& lines) {
    QPainterPath all;
    for (const auto& pts : lines)
        if (pts.size() >= 2) all.addPath(polyPath(pts, false));
    paintPath(all, false, true);
}

void Dc::polyBezier(const QVector<QPointF>& pts) {
    if (pts.size() < 4) return;
    QPainterPath p;
    p.moveTo(pts[0]);
    // One start point and then three per curve; points left over at the end are ignored, so 8
    // points give two curves and the last is unused.
    for (qsizetype i = 1; i + 2 < pts.size(); i += 3) p.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    paintPath(p, false, true);
}

void Dc::polyBezierTo(const QVector<QPointF>& pts) {
    if (pts.size() < 3) return;
    if (inPath_) {
        if (usable()) {
            if (!figureOpen_) path_.moveTo(map(s_.cur));
            figureOpen_ = true;
            for (qsizetype i = 0; i + 2 < pts.size(); i += 3) path_.cubicTo(map(pts[i]), map(pts[i + 1]), map(pts[i + 2]));
        }
    } else {
        QPainterPath p;
        p.moveTo(s_.cur);
        for (qsizetype i = 0; i + 2 < pts.size(); i += 3) p.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
        paintPath(p, false, true);
    }
    // The last point used by a whole curve, not the last one given: with 7 points, pts[5].
    s_.cur = pts[(pts.size() / 3) * 3 - 1];
}

void Dc::rectangle(QRectF box) {
    QPainterPath p;
    p.addRect(box.normalized());
    paintPath(p, true, true);
}

void Dc::roundRect(QRectF box, QSizeF corner) {
    QPainterPath p;
    p.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    paintPath(p, true, true);
}

void Dc::ellipse(QRectF box) {
    QPainterPath p;
    p.addEllipse(box.normalized());
    paintPath(p, true, true);
}

void Dc::arc(ArcKind kind, QRectF box, QPointF start, QPointF end) {
    box = box.normalized();
    // An empty box would make ellipseAngle() divide by zero.
    if (box.width() <= 0 || box.height() <= 0 || !usable()) return;
    const double a0 = ellipseAngle(box, start), a1 = ellipseAngle(box, end);
    // Counterclockwise as seen on the picture unless the arc direction says otherwise.
    const QTransform t = toPicture();
    // A negative determinant means the mapping turns the drawing over, as with y growing upwards,
    // and swaps the two directions.
    const bool mirrored = t.m11() * t.m22() - t.m12() * t.m21() < 0;
    // From 90 to 0 degrees the counterclockwise sweep is 630 mod 360 = 270; going clockwise it
    // becomes 270 - 360 = -90. Equal angles mean the full ellipse, 360, which the clockwise step
    // turns to 0 and the last test to -360.
    double sweep = std::fmod(a1 - a0 + 720, 360);
    if (sweep <= 1e-9) sweep = 360;
    if (s_.clockwise != mirrored) sweep -= 360;
    if (sweep == 0) sweep = -360;
    QPainterPath p;
    switch (kind) {
    case ArcKind::Arc:
        p.arcMoveTo(box, a0);
        p.arcTo(box, a0, sweep);
        return paintPath(p, false, true);
    case ArcKind::ArcTo: {
        p.moveTo(s_.cur);
        // arcTo() joins the current position to the start of the arc with a straight line, which
        // this kind and the pie want; the plain arc and the chord avoid it with arcMoveTo().
        p.arcTo(box, a0, sweep);
        const QPointF last = p.currentPosition();
        if (inPath_) {
            if (!figureOpen_) path_.moveTo(map(s_.cur));
            figureOpen_ = true;
            path_.connectPath(t.map(p));
        } else {
            paintPath(p, false, true);
        }
        s_.cur = last;
        return;
    }
    case ArcKind::Pie:
        p.moveTo(box.center());
        p.arcTo(box, a0, sweep);
        p.closeSubpath();
        return paintPath(p, true, true);
    case ArcKind::Chord:
        p.arcMoveTo(box, a0);
        p.arcTo(box, a0, sweep);
        p.closeSubpath();
        return paintPath(p, true, true);
    }
}

void Dc::angleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees) {
    if (!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) || !usable()) return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath p;
    p.moveTo(s_.cur);
    // The start is brought within one turn and the sweep is cut to one: 450 becomes 90 and 800
    // becomes 360.
    p.arcTo(box, std::fmod(startDegrees, 360), std::clamp(sweepDegrees, -360.0, 360.0));
    const QPointF last = p.currentPosition();
    if (inPath_) {
        if (!figureOpen_) path_.moveTo(map(s_.cur));
        figureOpen_ = true;
        path_.connectPath(toPicture().map(p));
    } else {
        paintPath(p, false, true);
    }
    s_.cur = last;
}

void Dc::setPixel(QPointF p, Color c) {
    if (!usable() || inPath_) return;
    const QPointF d = map(p);
    if (!(d.x() >= 0 && d.y() >= 0 && d.x() < picture_.width() && d.y() < picture_.height()) || !spendOrLeaveOut(64)) return;
    prepare();
    painter_.fillRect(QRectF(std::floor(d.x()), std::floor(d.y()), 1, 1), toQColor(c));
    ++drawn_;
}

void Dc::patBlt(QRectF rect, quint32 rop) {
    if (!usable() || rop == 0x00AA0029u) return;
    QPainterPath logical;
    logical.addRect(rect.normalized());
    const QPainterPath device = toPicture().map(logical);
    const int rop2 = s_.rop2;
    const bool winding = s_.winding;
    s_.rop2 = 13;  // block transfers ignore the line drawing mode
    MetaBrush brush = s_.brush;
    // Black and white ignore the selected brush; inverting and XOR are passed on through rop2,
    // which prepare() turns into a composition mode. Other codes paint with the selected brush.
    if (rop == 0x00000042u) brush = MetaBrush{0, kBlack, 0, {}};
    else if (rop == 0x00FF0062u) brush = MetaBrush{0, kWhite, 0, {}};
    else if (rop == 0x00550009u) s_.rop2 = 6;
    else if (rop == 0x005A0049u) s_.rop2 = 7;
    if (!inPath_) paintDevicePath(device, true, false, &brush);
    s_.rop2 = rop2;
    s_.winding = winding;
}

void Dc::bitmap(QRectF dest, const QImage& image, QRectF source, quint32 rop) {
    // These operations use no source, so they work even when the bitmap is missing or was refused.
    if (rop == 0x00000042u || rop == 0x00FF0062u || rop == 0x00550009u || rop == 0x00AA0029u || rop == 0x00F00021u || rop == 0x005A0049u)
        return patBlt(dest, rop);
    if (image.isNull() || !usable() || inPath_) return;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (rop == 0x008800C6u) mode = QPainter::RasterOp_SourceAndDestination;
    else if (rop == 0x00EE0086u) mode = QPainter::RasterOp_SourceOrDestination;
    else if (rop == 0x00660046u) mode = QPainter::RasterOp_SourceXorDestination;
    bool flipX = false, flipY = false;
    // A negative side means mirrored: it is made positive from its other edge and the flip noted,
    // so x 100 with width -40 becomes x 60 with width 40. Mirroring both source and destination
    // cancels out.
    if (dest.width() < 0) dest = QRectF(dest.right(), dest.top(), -dest.width(), dest.height()), flipX = !flipX;
    if (dest.height() < 0) dest = QRectF(dest.left(), dest.bottom(), dest.width(), -dest.height()), flipY = !flipY;
    if (source.width() < 0) source = QRectF(source.right(), source.top(), -source.width(), source.height()), flipX = !flipX;
    if (source.height() < 0) source = QRectF(source.left(), source.bottom(), source.width(), -source.height()), flipY = !flipY;
    const QRectF inside = source.intersected(QRectF(image.rect()));
    if (inside.isEmpty() || dest.isEmpty()) return;
    // Only the source inside the bitmap is drawn, onto the matching stretch of the destination.
    const double kx = dest.width() / source.width(), ky = dest.height() / source.height();
    // With a source from 0 to 200 on a bitmap 100 wide and a destination from 0 to 400, kx is 2
    // and the part inside goes to 0 to 200; flipped, it lies 100 from the far edge and goes to 200
    // to 400.
    const double left = flipX ? source.right() - inside.right() : inside.left() - source.left();
    const double top = flipY ? source.bottom() - inside.bottom() : inside.top() - source.top();
    const QRectF target(dest.left() + left * kx, dest.top() + top * ky, inside.width() * kx, inside.height() * ky);
    const QTransform t = toPicture();
    const QRectF onPicture = t.mapRect(target);
    // Unlike paths, a bitmap that reaches past the guard box is not cut but dropped.
    if (!QRectF(picture_.rect()).adjusted(-kGuard, -kGuard, kGuard, kGuard).contains(onPicture)) return;
    const QRect part = inside.toAlignedRect();
    if (!spendOrLeaveOut(1 + kCostPerStretchedPixel * coveredPixels(onPicture) + kCostPerPixel * double(part.width()) * part.height())) return;
    // The whole bitmap is drawn as it is, without a copy.
    QImage cut = (part == image.rect() ? image : image.copy(part)).convertToFormat(QImage::Format_RGB32);
    if (flipX || flipY) cut = cut.mirrored(flipX, flipY);
    if (rop == 0x00330008u) cut.invertPixels();
    // Set to 13 for the length of prepare(), or the line drawing mode would replace the one chosen
    // for the bitmap.
    const int rop2 = s_.rop2;
    s_.rop2 = 13;
    prepare(mode);
    s_.rop2 = rop2;
    painter_.setTransform(t);
    painter_.drawImage(target, cut);
    ++drawn_;
}

QFont Dc::qfont(double pixelHeight) const {
    const QString face = s_.font.face.trimmed();
    const QString lower = face.toLower();
    const auto any = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return lower.contains(QLatin1String(w)); });
    };
    QStringList families;
    // The first match wins, so a face with both mono and sans in its name is taken as monospaced.
    // A name that matches nothing is asked for itself, with the sans family behind it.
    if (any({"courier", "mono", "consolas", "fixed", "lucida console", "terminal"})) families << "Liberation Mono";
    else if (any({"times", "roman", "serif", "georgia", "garamond", "book"})) families << "Liberation Serif";
    else if (face.isEmpty() || any({"arial", "helvetica", "swiss", "sans", "system", "tahoma", "verdana", "ms shell dlg"}))
        families << "Liberation Sans";
    else families << face << "Liberation Sans";
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(std::max(1, int(std::lround(pixelHeight))));
    f.setWeight(QFont::Weight(std::clamp(s_.font.weight <= 0 ? 400 : s_.font.weight, 100, 900)));
    f.setItalic(s_.font.italic);
    f.setUnderline(s_.font.underline);
    f.setStrikeOut(s_.font.strikeOut);
    return f;
}

void Dc::text(QPointF ref, const QString& s, const QVector<double>& dx, quint32 options, const QRectF* rect) {
    if (!usable() || inPath_ || !spendOrLeaveOut(1 + kCostPerPixel * (rect ? coveredPixels(toPicture().mapRect(*rect)) : 0) + 64.0 * s.size())) return;
    const QTransform t = toPicture();
    prepare();
    if (rect && (options & 0x2)) {
        QPainterPath box;
        box.addRect(rect->normalized());
        painter_.fillPath(t.map(box), toQColor(s_.bkColor));
    }
    // Narrows the painter's clip for this text only; the next prepare() sets it back from the
    // state.
    if (rect && (options & 0x4)) painter_.setClipRegion(regionOf(t.map(QPolygonF(rect->normalized()))), s_.clip ? Qt::IntersectClip : Qt::ReplaceClip);
    ++drawn_;
    // Text needs the font database, which only a GUI application has; without one (the fuzz
    // targets, command-line tools) the text is left out.
    if (s.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const QPointF origin = (s_.textAlign & 1) ? s_.cur : ref;
    const double xScale = std::hypot(t.m11(), t.m12()), yScale = std::hypot(t.m21(), t.m22());
    double px = s_.font.height == 0 ? 12 : std::abs(s_.font.height) * yScale;
    if (px < 0.5 || !std::isfinite(px)) return;
    px = std::min(px, kMaxFontPixels);
    QFont font = qfont(px);
    if (s_.font.height > 0) {
        // A positive height is the whole cell, leading included.
        const QFontMetricsF cell(font);
        // When the font's cell is taller than its nominal size, the size is reduced in proportion:
        // at 20 pixels with a cell of 25, 20 * 20 / 25 = 16.
        if (cell.height() > 0) font = qfont(std::max(1.0, px * px / cell.height()));
    }
    const QFontMetricsF fm(font);
    QVector<double> advances;
    double total = 0;
    if (dx.size() == s.size()) {
        for (double d : dx) advances.append(d * xScale), total += d * xScale;
    } else {
        total = fm.horizontalAdvance(s);
    }
    const quint32 align = s_.textAlign;
    // Offsets from the reference point to the left end and the baseline: bits 2 and 4 together
    // centre the text, 2 alone right-aligns it; 8 and 16 together put the baseline on the point, 8
    // alone the bottom, and neither the top.
    const double ox = (align & 6) == 6 ? -total / 2 : (align & 6) == 2 ? -total : 0;
    const double oy = (align & 24) == 24 ? 0 : (align & 8) ? -fm.descent() : fm.ascent();
    const QPointF at = t.map(origin);
    // Each glyph is charged for its square; as many as the allowance pays for are drawn.
    const double perGlyph = kCostPerGlyph + kCostPerGlyphPixel * px * px;
    // At 20 pixels a glyph costs 8000 + 3 * 400 = 9200, so 92000 units left pay for 10 of them.
    const qsizetype affordable = qsizetype(std::min(double(s.size()), std::floor(workLeft_ / perGlyph)));
    if (!spendOrLeaveOut(1 + kCostPerPixel * coveredPixels(QRectF(at.x() - total, at.y() - px, 2 * total, 2 * px)) +
                         perGlyph * double(affordable)))
        return;
    // An infinite charge empties the allowance and counts the shortened text once as left out.
    if (affordable < s.size()) spendOrLeaveOut(std::numeric_limits<double>::infinity());
    if (affordable == 0) return;
    // The escapement is in tenths of a degree counterclockwise, and Qt turns clockwise: 450
    // becomes -45. Turning about the reference point lets the offsets above be used unrotated.
    painter_.setTransform(QTransform().translate(at.x(), at.y()).rotate(-s_.font.escapement / 10));
    if (s_.bkOpaque) painter_.fillRect(QRectF(ox, oy - fm.ascent(), total, fm.ascent() + fm.descent()), toQColor(s_.bkColor));
    painter_.setFont(font);
    painter_.setPen(toQColor(s_.textColor));
    if (advances.isEmpty()) {
        painter_.drawText(QPointF(ox, oy), s.left(affordable));
    } else {
        double x = ox;
        for (qsizetype i = 0; i < affordable; ++i) {
            painter_.drawText(QPointF(x, oy), QString(s[i]));
            x += advances[i];
        }
    }
    // Back to logical units: the width is divided by the scale, and takes the sign of m11 so that
    // it goes the right way when x is mirrored.
    if (align & 1) s_.cur = origin + QPointF(std::copysign(total / xScale, t.m11()), 0);
}

void Dc::fillRegion(const QVector<QRectF>& rects, const std::optional<MetaBrush>& brush) {
    if (!usable() || inPath_) return;
    QPainterPath logical;
    for (const QRectF& r : rects.mid(0, kMaxClipRects)) logical.addRect(r.normalized());
    const MetaBrush b = brush.value_or(s_.brush);
    const int rop2 = s_.rop2;
    // Region fills are plain painting whatever the line drawing mode, which is put back
    // afterwards.
    s_.rop2 = 13;
    paintDevicePath(toPicture().map(logical), true, false, &b);
    s_.rop2 = rop2;
}

void Dc::fillPolygon(const QVector<QPointF>& pts, const MetaBrush& brush) {
    if (!usable() || inPath_ || pts.size() < 3) return;
    const int rop2 = s_.rop2;
    s_.rop2 = 13;
    paintDevicePath(toPicture().map(polyPath(pts, true)), true, false, &brush);
    s_.rop2 = rop2;
}

void Dc::gradientRect(QRectF rect, QColor from, QColor to, bool vertical) {
    if (!usable() || inPath_) return;
    const QTransform t = toPicture();
    // The colours run between mapped corners taken before the rectangle is normalized, so a
    // rectangle given backwards also runs its colours backwards.
    QLinearGradient g(t.map(rect.topLeft()), t.map(vertical ? rect.bottomLeft() : rect.topRight()));
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    QPainterPath logical;
    logical.addRect(rect.normalized());
    const QPainterPath device = t.map(logical);
    if (!QRectF(picture_.rect()).adjusted(-kGuard, -kGuard, kGuard, kGuard).contains(device.controlPointRect())) return;
    if (!spendOrLeaveOut(1 + kCostPerStretchedPixel * coveredPixels(device.controlPointRect()))) return;
    prepare();
    painter_.fillPath(device, g);
    ++drawn_;
}

// ---- paths ----

void Dc::beginPath() {
    path_ = QPainterPath();
    inPath_ = true;
    figureOpen_ = false;
}

void Dc::closeFigure() {
    if (!inPath_) return;
    path_.closeSubpath();
    figureOpen_ = false;
}

void Dc::abortPath() {
    path_ = QPainterPath();
    inPath_ = false;
    figureOpen_ = false;
}

void Dc::fillPath() {
    // Cleared first, or paintDevicePath() would add the path to itself instead of painting it. The
    // path is already in picture pixels, so it skips paintPath() and its mapping.
    inPath_ = false;
    paintDevicePath(path_, true, false);
    path_ = QPainterPath();
}

void Dc::strokePath() {
    inPath_ = false;
    paintDevicePath(path_, false, true);
    path_ = QPainterPath();
}

void Dc::strokeAndFillPath() {
    inPath_ = false;
    paintDevicePath(path_, true, true);
    path_ = QPainterPath();
}

void Dc::selectClipPath(int mode) {
    inPath_ = false;
    // An empty path, or one that cannot be paid for, leaves the clip as it was.
    if (!path_.isEmpty() && spendOrLeaveOut(fillCost(path_, kCostPerPixel).cost)) combineClip(regionOf(path_.toFillPolygon(), s_.winding), mode);
    path_ = QPainterPath();
}

// ---- clipping ----

QRegion Dc::regionOf(const QPolygonF& picturePolygon, bool winding) const {
    // Kept near the picture: a region's cost grows with its height.
    QPolygon clamped;
    clamped.reserve(picturePolygon.size());
    for (const QPointF& p : picturePolygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return {};
        clamped.append(QPoint(int(std::lround(std::clamp(p.x(), -16.0, picture_.width() + 16.0))),
                              int(std::lround(std::clamp(p.y(), -16.0, picture_.height() + 16.0)))));
    }
    return QRegion(clamped, winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void Dc::combineClip(const QRegion& r, int mode) {
    const QRegion base = s_.clip.value_or(QRegion(picture_.rect()));
    QRegion next;
    switch (mode) {
    case 1: next = base & r; break;
    case 2: next = base | r; break;
    case 3: next = base ^ r; break;
    case 4: next = base - r; break;
    case 5: next = r; break;
    default: return;
    }
    // A region of too many pieces is not taken over and the earlier clip stays.
    if (next.rectCount() <= kMaxClipRects) s_.clip = next;
}

void Dc::intersectClipRect(QRectF r) {
    if (usable()) combineClip(regionOf(toPicture().map(QPolygonF(r.normalized()))), 1);
}

void Dc::excludeClipRect(QRectF r) {
    if (usable()) combineClip(regionOf(toPicture().map(QPolygonF(r.normalized()))), 4);
}

void Dc::offsetClip(QPointF d) {
    if (!s_.clip || !usable()) return;
    const QTransform t = toPicture();
    // Mapping two points and subtracting drops the translation, so only scale and rotation act on
    // the distance.
    const QPointF shift = t.map(d) - t.map(QPointF(0, 0));
    if (std::abs(shift.x()) > kGuard || std::abs(shift.y()) > kGuard) return;
    s_.clip->translate(int(std::lround(shift.x())), int(std::lround(shift.y())));
}

void Dc::selectClipRegion(const std::optional<QVector<QRectF>>& deviceRects, int mode) {
    if (!deviceRects) {
        // Without rectangles only mode 5 lifts the clip; the other modes need a region to combine
        // with.
        if (mode == 5) s_.clip.reset();
        return;
    }
    QRegion r;
    // These are device units, so the world and page mappings are left out.
    for (const QRectF& rect : deviceRects->mid(0, kMaxClipRects)) r |= regionOf(deviceToPicture_.map(QPolygonF(rect.normalized())));
    combineClip(r, mode);
}

}  // namespace bv::metafile
