/*
 * Holds the tile tables of four sets and works out from them which rows a set has, which picture a
 * row uses and how overlapping boxes are stacked. A row is known by its position in its table, so
 * the stacking code passes ints and returns a list of such positions, back to front. To get that
 * list, rows are grouped by page, each overlapping pair is judged for which box is upper, and a
 * sort then puts lower boxes before upper ones as far as the pairs allow. Set 2 skips this and
 * takes its order from a fixed list.
 */
#include "Catalogue.h"
#include <QRect>
#include <algorithm>
#include <iterator>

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

// "Grave Dungeon": 41-pixel boxes on a 40-pixel side (the portal's box is wider); the box to
// the right or below lies above.
constexpr TileRow kDungeon[] = {
    {1, "pgfloor", "Floor", 20, 20, PictureFormat::Bmp8, 20, 20, 0, 0, 25, 25},
    {1, "pgtorch", "Torch", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 0, 25, 25},
    {1, "pgpressureplate", "Pressure Plate", 20, 20, PictureFormat::Bmp4, 20, 20, 48, 0, 25, 25},
    {1, "pgspikepit", "Spike Pit", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 0, 25, 25},
    {1, "pgtrapdoor", "Trapdoor", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 0, 25, 25},
    {1, "pgirongrate", "Iron Grate", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 0, 25, 25},
    {1, "pg4040", "Big Floor", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 24, 41, 41},
    {1, "pgcurtain", "Curtain", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 24, 25, 25},
    {1, "pgsmallfountain", "Small Fountain", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 24, 25, 25},
    {1, "pgbassin", "Bassin", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 24, 41, 25},
    {1, "pgjailbars", "Jailbars", 20, 20, PictureFormat::Bmp4, 20, 20, 48, 48, 25, 25},
    {1, "pgpillar", "Pillar", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 48, 25, 25},
    {1, "pgpit", "Pit", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 48, 41, 41},
    {1, "pgstraightstairs", "Straight Stairs", 40, 20, PictureFormat::Bmp8, 40, 20, 0, 72, 41, 25},
    {1, "pgportal", "Portal", 40, 20, PictureFormat::Bmp8, 40, 20, 48, 72, 49, 25},
    {1, "pgstairsdown", "Stairs Down", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 96, 41, 41},
    {1, "pgstairsup", "Stairs Up", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 96, 41, 41},
    {1, "pgrubble", "Rubble", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 96, 41, 41},
    {2, "pgroundtable", "Round Table", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 0, 41, 41},
    {2, "pgsquaretable", "Square Table", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 0, 41, 41},
    {2, "pgbenchtable", "Bench Table", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 0, 41, 41},
    {2, "pgdesk", "Wooden Desk", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 48, 41, 41},
    {2, "pgcrates", "Crates", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 48, 41, 41},
    {2, "pgwoodenbench", "Wooden Bench", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 48, 41, 25},
    {2, "pgburnedbench", "Burned Bench", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 72, 41, 25},
    {2, "pgcloset", "Closet", 20, 40, PictureFormat::Bmp8, 20, 40, 0, 96, 25, 41},
    {2, "pgchest", "Chest", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 96, 25, 25},
    {2, "pgbookstand", "Bookstand", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 96, 25, 25},
    {2, "pgbarrel", "Barrel", 20, 20, PictureFormat::Jpeg, 20, 20, 72, 96, 25, 25},
    {2, "pgrackedbarrels", "Racked Barrels", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 96, 41, 25},
    {2, "pgburnedchest", "Burned Chest", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 120, 25, 25},
    {2, "pgtorturetable", "Torture Table", 40, 20, PictureFormat::Bmp8, 40, 20, 48, 120, 41, 25},
    {2, "pgbed", "Bed", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 120, 41, 25},
    {3, "pgpentagram", "Pentagram", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 0, 41, 41},
    {3, "pgsarcophagus", "Sarcophagus", 20, 40, PictureFormat::Bmp8, 20, 40, 48, 0, 25, 41},
    {3, "pgtomb", "Tomb", 20, 40, PictureFormat::Bmp8, 20, 40, 72, 0, 25, 41},
    {3, "pgcoffin", "Coffin", 20, 40, PictureFormat::Bmp8, 20, 40, 96, 0, 25, 41},
    {3, "pgcoffin2", "Coffin 2", 20, 40, PictureFormat::Bmp8, 20, 40, 120, 0, 25, 41},
    {3, "pgspiderweb", "Spiderweb", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 48, 41, 41},
    {3, "pgcocoon", "Cocoon", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 48, 41, 41},
    {3, "pgdarkness", "Darkness", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 48, 41, 41},
    {3, "pgskeleton", "Skeleton", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 96, 41, 41},
    {3, "pgexplodedskeleton", "Exploded Skeleton", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 96, 41, 41},
    {3, "pgburn1", "Burn 1", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 96, 25, 25},
    {3, "pgblood1", "Blood 1", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 96, 25, 25},
    {3, "pgburn2", "Burn 2", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 120, 25, 25},
    {3, "pgblood2", "Blood 2", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 120, 25, 25},
    {3, "pgslime1", "Slime 1", 20, 20, PictureFormat::Bmp8, 20, 20, 0, 144, 25, 25},
    {3, "pgslime2", "Slime 2", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 144, 25, 25},
    {3, "pgslime3", "Slime 3", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 144, 25, 25},
    {3, "pgtreasure", "Treasure", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 144, 25, 25},
    {3, "pgburn3", "Burn 3", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 144, 25, 25},
    {3, "pgblood3", "Blood 3", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 144, 25, 25},
};

