// Whether the selected-tile box shows a scaled preview of the custom tile (a file larger than the
// preview) rather than a picture of its own. While it does, the custom tile itself stays the
// stamp when "Custom" is chosen again: Picture1's picture object is not that tile.
#pragma once

namespace bv {

struct CustomPreview {
    bool shown = false;
};

}  // namespace bv
