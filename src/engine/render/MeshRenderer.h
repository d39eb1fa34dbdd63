#pragma once
// Draws the MeshFilter's mesh on the same object with a material, in world space (through the main
// camera; without one, world units are screen pixels), after the root canvases of lower sortingOrder and
// before those of the same or a higher one.

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On };

class MeshRenderer : public Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;
    MeshRenderer(const MeshRenderer&) = delete;
    MeshRenderer& operator=(const MeshRenderer&) = delete;

    // The mesh renderers of the loaded scene and the persistent objects whose objects are active, in tree
    // order (what a renderer draws each frame, without walking every object).
    static std::vector<MeshRenderer*> ActiveInTreeOrder();

    std::shared_ptr<Material> material;
    int sortingOrder = 0;
    // Kept for scenes that set them; this engine draws no shadows and does no occlusion culling.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool allowOcclusionWhenDynamic = true;
};

}  // namespace engine