// "TSR Original": every stamp side one pixel short of its picture's side.
constexpr TileRow kTsr[] = {
    {1, "ptelevationsquare", "Elevation Square", 19, 19, PictureFormat::Bmp4, 20, 20, 0, 0, 25, 25},
    {1, "ptelevationround", "Elevation Round", 19, 19, PictureFormat::Bmp8, 20, 20, 24, 0, 25, 25},
    {1, "ptpillar", "Pillar", 19, 19, PictureFormat::Bmp8, 20, 20, 48, 0, 25, 25},
    {1, "ptpittrapopen", "Pit Trap Open", 19, 19, PictureFormat::Bmp8, 20, 20, 72, 0, 25, 25},
    {1, "ptpittrapclosed", "Pit Trap Closed", 19, 19, PictureFormat::Bmp8, 20, 20, 96, 0, 25, 25},
    {1, "pttrap", "Trap", 19, 19, PictureFormat::Bmp4, 20, 20, 120, 0, 25, 25},
    {1, "ptroundstaircase", "Round Staircase", 39, 39, PictureFormat::Bmp8, 40, 40, 0, 24, 49, 49},
    {1, "ptstaircase", "Staircase", 39, 19, PictureFormat::Bmp4, 40, 20, 48, 24, 49, 25},
    {1, "ptladder", "Ladder", 19, 19, PictureFormat::Bmp4, 20, 20, 96, 24, 25, 25},
    {1, "ptstatue", "Statue", 19, 19, PictureFormat::Bmp8, 20, 20, 120, 24, 25, 25},
    {1, "ptfloorhatch", "Floor Hatch", 19, 19, PictureFormat::Bmp8, 20, 20, 48, 48, 25, 25},
    {1, "ptceilinghatch", "Ceiling Hatch", 19, 19, PictureFormat::Bmp8, 20, 20, 72, 48, 25, 25},
    {1, "ptsecrethatch", "Secret Hatch", 19, 19, PictureFormat::Bmp8, 20, 20, 96, 48, 25, 25},
    {1, "ptfountain", "Fountain", 19, 19, PictureFormat::Bmp8, 20, 20, 120, 48, 25, 25},
    {1, "ptpool", "Pool", 39, 39, PictureFormat::Bmp8, 40, 40, 0, 72, 49, 49},
    {1, "ptaltar", "Altar", 39, 19, PictureFormat::Bmp4, 40, 20, 48, 72, 49, 25},
    {1, "ptbassin", "Bassin", 39, 19, PictureFormat::Bmp8, 40, 20, 96, 72, 49, 25},
    {1, "ptdebris", "Debris", 39, 19, PictureFormat::Bmp4, 40, 20, 48, 96, 49, 25},
    {1, "ptbed", "Bed", 39, 19, PictureFormat::Bmp4, 40, 20, 96, 96, 49, 25},
    {1, "ptcrevasse", "Crevasse", 59, 19, PictureFormat::Bmp8, 60, 20, 0, 120, 73, 25},
    {1, "ptchest", "Chest", 19, 19, PictureFormat::Bmp8, 20, 20, 72, 120, 25, 25},
    {1, "pttable", "Table", 19, 19, PictureFormat::Bmp8, 20, 20, 96, 120, 25, 25},
    {1, "ptfireplace", "Fireplace", 19, 19, PictureFormat::Bmp4, 20, 20, 120, 120, 25, 25},
};

