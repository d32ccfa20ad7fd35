// The metafile record reader: the header, then each record checked to lie inside the file
// before anything looks at it, up to the EOF record.
#include "Metafile.h"
#include "MetafileBytes.h"
#include <cstring>

namespace bv {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7u;
// When this 22-byte block is present, the ordinary 18-byte header follows it, so the first record
// lies at 22 + 18 = 40.
constexpr qsizetype kPlaceableHeaderBytes = 22;
constexpr qsizetype kWmfHeaderBytes = 18;
constexpr quint32 kEmfHeader = 1, kEmfEof = 14;

// The second word is the header's own length in 16-bit words: 9 * 2 gives the 18 of
// kWmfHeaderBytes.
bool wmfHeaderAt(const metafile::RecordBytes& b, qsizetype o) {
    const quint16 type = b.u16(o), words = b.u16(o + 2), version = b.u16(o + 4);
    return b.has(o, kWmfHeaderBytes) && (type == 1 || type == 2) && words == 9 && (version == 0x100 || version == 0x300);
}

// Appends records until one with function 0. On a fault it sets the problem and stops, leaving the
// records gathered so far in the list.
void readWmf(const metafile::RecordBytes& b, qsizetype start, MetafileRecords& out) {
    if (!wmfHeaderAt(b, start)) {
        out.problem = b.has(start, kWmfHeaderBytes) ? QStringLiteral("its header is not a metafile header") : QStringLiteral("it ends inside its header");
        return;
    }
    qsizetype o = start + kWmfHeaderBytes;
    while (true) {
        if (out.records.size() >= kMaxMetafileRecords) {
            out.problem = QStringLiteral("it has more than %1 records").arg(kMaxMetafileRecords);
            return;
        }
        if (!b.has(o, 6)) {
            out.problem = QStringLiteral("it ends without its end record");
            return;
        }
        // Sizes count 16-bit words. Widening before doubling matters: 0x80000000 words would wrap
        // to 0 in 32 bits.
        const quint64 bytes = quint64(b.u32(o)) * 2;
        const quint16 function = b.u16(o + 4);
        // Six bytes hold just the size and the function. A size of 0 would leave o where it is and
        // read the same record again.
        if (bytes < 6) {
            out.problem = QStringLiteral("record %1 has a size of %2 bytes").arg(out.records.size()).arg(bytes);
            return;
        }
        if (bytes > quint64(b.n - o)) {
            out.problem = QStringLiteral("record %1 runs past the end of the file").arg(out.records.size());
            return;
        }
        out.records.append({function, o, qsizetype(bytes)});
        if (function == 0) return;
        o += qsizetype(bytes);
    }
}

// Here the type comes before the size, the size is in bytes, and the header is itself record 0.
void readEmf(const metafile::RecordBytes& b, MetafileRecords& out) {
    qsizetype o = 0;
    while (true) {
        if (out.records.size() >= kMaxMetafileRecords) {
            out.problem = QStringLiteral("it has more than %1 records").arg(kMaxMetafileRecords);
            return;
        }
        if (!b.has(o, 8)) {
            out.problem = out.records.isEmpty() ? QStringLiteral("it ends inside its header") : QStringLiteral("it ends without its end record");
            return;
        }
        const quint32 type = b.u32(o), bytes = b.u32(o + 4);
        if (bytes < 8 || (out.records.isEmpty() && bytes < 88)) {
            out.problem = QStringLiteral("record %1 has a size of %2 bytes").arg(out.records.size()).arg(bytes);
            return;
        }
        // Comparing with the bytes left, not adding to o, keeps a huge size from overflowing.
        if (bytes > quint64(b.n - o)) {
            out.problem = out.records.isEmpty() ? QStringLiteral("it ends inside its header")
                                                : QStringLiteral("record %1 runs past the end of the file").arg(out.records.size());
            return;
        }
        // The header type must come first and nowhere else: type 14 as record 0 fails, and so does
        // type 1 as record 5.
        if (out.records.isEmpty() != (type == kEmfHeader)) {
            out.problem = QStringLiteral("record %1 is out of place").arg(out.records.size());
            return;
        }
        out.records.append({type, o, qsizetype(bytes)});
        if (type == kEmfEof) return;
        o += bytes;
    }
}

}  // namespace

MetafileKind metafileKind(const QByteArray& bytes) {
    const metafile::RecordBytes b{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()};
    if (b.has(0, 4) && b.u32(0) == kPlaceableKey) return MetafileKind::PlaceableWmf;
    // Six bytes are enough here, so a file cut off within its header still counts as Wmf and
    // readWmf can report where it ends. An EMF does not match: its 32-bit type 1 makes the second
    // word 0, not 9.
    if (b.has(0, 6) && (b.u16(0) == 1 || b.u16(0) == 2) && b.u16(2) == 9 && (b.u16(4) == 0x100 || b.u16(4) == 0x300))
        return MetafileKind::Wmf;
    if (b.has(0, 44) && b.u32(0) == kEmfHeader && std::memcmp(b.p + 40, " EMF", 4) == 0) return MetafileKind::Emf;
    return MetafileKind::None;
}

// Records hold offsets, not pointers, so playing them needs the same bytes again. A list that
// reached its end record leaves the problem unset.
MetafileRecords readMetafileRecords(const QByteArray& bytes) {
    const metafile::RecordBytes b{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()};
    MetafileRecords out;
    out.kind = metafileKind(bytes);
    switch (out.kind) {
    case MetafileKind::None: out.problem = QStringLiteral("it is not a metafile"); break;
    case MetafileKind::Wmf: readWmf(b, 0, out); break;
    case MetafileKind::PlaceableWmf:
        if (!b.has(0, kPlaceableHeaderBytes)) out.problem = QStringLiteral("it ends inside its header");
        else readWmf(b, kPlaceableHeaderBytes, out);
        break;
    case MetafileKind::Emf: readEmf(b, out); break;
    }
    return out;
}

}  // namespace bv
