#include "Catalogue.h"

namespace bv {

namespace {

// "Abandoned Cathedral": every picture an 8-bit bitmap of the stamp size; the neighbour to the
// right or below lies above, so every picture shows whole.
constexpr TileRow kCathedral[] = {
    {1, "pbfloor", "Floor", 20, 20, PictureFormat::Bmp8, 20, 20, 0, 0, 25, 25},
    {1, "pbmarking", "Marking", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 0, 25, 25},
    {1, "pbpressureplate", "Pressure Plate", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 0, 25, 25},
    {1, "pbspikepit", "Spike Pit", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 0, 25, 25},
    {1, "pbtrapdoor", "Trapdoor", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 0, 25, 25},
    {1, "pbirongrate", "Iron Grate", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 0, 25, 25},
    {1, "pb4040", "Big Floor", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 24, 49, 49},
    {1, "pbcurtain", "Curtain", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 24, 25, 25},
    {1, "pbsmallfountain", "Small Fountain", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 24, 25, 25},
    {1, "pbbassin", "Bassin", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 24, 49, 25},
    {1, "pbjailbars", "Jailbars", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 48, 25, 25},
    {1, "pbpillar", "Pillar", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 48, 25, 25},
    {1, "pbrubble1", "Rubble 1", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 48, 49, 25},
    {1, "pbstraightstairs", "Straight Stairs", 40, 20, PictureFormat::Bmp8, 40, 20, 0, 72, 49, 25},
    {1, "pbportal", "Portal", 40, 20, PictureFormat::Bmp8, 40, 20, 48, 72, 49, 25},
    {1, "pbrubble2", "Rubble 2", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 72, 49, 25},
    {1, "pbstairsdown", "Stairs Down", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 96, 49, 49},
    {1, "pbstairsup", "Stairs Up", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 96, 49, 49},
    {1, "pbrubble3", "Rubble 3", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 96, 49, 49},
    {2, "pbroundtable", "Round Table", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 0, 49, 49},
    {2, "pbsquaretable", "Square Table", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 0, 49, 49},
    {2, "pbbenchtable", "Bench Table", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 0, 49, 49},
    {2, "pbwoodendesk", "Wooden Desk", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 48, 49, 49},
    {2, "pbcrates", "Crates", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 48, 49, 49},
    {2, "pbwoodenbench", "Wooden Bench", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 48, 49, 25},
    {2, "pbbed", "Bed", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 72, 49, 25},
    {2, "pbcloset", "Closet", 20, 40, PictureFormat::Bmp8, 20, 40, 0, 96, 25, 49},
    {2, "pbbookstand", "Bookstand", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 96, 25, 25},
    {2, "pbchest", "Chest", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 96, 25, 25},
    {2, "pbbarrel", "Barrel", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 96, 25, 25},
    {2, "pbrackedbarrels", "Racked Barrels", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 96, 49, 25},
    {2, "pbredchair", "Red Chair", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 120, 25, 25},
    {2, "pbredcouch", "Red Couch", 40, 20, PictureFormat::Bmp8, 40, 20, 48, 120, 49, 25},
    {2, "pbfireplace", "Fireplace", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 120, 49, 25},
    {3, "pbpentagram", "Pentagram", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 0, 49, 49},
    {3, "pbpentagramglow", "Glowing Pentagram", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 0, 49, 49},
    {3, "pbcoffin", "Coffin 1", 20, 40, PictureFormat::Bmp8, 20, 40, 96, 0, 25, 49},
    {3, "pbcoffin2", "Coffin 2", 20, 40, PictureFormat::Bmp8, 20, 40, 120, 0, 25, 49},
    {3, "pbaltar", "Altar 1", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 48, 49, 51},
    {3, "pbaltar2", "Altar 2", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 48, 49, 49},
    {3, "pbrug", "Rug", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 48, 49, 49},
    {3, "pbskeleton", "Skeleton", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 96, 49, 49},
    {3, "pbbloodyskeleton", "Bloody Skeleton", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 96, 49, 49},
    {3, "pbbloodstain1", "Bloodstain 1", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 96, 25, 25},
    {3, "pbblood1", "Blood 1", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 96, 25, 25},
    {3, "pbbloodstain2", "Bloodstain 2", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 120, 25, 25},
    {3, "pbblood2", "Blood 2", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 120, 25, 25},
    {3, "pbgreenslime1", "Green Slime 1", 20, 20, PictureFormat::Bmp8, 20, 20, 0, 144, 25, 25},
    {3, "pbgreenslime2", "Green Slime 2", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 144, 25, 25},
    {3, "pbgreenslime3", "Green Slime 3", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 144, 25, 25},
    {3, "pbtreasure", "Treasure", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 144, 25, 25},
    {3, "pbbloodstain3", "Bloodstain 3", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 144, 25, 25},
    {3, "pbblood3", "Blood 3", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 144, 25, 25},
};


}  // namespace

QString tilePicturePath(int tileSet, const TileRow& row) {
    return assetFileName(tileSetFolder(tileSet), row.control, row.format);
}

std::span<const TileRow> tileSetRows(int tileSet) {
    switch (tileSet) {
    case 0: return kCathedral;
    default: return {};
    }
}

}  // namespace bv
