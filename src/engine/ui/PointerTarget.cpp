/*
 * Unregisters each target from EventSystem in the base destructor, whatever its derived type.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/ui/EventSystem.h"

namespace engine {

PointerTarget::~PointerTarget() {
    EventSystem::ForgetTarget(this);
}

}  // namespace engine
