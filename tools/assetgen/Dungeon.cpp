// The tiles of "Grave Dungeon".
#include "Art.h"

namespace art {

std::vector<Asset> dungeonTiles() { return {}; }

}  // namespace art
