#pragma once
// Draws the loaded scenes with SDL_Renderer into the window's drawable (pixels, origin at the top-left;
// the engine's screen has its origin at the bottom-left, so y is flipped here and nowhere else).
//
// What is drawn, back to front: the main camera's background; world-space canvases and mesh renderers by
// sorting order (a mesh after the world-space canvases of lower order); then screen-space canvases. Inside
// a canvas, objects in tree order, each object's graphics in the order they were added: images (sprite
// tinted by the colour, turned with the object, or a plain rectangle of the colour) and labels (the
// engine's text layout, drawn run by run with SDL_ttf). A plain (sprite-less) image is drawn with the
// corner radius it says. The label of the focused input field also shows the input method's text being
// composed and the caret, as the field asks. RectMask2D clips its object's descendants; what lies outside
// the clip or the window is skipped before any text is laid out. Nothing is inferred from names or sizes.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Matrix4x4.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class GameObject;
class Image;
class InputField;
class MeshRenderer;
class SdlFonts;
class Text;
class Texture2D;

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws one frame of the engine's scenes. `composition` is the text an input method is composing,
    // shown after the focused field's text.
    void Draw(Engine& engine, int pixelWidth, int pixelHeight, const std::string& composition);
    // Turns SDL text input (and the on-screen keyboard) on while an input field has the focus.
    void UpdateTextInput(SDL_Window* window);

    // Graphics drawn in the last frame (for tests and measurements).
    int drawnGraphics() const { return m_Drawn; }

private:
    // Engine world points to SDL pixels, for one root canvas (or for meshes, through the main camera).
    struct Projection {
        const Camera* camera = nullptr;  // null: world coordinates are screen pixels
        float height = 0;
        SDL_FPoint operator()(Vec3 world) const;
    };

    void DrawCanvas(Canvas& root);
    // An object's world matrix and rectangle, worked out top-down as the tree is drawn (one matrix
    // product an object, instead of a walk to the root for every point).
    struct Placed {
        Matrix4x4 world;
        Rect rect;
        Vec3 Point(float x, float y) const { return world.MultiplyPoint({x, y, 0}); }
    };
    void DrawObject(GameObject& object, const Projection& projection, const SDL_Rect& clip,
                    const Placed& placed);
    void DrawImage(const Image& image, const Placed& placed, const Projection& projection,
                   const SDL_Rect& clip);
    void DrawText(const Text& text, const Placed& placed, const Projection& projection, const SDL_Rect& clip);
    void DrawCaret(const InputField& field, const Text& text, const TextLayout& layout, const Placed& placed,
                   const Projection& projection);
    void DrawMesh(const MeshRenderer& renderer, const Projection& projection);
    void SetClip(const SDL_Rect& clip);
    void SetFillColor(SDL_Color color);
    // An axis-aligned rectangle with anti-aliased rounded corners of `radius` pixels.
    void FillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color);
    SDL_Texture* TextureOf(const std::shared_ptr<Texture2D>& texture);

    SDL_Renderer* m_Renderer;
    SdlTextCache m_Text;
    int m_PixelWidth = 0, m_PixelHeight = 0;
    SDL_Rect m_Clip{};
    bool m_ClipSet = false;
    std::string m_Composition;
    // The focused input field whose object is being drawn, or null.
    const InputField* m_Editing = nullptr;
    int m_Drawn = 0;
    std::uint64_t m_Frame = 0;
    bool m_ForeignSpriteLogged = false;

    struct MeshTexture {
        std::weak_ptr<Texture2D> source;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::map<const Texture2D*, MeshTexture> m_MeshTextures;
    // A white anti-aliased disc whose quarters are the rounded corners.
    SDL_Texture* m_Disc = nullptr;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace engine
