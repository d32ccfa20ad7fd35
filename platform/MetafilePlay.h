// What the two metafile players share: the record loops and the bitmaps embedded in records.
#pragma once
#include "Metafile.h"
#include "MetafileBytes.h"
#include "MetafileDc.h"
#include <QRectF>

namespace bv::metafile {

// A device-independent bitmap from a record, decoded by our bitmap reader.
struct Dib {
    QImage image;  // null when the bitmap could not be read
    bool bottomUp = true;
    // The source rectangle in the image's rows (a bottom-up bitmap counts its rows from below).
    QRectF source(double x, double y, double w, double h) const {
        return bottomUp ? QRectF(x, image.height() - y - h, w, h) : QRectF(x, y, w, h);
    }
};

// The header (with its colour table) and the pixels given apart, as EMF records give them. The
// size the header claims is checked against the limits and charged to the drawing allowance
// before anything is decoded.
Dib dibFromParts(const RecordBytes& header, const RecordBytes& bits, Dc& dc, long long maxPixels);
// Header, colour table and pixels one after the other, as WMF records hold them.
Dib packedDib(const RecordBytes& dib, Dc& dc, long long maxPixels);
// A pattern bitmap for a brush, cut to a small tile and charged to the table's allowance.
QImage patternTile(const Dib& dib, qsizetype& pixelsLeft);
// A logical font at `at`: 32-bit fields and a UTF-16 face name (EMF) or 16-bit fields and an
// 8-bit face name (WMF).
MetaFont logFontAt(const RecordBytes& r, qsizetype at, bool wide);
// A colour given as 0x00BBGGRR in the record.
inline Color colorAt(const RecordBytes& r, qsizetype o) { return r.u32(o) & 0xFFFFFFu; }

void playEmf(const QByteArray& bytes, const MetafileRecords& records, Dc& dc, long long maxPixels);
void playWmf(const QByteArray& bytes, const MetafileRecords& records, Dc& dc, long long maxPixels);

}  // namespace bv::metafile
