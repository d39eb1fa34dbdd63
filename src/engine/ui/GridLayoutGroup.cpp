#include "engine/ui/GridLayoutGroup.h"

namespace engine {

void GridLayoutGroup::LayoutNow() {}
float GridLayoutGroup::preferredWidth() const {
    return 0;
}
float GridLayoutGroup::preferredHeight() const {
    return 0;
}
void GridLayoutGroup::GridShape(int, int& columns, int& rows) const {
    columns = rows = 0;
}

}  // namespace engine