// "Classic Village": the elements of three box arrays.
constexpr TileRow kVillage[] = {
    {1, "pvtiles(0)", "Grass", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 0, 49, 49},
    {1, "pvtiles(1)", "Dirt", 40, 40, PictureFormat::Bmp4, 40, 40, 48, 0, 49, 49},
    {1, "pvtiles(17)", "Water", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 0, 49, 49},
    {1, "pvtiles(5)", "Road", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 48, 49, 49},
    {1, "pvtiles(4)", "Junction", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 48, 49, 49},
    {1, "pvtiles(16)", "Water Corner 2", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 48, 49, 49},
    {1, "pvtiles(6)", "Bend", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 96, 49, 49},
    {1, "pvtiles(3)", "Crossroads", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 96, 49, 49},
    {1, "pvtiles(14)", "Water Corner 1", 40, 40, PictureFormat::Jpeg, 40, 40, 96, 96, 49, 49},
    {1, "pvtiles(2)", "Road End", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 144, 49, 49},
    {1, "pvtiles(18)", "Dirt Border Road", 40, 20, PictureFormat::Bmp8, 40, 20, 48, 144, 49, 25},
    {1, "pvtiles(13)", "Water Border", 40, 20, PictureFormat::Bmp8, 40, 20, 96, 144, 49, 25},
    {1, "pvtiles(10)", "Dirt Border", 40, 20, PictureFormat::Bmp8, 40, 20, 48, 168, 49, 25},
    {1, "pvtiles(11)", "Dirt Corner", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 168, 25, 25},
    {1, "pvtiles(12)", "Dirt Corner Large", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 168, 25, 25},
    {2, "pvbuildings(0)", "Simple Hut", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 0, 49, 49},
    {2, "pvbuildings(1)", "Hut", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 0, 49, 49},
    {2, "pvbuildings(6)", "Tower", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 0, 49, 49},
    {2, "pvbuildings(2)", "Simple House", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 48, 49, 49},
    {2, "pvbuildings(3)", "House", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 48, 49, 49},
    {2, "pvbuildings(4)", "Large House", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 48, 49, 49},
    {2, "pvbuildings(5)", "Large Villa", 60, 40, PictureFormat::Bmp8, 60, 40, 0, 96, 73, 49},
    {2, "pvbuildings(9)", "Ruins", 60, 40, PictureFormat::Bmp8, 60, 40, 72, 96, 73, 49},
    {2, "pvbuildings(8)", "Crypt", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 144, 49, 49},
    {2, "pvbuildings(7)", "Shrine", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 144, 49, 49},
    {2, "pvbuildings(10)", "Small Cave", 40, 40, PictureFormat::Jpeg, 40, 40, 96, 144, 49, 49},
    {3, "pvvarious(0)", "Barrels", 20, 20, PictureFormat::Bmp8, 20, 20, 0, 0, 25, 25},
    {3, "pvvarious(1)", "Crates", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 0, 25, 25},
    {3, "pvvarious(2)", "Rock 1", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 0, 25, 25},
    {3, "pvvarious(3)", "Rock 2", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 0, 25, 25},
    {3, "pvvarious(13)", "Purple Flowers", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 0, 25, 25},
    {3, "pvvarious(14)", "Red Flowers", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 0, 25, 25},
    {3, "pvvarious(5)", "Sheep", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 24, 49, 49},
    {3, "pvvarious(8)", "Rock Grave", 20, 40, PictureFormat::Bmp8, 20, 40, 48, 24, 25, 49},
    {3, "pvvarious(4)", "Grave", 20, 40, PictureFormat::Bmp8, 20, 40, 72, 24, 25, 49},
    {3, "pvvarious(6)", "Tree 1", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 24, 49, 49},
    {3, "pvvarious(7)", "Well", 40, 40, PictureFormat::Bmp8, 40, 40, 0, 72, 49, 49},
    {3, "pvvarious(11)", "Pond", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 72, 49, 49},
    {3, "pvvarious(10)", "Tree 2", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 72, 49, 49},
    {3, "pvvarious(19)", "Wall", 20, 20, PictureFormat::Gif, 20, 20, 0, 120, 25, 25},
    {3, "pvvarious(20)", "Wall Corner", 20, 20, PictureFormat::Gif, 20, 20, 24, 120, 25, 25},
    {3, "pvvarious(24)", "Small Dock", 40, 40, PictureFormat::Bmp8, 40, 40, 48, 120, 49, 49},
    {3, "pvvarious(12)", "Forest", 40, 40, PictureFormat::Bmp8, 40, 40, 96, 120, 49, 49},
    {3, "pvvarious(21)", "Wall Gate", 40, 20, PictureFormat::Gif, 40, 20, 0, 144, 49, 25},
    {3, "pvvarious(9)", "Hedge", 20, 20, PictureFormat::Jpeg, 20, 20, 0, 168, 25, 25},
    {3, "pvvarious(18)", "Hedge Corner", 20, 20, PictureFormat::Jpeg, 20, 20, 24, 168, 25, 25},
    {3, "pvvarious(23)", "Boat", 40, 20, PictureFormat::Bmp8, 40, 20, 48, 168, 49, 25},
    {3, "pvvarious(17)", "Shrub 1", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 168, 25, 25},
    {3, "pvvarious(28)", "Shrub 2", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 168, 25, 25},
    {3, "pvvarious(25)", "Wheat", 20, 20, PictureFormat::Bmp8, 20, 20, 0, 192, 25, 25},
    {3, "pvvarious(26)", "Wheat Border", 20, 20, PictureFormat::Bmp8, 20, 20, 24, 192, 25, 25},
    {3, "pvvarious(27)", "Wheat Corner", 20, 20, PictureFormat::Bmp8, 20, 20, 48, 192, 25, 25},
    {3, "pvvarious(22)", "Small Boat", 20, 20, PictureFormat::Bmp8, 20, 20, 72, 192, 25, 25},
    {3, "pvvarious(15)", "Campfire", 20, 20, PictureFormat::Bmp8, 20, 20, 96, 192, 25, 25},
    {3, "pvvarious(16)", "Burning Campfire", 20, 20, PictureFormat::Bmp8, 20, 20, 120, 192, 25, 25},
};

