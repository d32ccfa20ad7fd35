// The tiles of "Classic Village".
#include "Art.h"

namespace art {

std::vector<Asset> villageTiles() { return {}; }

}  // namespace art
