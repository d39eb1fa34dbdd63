/*
 * Feeds all a frame's drawing inputs through one running 64-bit hash, so a caller can compare two
 * frames by comparing two numbers. DrawSignature sends the pixel size, the main camera, the mesh
 * renderers in tree order and the root canvases in draw order into a single Hasher, and AddObject
 * recurses through the active children of each canvas. The helpers share that Hasher by reference
 * and its result depends on order, so the sequence of calls is part of the signature. Pointers are
 * hashed as addresses, so a signature means something only within one run of the program.
 */
#include "engine/render/DrawSignature.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A 64-bit hash over the bytes of the values given, eight at a time. Each step is a bijection of the state,
// so one value changed between two frames always changes the hash.
class Hasher {
public:
    // Ends with one extra word that holds the leftover bytes and their count. Twelve bytes give
    // one full word, then a tail of four bytes with 4 in the top byte; at most seven bytes are
    // left, so on a little-endian machine the count never overlaps them.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        std::uint64_t tail = 0;
        // An empty vector may hand over a null pointer, which memcpy must not be given even for
        // zero bytes.
        if (size > 0)
            std::memcpy(&tail, p, size);
        Mix(tail ^ static_cast<std::uint64_t>(size) << 56);
    }
    template <class T>
    void Add(const T& value) {
        // Only plain values: no padding is read from the types used here (floats, ints, pointers).
        Bytes(&value, sizeof value);
    }
    // The length goes in first, so "ab" followed by "c" differs from "a" followed by "bc". A
    // std::string must be wrapped in a string_view by the caller: passed directly it would pick
    // the template above and hash the string object's own bytes instead of its text.
    void Add(std::string_view text) {
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return m_Hash; }

private:
    void Mix(std::uint64_t word) {
        // The multiplier is odd, so the product can be undone modulo 2^64, and the shift below
        // carries high bits down into the low ones.
        m_Hash = (m_Hash ^ word) * 0x9E3779B97F4A7C15ull;
        m_Hash ^= m_Hash >> 29;
    }

    std::uint64_t m_Hash = 14695981039346656037ull;
};

void AddColor(Hasher& h, const Color& c) {
    h.Add(c.r);
    h.Add(c.g);
    h.Add(c.b);
    h.Add(c.a);
}

void AddVec2(Hasher& h, Vec2 v) {
    h.Add(v.x);
    h.Add(v.y);
}

// The count comes first, so elements cannot move from one list to the next unnoticed. T must have
// no padding, as its raw bytes are hashed. Bits are compared, not values: 0.0 and -0.0 differ,
// which costs a redraw but never skips one.
template <class T>
void AddSpan(Hasher& h, const std::vector<T>& values) {
    h.Add(values.size());
    h.Bytes(values.data(), values.size() * sizeof(T));
}

void AddMatrix(Hasher& h, const Matrix4x4& m) {
    h.Bytes(m.m, sizeof m.m);
}

void AddRect(Hasher& h, const Rect& r) {
    h.Add(r.x);
    h.Add(r.y);
    h.Add(r.width);
    h.Add(r.height);
}

// Local fields only. Where the object ends up also depends on its ancestors, whose fields the walk
// has already hashed on its way down.
void AddPlacement(Hasher& h, const RectTransform& t) {
    AddVec2(h, t.anchorMin);
    AddVec2(h, t.anchorMax);
    AddVec2(h, t.pivot);
    AddVec2(h, t.anchoredPosition);
    AddVec2(h, t.sizeDelta);
    h.Add(t.localScale.x);
    h.Add(t.localScale.y);
    h.Add(t.localScale.z);
    h.Add(t.localRotationZ);
    h.Add(t.localPositionZ);
    h.Add(t.contentInsideRect);
}

void AddCamera(Hasher& h, const Camera* camera) {
    // Hashed before the null test, so gaining or losing a camera changes the signature.
    h.Add(camera);
    if (!camera)
        return;
    AddColor(h, camera->backgroundColor);
    h.Add(camera->orthographic);
    h.Add(camera->orthographicSize);
    h.Add(camera->fieldOfView);
    h.Add(camera->nearClipPlane);
    h.Add(camera->farClipPlane);
    h.Add(camera->aspectOverride);
    AddMatrix(h, camera->rectTransform().localToWorldMatrix());
}