// "TSR Original" gives the stacking of its boxes outright, front to back.
constexpr const char* kTsrFrontToBack[] = {
    "pttable", "ptstatue", "ptsecrethatch", "ptpool", "ptfountain", "ptfireplace", "ptchest", "ptbed",
    "ptbassin", "ptaltar", "ptceilinghatch", "ptfloorhatch", "ptdebris", "ptcrevasse", "ptladder", "ptstaircase",
    "ptroundstaircase", "pttrap", "ptpittrapclosed", "ptpittrapopen", "ptpillar", "ptelevationround", "ptelevationsquare"};

// The five "Classic Village" boxes that lie above the neighbour whose picture line their margin
// hides; everywhere else the neighbour lies above.
struct Above {
    // Control name of the box in front. Both names must match the control text in the kVillage
    // table exactly, brackets included, or the pair has no effect.
    const char* upper;
    // Control name of the box behind, which loses one row or column of its picture to the margin
    // of the upper box.
    const char* lower;
};
// In the first pair the box of pvtiles(17) starts at row 0 and is 49 high, so it ends on row 48.
// The picture of pvtiles(16) starts on row 48, and that row is the line that gets hidden. The last
// two pairs lie side by side and hide a column instead: the box of pvvarious(8) ends on column 72,
// where the picture of pvvarious(4) begins.
constexpr Above kVillageAbove[] = {{"pvtiles(17)", "pvtiles(16)"},
                                   {"pvvarious(13)", "pvvarious(6)"},
                                   {"pvvarious(14)", "pvvarious(6)"},
                                   {"pvvarious(8)", "pvvarious(4)"},
                                   {"pvvarious(18)", "pvvarious(23)"}};

}  // namespace

