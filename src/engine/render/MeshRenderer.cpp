/*
 * Registers each MeshRenderer in a shared live list from construction to destruction;
 * ActiveInTreeOrder hands that list to the engine's function of the same name.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

MeshRenderer::MeshRenderer() : Component(ComponentKind::MeshRenderer) {
    LiveInstancesOf<MeshRenderer>().push_back(this);
}

MeshRenderer::~MeshRenderer() {
    std::erase(LiveInstancesOf<MeshRenderer>(), this);
}

std::vector<MeshRenderer*> MeshRenderer::ActiveInTreeOrder() {
    return engine::ActiveInTreeOrder(LiveInstancesOf<MeshRenderer>());
}

}  // namespace engine
