#pragma once
// A fingerprint of everything a frame would draw: the screen's size, the main camera, the mesh renderers
// and every active object under the root canvases with the fields its images, labels, masks and input
// fields are drawn from, and each object's placement fields. Two frames with the same signature look the
// same, so the second need not be drawn.
//
// It reads the public fields as they are, so nothing has to mark itself as changed; it walks the same
// tree as the renderer but lays out no text and works out no placement, which costs a small part of a
// drawn frame (bench/sdl/sdl_still_frame.cpp). Whatever the renderer starts reading must be added here too.

#include <cstdint>

namespace engine {

std::uint64_t DrawSignature(int pixelWidth, int pixelHeight);

}  // namespace engine
