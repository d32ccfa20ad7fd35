/*
 * Holds the segment pictures as a constant table and answers lookups from it. A caller finds a row
 * by tile set and kind, then takes the drawn size and transparency from it or turns it into an
 * asset path. The table lasts as long as the program, so the pointers and the span handed out stay
 * valid.
 */
#include "WallsAndDoors.h"

namespace bv {

namespace {

using K = SegmentKind;
using F = PictureFormat;
// Sizes are width then height, the picture's before the drawn one. The walls of tile set 3 are 24
// pixels long but drawn 22 long, and only they use their key pixel.
constexpr SegmentRow kSegments[] = {
    {0, K::WallVertical, "pbwallvertical", F::Bmp8, 4, 22, 4, 22, false, 0, 0},
    {0, K::WallHorizontal, "pbwallhorizontal", F::Bmp8, 22, 4, 22, 4, false, 0, 0},
    {0, K::DoorVertical, "pbdoorvertical", F::Bmp8, 6, 16, 6, 16, false, 0, 0},
    {0, K::DoorHorizontal, "pbdoorhorizontal", F::Bmp8, 16, 6, 16, 6, false, 0, 0},
    {0, K::SecretVertical, "pbsecretvertical", F::Bmp8, 6, 16, 6, 16, false, 0, 0},
    {0, K::SecretHorizontal, "pbsecrethorizontal", F::Bmp8, 16, 6, 16, 6, false, 0, 0},
    {1, K::WallVertical, "pgwallvertical", F::Bmp8, 4, 22, 4, 22, false, 0, 0},
    {1, K::WallHorizontal, "pgwallhorizontal", F::Bmp8, 22, 4, 22, 4, false, 0, 0},
    {1, K::DoorVertical, "pgdoorvertical", F::Bmp8, 6, 16, 6, 16, false, 0, 0},
    {1, K::DoorHorizontal, "pgdoorhorizontal", F::Bmp8, 16, 6, 16, 6, false, 0, 0},
    {1, K::SecretVertical, "pgsecretvertical", F::Bmp8, 6, 16, 6, 16, false, 0, 0},
    {1, K::SecretHorizontal, "pgsecrethorizontal", F::Bmp8, 16, 6, 16, 6, false, 0, 0},
    {2, K::WallVertical, "ptwallvertical", F::Bmp4, 4, 22, 4, 22, false, 0, 0},
    {2, K::WallHorizontal, "ptwallhorizontal", F::Bmp4, 22, 4, 22, 4, false, 0, 0},
    {2, K::DoorVertical, "ptdoorvertical", F::Bmp4, 6, 16, 6, 16, false, 0, 0},
    {2, K::DoorHorizontal, "ptdoorhorizontal", F::Bmp8, 16, 6, 16, 6, false, 0, 0},
    {2, K::SecretVertical, "ptsecretvertical", F::Bmp1, 6, 16, 6, 16, false, 0, 0},
    {2, K::SecretHorizontal, "ptsecrethorizontal", F::Bmp1, 16, 6, 16, 6, false, 0, 0},
    {3, K::WallVertical, "pvwallvertical", F::Bmp8, 4, 24, 4, 22, true, 0, 4},
    {3, K::WallHorizontal, "pvwallhorizontal", F::Bmp8, 24, 4, 22, 4, true, 4, 0},
    {3, K::DoorVertical, "pvdoorvertical", F::Bmp8, 6, 16, 6, 16, false, 0, 0},
    {3, K::DoorHorizontal, "pvdoorhorizontal", F::Bmp8, 16, 6, 16, 6, false, 0, 0},
};

}  // namespace

std::span<const SegmentRow> segmentRows() { return kSegments; }

const SegmentRow* findSegmentRow(int tileSet, SegmentKind kind) {
    // By reference, since the address returned must be the table element's; the first match wins.
    for (const SegmentRow& p : kSegments)
        if (p.tileSet == tileSet && p.kind == kind) return &p;
    // Tile set 3 with SecretVertical ends here, and placeSegment then draws nothing and writes no
    // snapshot.
    return nullptr;
}

QString segmentPicturePath(const SegmentRow& row) {
    return assetFileName(tileSetFolder(row.tileSet), row.control, row.format);
}

}  // namespace bv
