#pragma once
// The line that joins the dice of a path on a grid: from the centre of each die to the next and, while a
// finger is down, on to the finger. It drives a selection ribbon (CFxCartouche, with its points joined) on
// the same object, which lies on the grid, so the line follows the grid when the window is resized. The
// tracer, the keyboard and the solutions dialog's path all draw with it.
//
// The ribbon is a mesh: its renderer's sortingOrder puts it over the canvas that holds the grid (see
// engine/render/MeshRenderer.h), and its colour is translucent so the letters read through it.

#include <optional>
#include <span>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

class CCell;
class CFxCartouche;

class CTraceLine : public engine::Component {
public:
    // The line through these dice (their centres as drawn now) and on to `finger` (a screen point) when
    // given. An empty path draws nothing, finger or not.
    void Show(std::span<CCell* const> path, std::optional<engine::Vec2> finger = std::nullopt);
    void Clear();

    // Segments drawn now: one per step of the path, and one more to the finger.
    int SegmentCount() const;

    // Scene: the ribbon on this object.
    CFxCartouche* m_Ribbon = nullptr;
    // Scene: drawn after the root canvases of a lower sortingOrder.
    int m_SortingOrder = 1;

protected:
    void Awake() override;

private:
    std::vector<engine::Vec3> m_Points;
};
