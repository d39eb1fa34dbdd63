#pragma once
// What a child asks of the layout group that places it. A vertical layout group keeps a child's own height
// unless the child has a LayoutElement: a preferred height replaces it, and a flexible height above 0 takes
// a share of the room left in the group (shares in proportion to the flexible heights; with no preferred
// height, the share is all it gets).

#include "engine/GameObject.h"

namespace engine {

class LayoutElement : public Component {
public:
    // Below 0: not set (the child's own height counts).
    float preferredHeight = -1;
    float flexibleHeight = 0;
    // Laid out by nobody: the group skips the child (a backdrop, a badge placed by hand).
    bool ignoreLayout = false;
};

}  // namespace engine