void AddComponent(Hasher& h, const Component& c) {
    h.Add(c.kind());
    h.Add(c.enabled());
    // A disabled component adds just its kind and flag, so changes to its other fields cause no
    // redraw.
    if (!c.enabled())
        return;
    switch (c.kind()) {
        case ComponentKind::Image: {
            const auto& image = static_cast<const Image&>(c);
            AddColor(h, image.color);
            AddColor(h, image.stateTint);
            h.Add(image.sprite.get());
            h.Add(image.preserveAspect);
            h.Add(image.cornerRadius);
            break;
        }
        case ComponentKind::Text: {
            const auto& text = static_cast<const Text&>(c);
            AddColor(h, text.color);
            AddColor(h, text.stateTint);
            h.Add(std::string_view(text.text()));
            h.Add(text.fontSize);
            h.Add(std::string_view(text.font));
            h.Add(text.alignment);
            h.Add(text.richText);
            h.Add(text.lineSpacing);
            h.Add(text.horizontalOverflow);
            h.Add(text.verticalOverflow);
            break;
        }
        case ComponentKind::InputField: {
            const auto& field = static_cast<const InputField&>(c);
            h.Add(field.isFocused());
            h.Add(field.textComponent);
            h.Add(field.caretWidth);
            AddColor(h, field.caretColor);
            AddColor(h, field.compositionColor);
            break;
        }
        // Other kinds are told apart by kind and enabled flag alone; one with fields that affect
        // drawing needs its own case.
        default:
            break;
    }
}

void AddObject(Hasher& h, const GameObject& object) {
    // Each object's values between two markers, so that the same values in another shape of tree differ.
    h.Add('(');
    AddPlacement(h, object.rectTransform());
    for (const auto& c : object.components())
        AddComponent(h, *c);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const GameObject& child = *object.child(i);
        // An inactive child is left out with its whole subtree.
        if (child.activeSelf() && !child.IsBeingDestroyed())
            AddObject(h, child);
    }
    h.Add(')');
}

}  // namespace

std::uint64_t DrawSignature(int pixelWidth, int pixelHeight) {
    Hasher h;
    h.Add(pixelWidth);
    h.Add(pixelHeight);
    AddCamera(h, Camera::main());
    for (const MeshRenderer* m : MeshRenderer::ActiveInTreeOrder()) {
        h.Add(m->enabled());
        if (!m->enabled())
            continue;
        h.Add(m->sortingOrder);
        AddMatrix(h, m->rectTransform().localToWorldMatrix());
        const Material* material = m->material.get();
        h.Add(material);
        if (material) {
            h.Add(material->shader().get());
            AddColor(h, material->color);
            h.Add(material->mainTexture.get());
            // Pixels count through the version, so SetPixel changes the signature only once Apply
            // has been called.
            if (material->mainTexture)
                h.Add(material->mainTexture->version());
        }
        const MeshFilter* filter = m->GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
        // What it holds, not its version: a mesh rebuilt every frame the same (a still finger's trail)
        // looks the same.
        h.Add(mesh);
        if (mesh) {
            AddSpan(h, mesh->vertices());
            AddSpan(h, mesh->uv());
            AddSpan(h, mesh->triangles());
        }
    }
    for (const Canvas* root : Canvas::RootCanvasesInDrawOrder()) {
        h.Add(root->renderMode);
        h.Add(root->sortingOrder);
        // Only a world-space canvas adds its own camera here.
        if (root->renderMode == RenderMode::WorldSpace)
            AddCamera(h, root->eventCamera());
        const RectTransform& t = root->rectTransform();
        // The walk starts at this canvas, so whatever places it from above shows only in its world
        // matrix and rect.
        AddMatrix(h, t.localToWorldMatrix());
        AddRect(h, t.rect());
        AddObject(h, root->gameObject());
    }
    return h.value();
}

}  // namespace engine
