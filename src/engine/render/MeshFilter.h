#pragma once
// Holds the mesh that the MeshRenderer on the same object draws.

#include <memory>

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
