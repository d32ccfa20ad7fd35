// Little-endian reads from one metafile record that never leave it: a read past the end gives 0,
// and the players ask has() before they trust a field or a count.
#pragma once
#include <QtEndian>
#include <QtGlobal>
#include <cstring>

namespace bv::metafile {

struct RecordBytes {
    const uchar* p = nullptr;
    qsizetype n = 0;

    bool has(qsizetype offset, qsizetype bytes) const { return offset >= 0 && bytes >= 0 && offset <= n && bytes <= n - offset; }
    quint8 u8(qsizetype o) const { return has(o, 1) ? p[o] : 0; }
    quint16 u16(qsizetype o) const { return has(o, 2) ? qFromLittleEndian<quint16>(p + o) : 0; }
    qint16 i16(qsizetype o) const { return qint16(u16(o)); }
    quint32 u32(qsizetype o) const { return has(o, 4) ? qFromLittleEndian<quint32>(p + o) : 0; }
    qint32 i32(qsizetype o) const { return qint32(u32(o)); }
    float f32(qsizetype o) const {
        const quint32 bits = u32(o);
        float f;
        static_assert(sizeof f == sizeof bits);
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // A stretch of the record, or an empty one when it does not lie wholly inside.
    RecordBytes sub(qsizetype o, qsizetype bytes) const { return has(o, bytes) ? RecordBytes{p + o, bytes} : RecordBytes{}; }
};

}  // namespace bv::metafile
