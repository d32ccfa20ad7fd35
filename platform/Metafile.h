// Windows metafiles (".wmf", with or without the placeable header) and enhanced metafiles
// (".emf"): a record reader that trusts no size or count in the file, and a player that draws
// the common records with QPainter onto an opaque white picture (clip-art tiles are expected on
// white; nothing in a metafile says where its background is).
//
// Size: a placeable WMF's box in its units per inch, an EMF's frame (0.01 mm), both at 96
// pixels per inch; an EMF without a usable frame uses its bounds. A WMF without the placeable
// header has no physical size: its window extent is taken as pixels, scaled down so the longer
// side is at most kMaxGuessedMetafileSide, or kDefaultMetafileSide square when it sets none.
// A picture beyond the loader's limits is refused before anything is allocated for it.
//
// Drawing is bounded by an allowance charged for what each shape, text and bitmap really costs
// to draw; once it is spent the rest of the file is left out and what was drawn is kept.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace bv {

constexpr int kMaxGuessedMetafileSide = 2048;
constexpr int kDefaultMetafileSide = 512;
// More records than this, or more objects, and the file is refused as damaged.
constexpr int kMaxMetafileRecords = 2'000'000;
constexpr int kMaxMetafileObjects = 65536;

enum class MetafileKind { None, Wmf, PlaceableWmf, Emf };

struct MetafileRecord {
    quint32 type = 0;    // the EMF record type, or the WMF function number
    qsizetype offset = 0;  // from the start of the file
    qsizetype size = 0;    // in bytes, header included
};

struct MetafileRecords {
    MetafileKind kind = MetafileKind::None;
    QList<MetafileRecord> records;  // the header record of an EMF first; ends with the EOF record
    QString problem;                // empty when the file reads cleanly to its EOF record
};

// Finds the kind from the first bytes; None for anything else.
MetafileKind metafileKind(const QByteArray& bytes);
// Every record in file order, each one checked to lie within the file.
MetafileRecords readMetafileRecords(const QByteArray& bytes);

struct MetafileRender {
    QImage image;       // RGB32; null on failure
    QString problem;    // why not, a phrase such as "is a damaged Windows metafile (…)"
    bool tooLarge = false;
    long long width = 0, height = 0;  // the size the file asks for, for tooLarge
    // How the drawing allowance went: shapes drawn, shapes left out once it was spent, and
    // embedded bitmaps refused before they were decoded (too large, or past the allowance).
    int drawn = 0, leftOut = 0, bitmapsRefused = 0;
};

// Renders the metafile; pictures larger than the limits (or maxPixels) are refused unallocated.
MetafileRender renderMetafile(const QByteArray& bytes, long long maxPixels);

}  // namespace bv