// The control name is handed on as it stands, so for set 3 it includes the brackets, as in
// "pvtiles(0)". The format has to come from the row because a set can mix types: set 3 has 8-bit
// and 4-bit bitmaps, JPEG and GIF pictures.
QString tilePicturePath(int tileSet, const TileRow& row) {
    return assetFileName(tileSetFolder(tileSet), row.control, row.format);
}

// The span points at constant tables that last for the whole run, so a caller may keep it. An
// unknown set number gives an empty span, which stackingOrder turns into an empty order. The
// numbers are also used directly elsewhere: listedAbove tests for 3 and stackingOrder for 2, so
// renumbering the sets means changing those tests too.
std::span<const TileRow> tileSetRows(int tileSet) {
    switch (tileSet) {
    case 0: return kCathedral;
    case 1: return kDungeon;
    case 2: return kTsr;
    case 3: return kVillage;
    default: return {};
    }
}

}  // namespace bv

namespace bv {

namespace {

// QRect includes its last pixel, so a box at left 0 with width 25 covers columns 0 to 24. It
// therefore shares column 24 with a neighbour placed at left 24, and this one-pixel overlap is
// what the stacking rules have to settle.
QRect boxRect(const TileRow& r) { return QRect(r.left, r.top, r.boxW, r.boxH); }
// The picture sits in the top-left corner of its box, so the margin is at the right and the
// bottom. A 20-pixel picture in a 25-pixel box at 0 covers pixels 0 to 19 and leaves 20 to 24 as
// margin.
QRect pictureRect(const TileRow& r) { return QRect(r.left, r.top, r.pictureW, r.pictureH); }

// Turns a control name from one of the hand-written lists into a row position, by a linear search
// that stops at the first match.
int rowIndex(std::span<const TileRow> rows, const char* control) {
    // Wrapping both sides in QLatin1String compares the characters. Comparing the bare pointers
    // would test addresses, and equal literals in two tables need not share one.
    for (size_t i = 0; i < rows.size(); ++i)
        if (QLatin1String(rows[i].control) == QLatin1String(control)) return int(i);
    // A name without a row gives -1. In listedAbove this matches no real row, so the pair is
    // ignored without notice, while in the fixed order of set 2 the -1 would end up in the result.
    return -1;
}

// Tells whether the village list puts the row upper in front of the row lower. The question has a
// direction: a false answer does not mean that the reverse holds, so upperOf asks it both ways
// round.
bool listedAbove(int tileSet, std::span<const TileRow> rows, int upper, int lower) {
    // The names in the list belong to set 3, so other sets are spared the search.
    if (tileSet != 3) return false;
    return std::any_of(std::begin(kVillageAbove), std::end(kVillageAbove), [&](const Above& a) {
        return rowIndex(rows, a.upper) == upper && rowIndex(rows, a.lower) == lower;
    });
}

// Tells whether some picture on the page covers the point p; margins do not count. Boxes of
// different pages use the same coordinates, each page starting again at (0, 0), so the search must
// stay within onPage or a picture from another page could seem to cover the point.
bool inAnyPicture(std::span<const TileRow> rows, const std::vector<int>& onPage, QPoint p) {
    return std::any_of(onPage.begin(), onPage.end(), [&](int i) { return pictureRect(rows[size_t(i)]).contains(p); });
}

// Of two overlapping boxes a and b of one page (a earlier in the catalogue), the one that lies
// above, or -1 where their order shows nowhere. Where a margin reaches into the other's picture,
// that picture's box lies above, so it shows whole, unless the set lists the pair the other way
// round; where only margins meet, the right-hand or lower box, the later one in the catalogue,
// unless a third box's picture covers every pixel they share.
int upperOf(int tileSet, std::span<const TileRow> rows, const std::vector<int>& onPage, int a, int b) {
    // The list has to be asked before the geometry, which would give the opposite answer for its
    // pairs. For pvtiles(17) and pvtiles(16), the picture test further down would choose
    // pvtiles(16). In the present pairs the upper box is also the earlier row, so this first call
    // finds them; the second serves a pair listed with the later row in front.
    if (listedAbove(tileSet, rows, a, b)) return a;
    if (listedAbove(tileSet, rows, b, a)) return b;
    const QRect boxA = boxRect(rows[size_t(a)]), boxB = boxRect(rows[size_t(b)]);
    // The earlier row wins here although later rows usually lie above. In set 1, the box of
    // pgportal covers columns 48 to 96 and rows 72 to 96, while the picture of pgpit starts at
    // column 96 and covers rows 48 to 87. They meet in column 96, so pgpit, the earlier row, goes
    // on top. If each box reached into the other's picture, this test would decide first, again
    // for the earlier row.
    if (boxB.intersects(pictureRect(rows[size_t(a)]))) return a;
    // The usual case, a neighbour to the right or below. In set 0 the box of pbfloor ends on
    // column 24, where the picture of pbmarking begins, so pbmarking goes on top.
    if (boxA.intersects(pictureRect(rows[size_t(b)]))) return b;
    // From here on the shared area touches neither a's nor b's picture, so a hit in inAnyPicture
    // can come only from a third box on the page.
    const QRect shared = boxA.intersected(boxB);
    // The first shared pixel that no picture covers settles it for b. In set 0, pbsmallfountain
    // and pbjailbars share just the pixel (72, 48), which is the top-left pixel of pbpillar's
    // picture, so the scan finds nothing bare and the pair gets no order.
    for (int y = shared.top(); y <= shared.bottom(); ++y)
        for (int x = shared.left(); x <= shared.right(); ++x)
            if (!inAnyPicture(rows, onPage, QPoint(x, y))) return b;
    // The caller drops a pair with this answer. That leaves the sort freer and avoids a needless
    // rule that might contradict another pair.
    return -1;
}

}  // namespace

// Returns row positions from the back box to the front one, with the pages of a set mixed in one
// list. Boxes on different pages are never compared, so their relative order in the result carries
// no meaning for overlaps.
std::vector<int> stackingOrder(int tileSet) {
    const std::span<const TileRow> rows = tileSetRows(tileSet);
    std::vector<int> order;
    // The list runs front to back and the result back to front, hence the reverse iterators: row
    // 0, ptelevationsquare, comes out first and row 21, pttable, last. A row added to the kTsr
    // table must be added to the list as well, or it will be absent from the order.
    if (tileSet == 2) {
        for (auto it = std::rbegin(kTsrFrontToBack); it != std::rend(kTsrFrontToBack); ++it) order.push_back(rowIndex(rows, *it));
        return order;
    }
    // Each overlapping pair says which box lies above; the order lays the boxes back to front so
    // that each lies above all it must cover, keeping the catalogue order wherever the pairs
    // leave a choice.
    const size_t n = rows.size();
    // Row positions grouped by page. They are added in table order, so each group is ascending,
    // and this is what lets upperOf treat a as the earlier row.
    std::vector<std::vector<int>> pages;
    for (size_t i = 0; i < n; ++i) {
        // Page numbers start at 1 and are stored one lower. The vector grows when a higher page
        // turns up, so the rows need not be sorted by page, but a page number of 0 would index
        // outside it.
        if (pages.size() < size_t(rows[i].page)) pages.resize(size_t(rows[i].page));
        pages[size_t(rows[i].page) - 1].push_back(int(i));
    }
    std::vector<std::vector<int>> uppers(n);  // the boxes that lie above box i
    std::vector<int> lowersLeft(n, 0);        // boxes still to be laid before box i
    for (const std::vector<int>& onPage : pages)
        for (size_t ia = 0; ia < onPage.size(); ++ia)
            for (size_t ib = ia + 1; ib < onPage.size(); ++ib) {
                const int a = onPage[ia], b = onPage[ib];
                // Boxes that share no pixel put no limit on each other, which leaves the table
                // order free to decide between them.
                if (!boxRect(rows[size_t(a)]).intersects(boxRect(rows[size_t(b)]))) continue;
                const int upper = upperOf(tileSet, rows, onPage, a, b);
                if (upper < 0) continue;
                // The pair is recorded from both sides, and the two must stay in step: the lower
                // box remembers whom to release, and the upper box counts one more box to wait
                // for. For rows 12 and 14 of set 1 with 12 on top, uppers[14] gains 12 and
                // lowersLeft[12] goes up by one.
                uppers[size_t(upper == a ? b : a)].push_back(upper);
                ++lowersLeft[size_t(upper)];
            }
    std::vector<bool> laid(n, false);
    // Each pass lays exactly one box, so n passes lay them all, even when the pairs contradict
    // each other.
    for (size_t step = 0; step < n; ++step) {
        // The search starts again from row 0 on each pass, so the lowest free row is taken and
        // table order is kept where possible. In set 1, row 12 (pgpit) is still waiting when rows
        // 0 to 11 are down, so 13 and 14 follow, and 12 comes right after 14 has released it.
        size_t next = 0;
        while (next < n && (laid[next] || lowersLeft[next] > 0)) ++next;
        // Pairs that contradict each other would leave no box free; then the catalogue decides.
        if (next == n) next = size_t(std::find(laid.begin(), laid.end(), false) - laid.begin());
        // Marking the box keeps it from being chosen again. This matters most after a
        // contradiction, when a box is laid while its count is still above zero and that count may
        // reach zero later.
        laid[next] = true;
        order.push_back(int(next));
        // A box is laid once, so each recorded pair is taken off once and no count can fall below
        // zero.
        for (int u : uppers[next]) --lowersLeft[size_t(u)];
    }
    // Holds each row position of the set exactly once.
    return order;
}

// Splits a control name such as "pvtiles(17)" into the array name and the index; a name without
// brackets gives nullopt. In the tables here, the rows of set 3 have the bracketed form and those
// of the other sets do not.
std::optional<ArrayElement> arrayElement(const TileRow& row) {
    const QString c = QString::fromLatin1(row.control);
    const int open = c.indexOf('(');
    if (open < 0 || !c.endsWith(')')) return std::nullopt;
    // In "pvtiles(17)" the bracket is at position 7 and the length is 11, so the index text starts
    // at 8 and is 11 - 7 - 2 = 2 characters long, giving 17. Text that is not a number, or nothing
    // between the brackets, would become index 0, because toInt returns 0 on failure and its
    // status is not asked for.
    return ArrayElement{c.left(open), c.mid(open + 1, c.size() - open - 2).toInt()};
}

}  // namespace bv
