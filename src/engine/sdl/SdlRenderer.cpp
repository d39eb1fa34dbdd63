/*
 * Paints one frame of the scene with SDL's 2D renderer. Draw clears the screen, then merges meshes
 * and root canvases by sortingOrder; each canvas is walked depth first, handing placement and clip
 * down from parent to child, and its images and texts are painted on the way. Projection turns
 * world points into SDL pixels for all of them. The clip last sent to SDL, the focused field and
 * the vertex buffers are shared state, so drawing order matters. Textures made for meshes live as
 * long as they are used in every frame.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlSpriteData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Behind everything when the scene has no camera: a calm warm off-white.
const Color kDefaultBackground = Color::FromRGBA8(250, 248, 239);

SDL_Color ToSdl(Color c) {
    return {c.R8(), c.G8(), c.B8(), c.A8()};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // SDL reports no overlap by returning false; the zero rectangle then makes DrawObject stop at
    // that object.
    if (!SDL_IntersectRect(&a, &b, &out))
        return {0, 0, 0, 0};
    return out;
}

// The bounding box of points, rounded outwards.
SDL_Rect Bounds(const SDL_FPoint* points, int count) {
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        y0 = std::min(y0, points[i].y);
        x1 = std::max(x1, points[i].x);
        y1 = std::max(y1, points[i].y);
    }
    // An x range from 10.2 to 20.5 gives left 10 and width 11, so pixels covered only in part
    // still lie inside.
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    // Rectangles that merely touch do not overlap: one ending at x 10 and one starting at x 10
    // fail the strict comparison.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A quad (bottom-left, top-left, top-right, bottom-right in SDL pixels) as two triangles.
void QuadGeometry(const SDL_FPoint (&p)[4], SDL_Color color, const SDL_FPoint (&uv)[4],
                  std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    // Clearing keeps the capacity, so the vectors can be used again without allocating for each
    // quad.
    vertices.clear();
    indices.clear();
    for (int i = 0; i < 4; ++i)
        vertices.push_back({p[i], color, uv[i]});
    indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
}

constexpr int kDiscSize = 128;

// Makes a white disc whose alpha is its coverage. FillRoundedRect tints it and cuts its corners
// from it, so one texture serves every colour and radius. Returns null when SDL cannot make the
// surface or the texture.
SDL_Texture* MakeDisc(SDL_Renderer* renderer) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kDiscSize, kDiscSize, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return nullptr;
    const float r = kDiscSize / 2.0f;
    for (int y = 0; y < kDiscSize; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < kDiscSize; ++x) {
            // 4 x 4 samples per pixel for a smooth edge.
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 within the pixel, measured from
                    // the disc's centre.
                    const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - r;
                    const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - r;
                    inside += dx * dx + dy * dy <= r * r;
                }
            }
            // Of 16 samples, 8 inside give alpha 127 and 16 give 255. The colour stays white even
            // where alpha is 0, so linear filtering does not darken the rim.
            const auto alpha = static_cast<std::uint32_t>(inside * 255 / 16);
            row[x] = alpha << 24 | 0x00FFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

SDL_FPoint SdlRenderer::Projection::operator()(Vec3 world) const {
    // Without a camera, world x and y already are screen pixels. The engine's y runs up and SDL's
    // down: at height 1920, y 1900 lands at 20.
    const Vec2 screen = camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
    return {screen.x, height - screen.y};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts)
    : m_Renderer(renderer), m_Text(renderer, fonts) {}

// The SDL_Renderer must still exist at this point, because SDL frees a renderer's textures
// together with it.
SdlRenderer::~SdlRenderer() {
    if (m_Disc)
        SDL_DestroyTexture(m_Disc);
    for (auto& [key, entry] : m_MeshTextures) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
}

void SdlRenderer::SetClip(const SDL_Rect& clip) {
    // Skips the SDL call when nothing changes. This holds only while m_Clip matches what SDL has,
    // so code that sets SDL's clip directly must also clear m_ClipSet, as Draw and DrawMesh do.
    if (m_ClipSet && SDL_RectEquals(&clip, &m_Clip))
        return;
    m_Clip = clip;
    m_ClipSet = true;
    SDL_RenderSetClipRect(m_Renderer, &clip);
}

void SdlRenderer::SetFillColor(SDL_Color color) {
    // An opaque fill needs no blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(m_Renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
}

void SdlRenderer::FillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color) {
    // Two corners must fit along each side: a 40 by 20 rectangle asked for radius 15 gets 10.
    radius = std::min({radius, rect.w / 2, rect.h / 2});
    if (!m_Disc)
        m_Disc = MakeDisc(m_Renderer);
    SetFillColor(color);
    // A radius under one pixel would not show, and without the disc there is nothing to cut
    // corners from, so both cases become a plain rectangle.
    if (!m_Disc || radius < 1) {
        SDL_RenderFillRectF(m_Renderer, &rect);
        return;
    }
    // Pixel-aligned pieces so that neighbours neither overlap (double alpha) nor leave seams.
    const float x0 = std::round(rect.x), y0 = std::round(rect.y);
    const float x1 = std::round(rect.x + rect.w), y1 = std::round(rect.y + rect.h);
    const float r = std::round(radius);
    // For 100 by 40 pixels at the origin with radius 10, the middle covers x 10 to 90 at full
    // height and the sides cover y 10 to 30. The four 10-pixel squares left over are the corners.
    // At a radius of half the height the sides have no height and are skipped.
    const SDL_FRect middle{x0 + r, y0, x1 - x0 - 2 * r, y1 - y0};
    const SDL_FRect left{x0, y0 + r, r, y1 - y0 - 2 * r};
    const SDL_FRect right{x1 - r, y0 + r, r, y1 - y0 - 2 * r};
    for (const SDL_FRect& piece : {middle, left, right}) {
        if (piece.w > 0 && piece.h > 0)
            SDL_RenderFillRectF(m_Renderer, &piece);
    }
    // Modulation stays on a texture after the draw, so the shared disc is tinted anew for each
    // rectangle.
    SDL_SetTextureColorMod(m_Disc, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(m_Disc, color.a);
    constexpr int h = kDiscSize / 2;
    // Each 64-pixel quarter of the disc is scaled to an r by r corner, in the order top-left,
    // top-right, bottom-left, bottom-right.
    const SDL_Rect quarters[4] = {{0, 0, h, h}, {h, 0, h, h}, {0, h, h, h}, {h, h, h, h}};
    const SDL_FRect corners[4] = {
        {x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
    for (int i = 0; i < 4; ++i)
        SDL_RenderCopyF(m_Renderer, m_Disc, &quarters[i], &corners[i]);
}

void SdlRenderer::Draw(Engine& engine, int pixelWidth, int pixelHeight, const std::string& composition) {
    (void)engine;
    ++m_Frame;
    m_PixelWidth = pixelWidth;
    m_PixelHeight = pixelHeight;
    m_Composition = composition;
    m_Drawn = 0;
    // Forgetting the clip makes the first SetClip of the frame reach SDL, even when it equals the
    // last one of the previous frame.
    m_ClipSet = false;
    SDL_RenderSetClipRect(m_Renderer, nullptr);

    const Camera* mainCamera = Camera::main();
    const SDL_Color background = ToSdl(mainCamera ? mainCamera->backgroundColor : kDefaultBackground);
    SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(m_Renderer);

    std::vector<MeshRenderer*> meshes;
    for (MeshRenderer* m : MeshRenderer::ActiveInTreeOrder()) {
        if (m->enabled())
            meshes.push_back(m);
    }
    // The sort is stable, so meshes with the same sortingOrder stay in tree order and do not swap
    // between frames.
    std::stable_sort(meshes.begin(), meshes.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const Projection meshProjection{mainCamera, static_cast<float>(pixelHeight)};
    std::size_t nextMesh = 0;
    // The cursor nextMesh only moves forward, so each mesh is drawn once. With meshes of order 0,
    // 1 and 5 and canvases of order 1 and 3, the first canvas is preceded by 0 and 1, the second
    // by none, and 5 is left for the final call.
    auto drawMeshesUpTo = [&](int order, bool all) {
        while (nextMesh < meshes.size() && (all || meshes[nextMesh]->sortingOrder <= order))
            DrawMesh(*meshes[nextMesh++], meshProjection);
    };
    for (Canvas* root : Canvas::RootCanvasesInDrawOrder()) {
        if (root->renderMode == RenderMode::WorldSpace) {
            drawMeshesUpTo(root->sortingOrder, false);
        } else {
            // A mesh of a higher sortingOrder than a screen-space canvas is drawn over it (a line over a
            // grid of dice), one of the same order or lower under it.
            drawMeshesUpTo(root->sortingOrder, false);
        }
        DrawCanvas(*root);
    }
    // With `all` set the order is ignored: this takes the meshes above the last canvas, or all of
    // them when there is no canvas.
    drawMeshesUpTo(0, true);

    if (m_ClipSet)
        SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Text.EndFrame();
    // A texture no mesh asked for in this frame is freed now. A mesh hidden for a single frame
    // therefore has its texture uploaded again when it returns.
    for (auto it = m_MeshTextures.begin(); it != m_MeshTextures.end();) {
        if (it->second.lastUsed < m_Frame) {
            SDL_DestroyTexture(it->second.texture);
            it = m_MeshTextures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DrawCanvas(Canvas& root) {
    Projection projection{nullptr, static_cast<float>(m_PixelHeight)};
    if (root.renderMode == RenderMode::WorldSpace) {
        // A world-space canvas needs a camera to reach the screen and is left out without one.
        // Other canvases keep the null camera, so their world units are read as pixels.
        projection.camera = root.eventCamera();
        if (!projection.camera)
            return;
    }
    const RectTransform& t = root.rectTransform();
    DrawObject(root.gameObject(), projection, SDL_Rect{0, 0, m_PixelWidth, m_PixelHeight},
               {t.localToWorldMatrix(), t.rect()});
}

// Draws an object's own graphics first and then its children in index order, so children cover
// their parent and later siblings cover earlier ones. The placement comes from the caller, which
// saves working out the chain of parents again for each object.
void SdlRenderer::DrawObject(GameObject& object, const Projection& projection, const SDL_Rect& parentClip,
                             const Placed& placed) {
    if (!object.activeSelf() || object.IsBeingDestroyed())
        return;
    SDL_Rect clip = parentClip;
    const Rect& r = placed.rect;
    // The mask is looked for before anything is drawn, since it cuts the object's own graphics as
    // well as its children. The first enabled one counts. A turned mask clips to its bounding box,
    // because SDL's clip is an upright rectangle.
    for (const auto& component : object.components()) {
        if (component->kind() != ComponentKind::RectMask || !component->enabled())
            continue;
        const SDL_FPoint points[4] = {
            projection(placed.Point(r.xMin(), r.yMin())), projection(placed.Point(r.xMin(), r.yMax())),
            projection(placed.Point(r.xMax(), r.yMax())), projection(placed.Point(r.xMax(), r.yMin()))};
        clip = Intersect(clip, Bounds(points, 4));
        if (clip.w <= 0 || clip.h <= 0)
            return;
        break;
    }
    // The flag allows the whole subtree to be skipped by this one rectangle. Objects without it go
    // on, as their children may be visible far outside them. A 200 by 50 item gets a margin of 200
    // and is tested as 600 by 450.
    if (object.rectTransform().contentInsideRect) {
        const SDL_FPoint corners[4] = {
            projection(placed.Point(r.xMin(), r.yMin())), projection(placed.Point(r.xMin(), r.yMax())),
            projection(placed.Point(r.xMax(), r.yMax())), projection(placed.Point(r.xMax(), r.yMin()))};
        // A margin as drawn text has, for a label that runs a little past its item's edge.
        const SDL_Rect bounds = Bounds(corners, 4);
        const int margin = std::max(bounds.w, bounds.h);
        if (!Overlaps({bounds.x - margin, bounds.y - margin, bounds.w + 2 * margin, bounds.h + 2 * margin},
                      clip))
            return;
    }
    // The focused field's label shows the input method's text and the caret; the field says how.
    const InputField* editing = m_Editing;
    if (const auto* field =
            static_cast<const InputField*>(object.FindComponentOfKind(ComponentKind::InputField));
        field && field->enabled() && field->isFocused())
        m_Editing = field;
    for (const auto& component : object.components()) {
        if (!component->enabled())
            continue;
        if (component->kind() == ComponentKind::Image)
            DrawImage(static_cast<const Image&>(*component), placed, projection, clip);
        else if (component->kind() == ComponentKind::Text)
            DrawText(static_cast<const Text&>(*component), placed, projection, clip);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = *object.child(i);
        // Tested before the placement is computed, so a hidden subtree costs no matrix work.
        if (!child.activeSelf())
            continue;
        Placed childPlaced;
        Matrix4x4 local;
        child.rectTransform().ComputePlacement(placed.rect, local, childPlaced.rect);
        // The parent's matrix stands on the left: a point goes through the child's local matrix
        // first, then through the parent's.
        childPlaced.world = placed.world * local;
        DrawObject(child, projection, clip, childPlaced);
    }
    // Siblings drawn later must not take this field for theirs. The early returns all come before
    // m_Editing is changed, so none of them skips this line.
    m_Editing = editing;
}

void SdlRenderer::DrawImage(const Image& image, const Placed& placed, const Projection& projection,
                            const SDL_Rect& clip) {
    const Color color = image.drawColor();
    if (color.a <= 0)
        return;
    Rect r = placed.rect;
    SDL_Texture* texture = nullptr;
    SdlSpriteData* spriteData = nullptr;
    if (image.sprite) {
        spriteData = SdlSpriteData::Of(*image.sprite);
        // Which texture is drawn waits for the size on screen (a sprite drawn small never needs its full
        // texture made).
        if (!spriteData || !spriteData->surface()) {
            // One flag serves all sprites: after the first warning, further images without pixels
            // are skipped silently, not logged in every frame.
            if (!m_ForeignSpriteLogged)
                LogWarning("An image's sprite " + image.sprite->name + " has no pixels to draw");
            m_ForeignSpriteLogged = true;
            return;
        }
        // Fits the sprite inside the rectangle and centres it. A square sprite in 200 by 100 has
        // the smaller ratio (1 against 2), so it becomes 100 wide and moves 50 to the right. Sizes
        // of zero are kept out because the ratios divide by them.
        if (image.preserveAspect && image.sprite->width > 0 && image.sprite->height > 0 && r.width > 0 &&
            r.height > 0) {
            const float spriteAspect =
                static_cast<float>(image.sprite->width) / static_cast<float>(image.sprite->height);
            if (r.width / r.height > spriteAspect) {
                const float w = r.height * spriteAspect;
                r = {r.x + (r.width - w) / 2, r.y, w, r.height};
            } else {
                const float h = r.width / spriteAspect;
                r = {r.x, r.y + (r.height - h) / 2, r.width, h};
            }
        }
    }
    const SDL_FPoint p[4] = {
        projection(placed.Point(r.xMin(), r.yMin())), projection(placed.Point(r.xMin(), r.yMax())),
        projection(placed.Point(r.xMax(), r.yMax())), projection(placed.Point(r.xMax(), r.yMin()))};
    const SDL_Rect bounds = Bounds(p, 4);
    if (!Overlaps(bounds, clip))
        return;
    SetClip(clip);
    ++m_Drawn;
    const SDL_Color c = ToSdl(color);
    // A plain copy can draw only an upright rectangle. The first two tests allow 0.01 pixel of
    // rounding; the last two reject a mirrored or upside-down quad, whose edges are straight but
    // whose corners have changed sides.
    const bool axisAligned = std::fabs(p[0].x - p[1].x) < 0.01f && std::fabs(p[0].y - p[3].y) < 0.01f &&
                             p[3].x > p[0].x && p[0].y > p[1].y;
    if (axisAligned) {
        const SDL_FRect dst{p[1].x, p[1].y, p[3].x - p[1].x, p[0].y - p[1].y};
        if (!spriteData && image.cornerRadius > 0) {
            // cornerRadius is in the rectangle's own units: at 100 units drawn 200 pixels high, a
            // radius of 8 becomes 16 pixels.
            const float pixelsPerUnit = r.height > 0 ? dst.h / r.height : 1;
            FillRoundedRect(dst, image.cornerRadius * pixelsPerUnit, c);
            return;
        }
        if (!spriteData) {
            SetFillColor(c);
            SDL_RenderFillRectF(m_Renderer, &dst);
            return;
        }
        texture = spriteData->TextureFor(m_Renderer, static_cast<int>(std::lround(dst.w)),
                                         static_cast<int>(std::lround(dst.h)));
        if (!texture)
            return;
        // The texture may be drawn by several images, and its modulation lasts, so both colour and
        // alpha are set before each copy.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(m_Renderer, texture, nullptr, &dst);
        return;
    }
    // Turned, mirrored or seen in perspective: two textured triangles.
    if (spriteData) {
        texture = spriteData->TextureFor(m_Renderer);
        if (!texture)
            return;
    }
    // Same corner order as the points: the bottom-left takes v 1 because SDL's texture rows run
    // downwards. The colour travels in the vertices here, since SDL_RenderGeometry ignores the
    // texture's own modulation.
    static const SDL_FPoint kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    QuadGeometry(p, c, kUv, m_Vertices, m_Indices);
    SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       m_Indices.data(), static_cast<int>(m_Indices.size()));
}

void SdlRenderer::DrawText(const Text& text, const Placed& placed, const Projection& projection,
                           const SDL_Rect& clip) {
    const Color tint = text.stateTint;
    // Set only for the focused field's own label, so another text beneath the field gets no caret
    // or composition. An empty label of that field still goes on, for its caret.
    const InputField* field = m_Editing && m_Editing->textComponent == &text ? m_Editing : nullptr;
    if (text.color.a * tint.a <= 0 || (text.text().empty() && !field))
        return;
    // Skip labels outside the clip before laying them out (long word lists are mostly scrolled away).
    // Text may overflow its rectangle sideways or downwards, so the test uses a generous margin.
    const Rect& r = placed.rect;
    const SDL_FPoint c[4] = {
        projection(placed.Point(r.xMin(), r.yMin())), projection(placed.Point(r.xMin(), r.yMax())),
        projection(placed.Point(r.xMax(), r.yMax())), projection(placed.Point(r.xMax(), r.yMin()))};
    SDL_Rect bounds = Bounds(c, 4);
    const int margin = std::max(bounds.w, bounds.h);
    const SDL_Rect reach{bounds.x - margin, bounds.y - margin, bounds.w + 2 * margin, bounds.h + 2 * margin};
    if (!Overlaps(reach, clip))
        return;

    // Projecting the origin and one unit along each axis measures the label on screen. The x axis
    // gives its angle and the y axis its scale: if a unit up covers 2 pixels, a font size of 24 is
    // rendered at 48.
    const SDL_FPoint origin = projection(placed.Point(0, 0));
    const SDL_FPoint unitX = projection(placed.Point(1, 0));
    const SDL_FPoint unitY = projection(placed.Point(0, 1));
    const float ax = unitX.x - origin.x, ay = unitX.y - origin.y;
    const float pixelsPerUnit = std::hypot(unitY.x - origin.x, unitY.y - origin.y);
    if (pixelsPerUnit <= 0)
        return;
    // Measured with y running down, the angle already has the sense SDL_RenderCopyExF expects,
    // clockwise: a quarter turn to the left gives -90.
    const double angle = std::atan2(ay, ax) * 180.0 / M_PI;
    const bool turned = std::fabs(angle) > 0.01;

    // A local layout, so the composition added below lasts for this draw and does not enter the
    // field's text.
    TextLayout layout = text.Layout();
    if (!m_Composition.empty() && field) {
        // The input method's text, after the typed text, until it is committed.
        TextStyle style{text.fontSize, field->compositionColor, false, false};
        if (layout.lines.empty())
            layout.lines.push_back({});
        LaidOutLine& last = layout.lines.back();
        const float width = CurrentTextMeasurer()
                                ? CurrentTextMeasurer()->LineWidth(m_Composition, text.fontSize)
                                : 0.5f * text.fontSize;
        // The run starts where the typed text ends. The line's own width is left as it was, so
        // DrawCaret looks at the ends of the runs to find the caret's place.
        last.runs.push_back({m_Composition, style, last.width, width});
        if (last.height <= 0)
            last.height =
                CurrentTextMeasurer() ? CurrentTextMeasurer()->LineHeight(text.fontSize) : text.fontSize;
    }
    SetClip(clip);
    ++m_Drawn;
    for (const LaidOutLine& line : layout.lines) {
        // Runs of different sizes share the line's baseline.
        int lineAscent = 0;
        for (const LaidOutRun& run : line.runs) {
            // Rounded to whole pixels and kept at 1 or more, so tiny text still asks for a valid
            // font size.
            const int size = std::max(1, static_cast<int>(std::lround(run.style.fontSize * pixelsPerUnit)));
            lineAscent = std::max(lineAscent, m_Text.Ascent(size, run.style.bold, run.style.italic));
        }
        // Centre the glyphs in the line's height (the layout's line height can exceed the font's).
        float tallest = 0;
        for (const LaidOutRun& run : line.runs)
            tallest = std::max(tallest, run.style.fontSize);
        for (const LaidOutRun& run : line.runs) {
            // The size must be worked out as in the ascent pass above, or the run would be aligned
            // to a font of another size.
            const int size = std::max(1, static_cast<int>(std::lround(run.style.fontSize * pixelsPerUnit)));
            const SdlTextCache::Run drawn = m_Text.Get(run.text, size, run.style.bold, run.style.italic);
            if (!drawn.texture)
                continue;
            const Color color = Multiply(run.style.color, tint);
            const SDL_Color sc = ToSdl(color);
            if (sc.a == 0)
                continue;
            SDL_SetTextureColorMod(drawn.texture, sc.r, sc.g, sc.b);
            SDL_SetTextureAlphaMod(drawn.texture, sc.a);
            const float lineHeightPx = line.height * pixelsPerUnit;
            const float glyphTop = (lineHeightPx - static_cast<float>(drawn.height)) / 2 +
                                   static_cast<float>(lineAscent - drawn.ascent);
            const SDL_FPoint topLeft = projection(placed.Point(line.x + run.x, line.y));
            if (!turned) {
                // Whole-pixel positions copy the glyphs texel for pixel and keep them sharp.
                // Turned text is resampled anyway and keeps its fractions.
                const SDL_FRect dst{std::round(topLeft.x), std::round(topLeft.y + std::max(0.0f, glyphTop)),
                                    static_cast<float>(drawn.width), static_cast<float>(drawn.height)};
                SDL_RenderCopyF(m_Renderer, drawn.texture, nullptr, &dst);
            } else {
                const SDL_FRect dst{topLeft.x, topLeft.y + std::max(0.0f, glyphTop),
                                    static_cast<float>(drawn.width), static_cast<float>(drawn.height)};
                // The pivot counts from the top-left of dst, so with glyphTop 16 it lies 16 pixels
                // above, on the run's projected starting point. The offset down to the glyphs then
                // turns along with them.
                const SDL_FPoint pivot{0, -std::max(0.0f, glyphTop)};
                SDL_RenderCopyExF(m_Renderer, drawn.texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
            }
        }
    }
    // Drawn last, over the text. The caret is an upright filled rectangle, so turned labels go
    // without one.
    if (field && field->caretWidth > 0 && !turned)
        DrawCaret(*field, text, layout, placed, projection);
}

void SdlRenderer::DrawCaret(const InputField& field, const Text& text, const TextLayout& layout,
                            const Placed& placed, const Projection& projection) {
    float x = 0, top = 0, height = 0;
    if (!layout.lines.empty()) {
        const LaidOutLine& last = layout.lines.back();
        // Starts at the line's x, which serves a line without runs, and moves to the farthest run
        // end; that includes the composition.
        x = last.x;
        for (const LaidOutRun& run : last.runs)
            x = std::max(x, last.x + run.x + run.width);
        top = last.y;
        height = last.height;
    } else {
        // No text yet: where the first character will go.
        const Rect& r = placed.rect;
        height = CurrentTextMeasurer() ? CurrentTextMeasurer()->LineHeight(text.fontSize) : text.fontSize;
        x = r.xMin() + r.width * HorizontalFraction(text.alignment);
        // The free height is shared by the alignment: with a rectangle 100 high, a line of 40 and
        // a fraction of 0.5, the top lies 30 below yMax; with a fraction of 1 it lies at yMax.
        top = r.yMax() - (r.height - height) * (1 - VerticalFraction(text.alignment));
    }
    // A hair after the last character, so that the caret never touches it.
    x += field.caretWidth;
    const SDL_FPoint a = projection(placed.Point(x, top));
    const SDL_FPoint b = projection(placed.Point(x + field.caretWidth, top - height));
    // At least one pixel wide, so that a small scale cannot make the caret vanish. The height is
    // positive because the lower point has the larger y in SDL.
    const SDL_FRect caret{a.x, a.y, std::max(1.0f, b.x - a.x), b.y - a.y};
    SetFillColor(ToSdl(Multiply(field.caretColor, text.stateTint)));
    SDL_RenderFillRectF(m_Renderer, &caret);
}

// Returns the uploaded copy of a texture, made on first use and again when its version changes.
// The map is keyed by address, which a new texture can take over after an old one is freed;
// comparing the weak pointer tells the two apart.
SDL_Texture* SdlRenderer::TextureOf(const std::shared_ptr<Texture2D>& source) {
    MeshTexture& entry = m_MeshTextures[source.get()];
    entry.lastUsed = m_Frame;
    if (entry.texture && entry.source.lock() == source && entry.version == source->version())
        return entry.texture;
    if (entry.texture)
        SDL_DestroyTexture(entry.texture);
    // The old texture is already destroyed, so the entry is reset to null before the new one is
    // made. If that fails, null stays and the next request tries again.
    entry = {source, source->version(), nullptr, m_Frame};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(source->pixels().size());
    // Texture rows run bottom-up; SDL's top-down.
    for (int y = source->height() - 1; y >= 0; --y) {
        for (int x = 0; x < source->width(); ++x) {
            const Color c = source->GetPixel(x, y);
            // ABGR8888 holds alpha in the top byte and red in the lowest: opaque red is
            // 0xFF0000FF.
            pixels.push_back(static_cast<std::uint32_t>(c.A8()) << 24 |
                             static_cast<std::uint32_t>(c.B8()) << 16 |
                             static_cast<std::uint32_t>(c.G8()) << 8 | c.R8());
        }
    }
    entry.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                      source->width(), source->height());
    if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), source->width() * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    return entry.texture;
}

void SdlRenderer::DrawMesh(const MeshRenderer& renderer, const Projection& projection) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !renderer.material || !renderer.material->shader())
        return;
    const Mesh& mesh = *filter->mesh;
    if (mesh.triangleCount() == 0)
        return;
    const Material& material = *renderer.material;
    const Shader& shader = *material.shader();
    SDL_Texture* texture = nullptr;
    // A shader that does not use the colour gets white, which leaves the texture's colours
    // unchanged.
    Color tint = shader.usesColor() ? material.color : Color::White();
    if (shader.usesTexture() && material.mainTexture) {
        const Texture2D& main = *material.mainTexture;
        if (main.width() == 1 && main.height() == 1) {
            // One texel is a flat colour. Drawn as such: SDL's software renderer draws an axis-aligned
            // quad by copying the texels its texture coordinates cover, which for a single point is none.
            const Color texel = main.GetPixel(0, 0);
            tint = {tint.r * texel.r, tint.g * texel.g, tint.b * texel.b, tint.a * texel.a};
        } else {
            texture = TextureOf(material.mainTexture);
        }
    }
    const SDL_Color color = ToSdl(tint);
    const RectTransform& t = renderer.rectTransform();
    const auto& vertices = mesh.vertices();
    const auto& uv = mesh.uv();
    m_Vertices.clear();
    m_Vertices.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 tex = i < uv.size() ? uv[i] : Vec2{};
        // Vertices beyond the end of the uv list take (0, 0). v is turned over because TextureOf
        // stores the top row first.
        m_Vertices.push_back({projection(t.TransformPoint(vertices[i])), color, {tex.x, 1 - tex.y}});
    }
    const auto& triangles = mesh.triangles();
    m_Indices.assign(triangles.begin(),
                     triangles.begin() + static_cast<std::ptrdiff_t>(mesh.triangleCount() * 3));
    // Meshes are not clipped by any canvas. Marking the clip as unset makes the next canvas send
    // its own again; otherwise SetClip could find it unchanged and leave SDL without one.
    if (m_ClipSet) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        m_ClipSet = false;
    }
    ++m_Drawn;
    SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       m_Indices.data(), static_cast<int>(m_Indices.size()));
}

void SdlRenderer::UpdateTextInput(SDL_Window* window) {
    const InputField* field = InputField::focused();
    if (!field) {
        // Stopped only when active, so SDL is not called in every frame without a focused field.
        // The leftover composition goes too, or it could appear in the next field.
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        m_Composition.clear();
        return;
    }
    if (!SDL_IsTextInputActive()) {
        // Tell the input method where the field is (in window points), so its candidates open beside it.
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        // Window points per pixel, using the height from the last Draw: a window 960 points high
        // with 1920 pixels gives 0.5.
        const float scale =
            m_PixelHeight > 0 ? static_cast<float>(windowHeight) / static_cast<float>(m_PixelHeight) : 1;
        const auto corners = field->rectTransform().GetWorldCorners();
        const Vec2 a = field->rectTransform().WorldToScreenPoint(corners[1]);
        const Vec2 b = field->rectTransform().WorldToScreenPoint(corners[3]);
        // Corner 1 serves as the top-left and corner 3 as the bottom-right. Screen y runs up here,
        // so the top is turned over for SDL, and a.y - b.y is the positive height.
        SDL_Rect area{static_cast<int>(a.x * scale),
                      static_cast<int>((static_cast<float>(m_PixelHeight) - a.y) * scale),
                      static_cast<int>((b.x - a.x) * scale), static_cast<int>((a.y - b.y) * scale)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }
}

}  // namespace engine
