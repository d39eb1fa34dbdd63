#pragma once
// The flat-coloured quad mesh both mesh effects (the finger trail and the selection ribbon) draw with: a
// mesh holder and a renderer on the effect's object, a sprite material on a 1 x 1 white texture so that the
// material's colour alone decides what is drawn, and one axis-aligned square per point.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace fxmesh {

// Adds the mesh holder and renderer to `owner`, with a mesh named "ScriptedMesh" of `nbVerts` vertices at
// the origin, texture coordinates on the corners of the texture (four to a square) and nbVerts / 2 * 3
// zero indices. The renderer casts and
// receives no shadows and takes no part in occlusion.
engine::MeshRenderer* Build(engine::GameObject& owner, int nbVerts, engine::Color color);

// Texture coordinates on the corners of the texture, four to a quad. The colour is the same anywhere on
// the white texture, but SDL's software renderer skips a textured triangle whose texture coordinates are
// all one point.
std::vector<engine::Vec2> CornerUv(std::size_t nbVerts);

// Writes the four corners of the square of half side `w` centred on `p` at verts[4 * slot].
void WriteSquare(std::vector<engine::Vec3>& verts, int slot, engine::Vec3 p, float w);

// Appends the two triangles of the square in `slot`.
void AppendSquareTriangles(std::vector<int>& triangles, int slot);

}  // namespace fxmesh
