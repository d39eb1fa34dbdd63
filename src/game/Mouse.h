#pragma once
// The word tracer: follows the primary pointer over the play grid once a frame while the game is playable,
// builds a path of neighbouring dice (each used once), tints them, shows the word they spell, and submits
// the word when the finger is lifted.
//
// Whenever the game stops being playable (time over with the finger down, the pause or the definition
// dialog opened mid-trace), the trace is dropped: no half-traced word stays tinted under a dialog or is
// submitted after it closes.
//
// On a desktop the keyboard traces too, while no input field has the focus: typed letters build the word
// and tint a path that spells it (the first the grid's path finder finds; none when there is none),
// Backspace removes a letter, Return submits the word as a lifted finger would, and the back key (Escape)
// clears it (ClearTypedWord, asked by the game before the back key does anything else). A finger going
// down drops a typed word.

#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.h"

class CCell;
class CTraceLine;
class IWordTracerHost;

// Told of what the tracer does, for the feedback in motion (optional).
class ITraceListener {
public:
    virtual ~ITraceListener() = default;
    // A trace (finger or keyboard) begins: whatever still moves from the last word must not be in its way.
    virtual void OnTraceStarted() = 0;
    // A submitted word was accepted; `path` holds its dice in order.
    virtual void OnWordAccepted(std::span<CCell* const> path) = 0;
};

class Mouse : public engine::Component {
public:
    // Two dice are neighbours when their distance in grid units is at most this (sqrt 2 + 0.1): the eight
    // surrounding dice.
    static constexpr float kNeighbourDistance = 1.5142136f;

    // The game traced for (set in the scene).
    IWordTracerHost* m_Game = nullptr;
    // Scene, optional: the line joining the dice of the path, and who hears of traces and accepted words.
    CTraceLine* m_TraceLine = nullptr;
    ITraceListener* m_Listener = nullptr;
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

    // Drops a word typed on the keyboard; false (and nothing changes) when there is none.
    bool ClearTypedWord();
    // The path's dice, in order.
    std::span<CCell* const> Path() const {
        return {m_CellsString.data(), static_cast<std::size_t>(m_CellsStringSize)};
    }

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
    // Typed letters, backspaces and the enter key of this frame.
    void FollowKeyboard();
    // Tints and draws the path of the typed word.
    void ShowTypedPath();
    // Submits the word when it is long enough; tells the listener when it was accepted.
    void Submit();
    void ShowLine(bool withFinger);

    // The word was typed, not traced.
    bool m_Typed = false;
};
