#include "engine/ui/ContentSizeFitter.h"

namespace engine {

void ContentSizeFitter::FitNow() {}

}  // namespace engine
