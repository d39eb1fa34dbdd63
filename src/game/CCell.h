#pragma once
// One die of an on-screen letter grid: its letter, its place in the grid, its UI object and where it lies on
// the screen, so that a touch position can be matched to it. The grid display owns its cells.

#include "engine/Math.h"

namespace engine {
class GameObject;
}

class CCell {
public:
    // The tint of a die.
    enum class ECellStatus { Default = 0, Selected = 1, LastSelected = 2, Grayed = 3 };

    // Only the central part of a die responds to a touch when interior margins are asked for.
    static constexpr float kInteriorMargin = 0.65f;

    static engine::Color StatusColor(ECellStatus status);

    void Set(engine::GameObject* go, int i, int j, char letter, engine::Vec2 centerPosition,
             engine::Vec2 size, int Angle);

    // Whether a screen point lies on the die (edges included); with interior margins only the central
    // 65 % of its width and height counts. Uses the stored centre and size.
    bool IsInside(engine::Vec2 V, bool InteriorMargins) const;
    // The same test against the die as it is drawn now: the point is taken into the die's own rectangle,
    // so it holds whatever moved, scaled or turned the die or its canvas since the layout (a resized
    // window, a screen of another density, a turned grid). A cell without a die uses IsInside.
    bool IsInsideDrawnDie(engine::Vec2 V, bool InteriorMargins) const;

    // Tints the die's letter image.
    void SetStatus(ECellStatus newStatus);

    char m_Letter = ' ';
    // Column, 0 (left) to 3 (right).
    int m_i = 0;
    // Row, 0 (bottom) to 3 (top).
    int m_j = 0;
    // The die's UI object; owned by the grid display's object tree.
    engine::GameObject* m_Die = nullptr;
    // Centre and size in screen coordinates, the same as touch positions; measured again by the grid
    // whenever it looks up a die, since the screen may have changed since the layout.
    engine::Vec2 m_CenterPosition;
    engine::Vec2 m_Size;
    // Quarter turns, 0 to 3.
    int m_Angle = 0;
};
