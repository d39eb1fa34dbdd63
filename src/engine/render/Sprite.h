#pragma once

#include <memory>
#include <string>

namespace engine {

// An image loaded by path. The backend keeps its own pixel data or texture behind `backendData`.
class Sprite {
public:
    std::string name;  // the resource path it was loaded from
    int width = 0;
    int height = 0;
    std::shared_ptr<void> backendData;
};

}  // namespace engine
