// The tiles of "TSR Original".
#include "Art.h"

namespace art {

std::vector<Asset> tsrTiles() { return {}; }

}  // namespace art
