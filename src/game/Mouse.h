#pragma once
// The word tracer: follows the primary pointer over the play grid once a frame while the game is playable,
// builds a path of neighbouring dice (each used once), tints them, shows the word they spell, and submits
// the word when the finger is lifted.
//
// Whenever the game stops being playable (time over with the finger down, the pause or the definition
// dialog opened mid-trace), the trace is dropped: no half-traced word stays tinted under a dialog or is
// submitted after it closes.

#include <string>
#include <vector>

#include "engine/GameObject.h"

class CCell;
class IWordTracerHost;

class Mouse : public engine::Component {
public:
    // Two dice are neighbours when their distance in grid units is at most this (sqrt 2 + 0.1): the eight
    // surrounding dice.
    static constexpr float kNeighbourDistance = 1.5142136f;

    // The game traced for (set in the scene).
    IWordTracerHost* m_Game = nullptr;
    // The pointer went down and has not been released.
    bool m_InputInProgress = false;
    // The path's last die; null when the path is empty.
    CCell* m_LastCell = nullptr;
    // The letters of the path's dice, in path order.
    std::string m_InputWord;
    // The path, in order; room for every die of the grid.
    std::vector<CCell*> m_CellsString;
    int m_CellsStringSize = 0;
    // The game was not playable on the last frame; the trace was cleared when that began.
    bool m_GameWasPausedLastFrame = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void AddCell(CCell* cell);
    // The finger was lifted: clears the path and submits a word long enough.
    void EndTrace();
    // Drops the trace without submitting it.
    void ClearTrace();
    void EmptyPath();
};
