#pragma once
// Shows where a word lies on a grid: its path (the first the grid's path finder finds) is traced die by
// die, tinting the dice as a finger would and drawing the trace line through them. The solutions dialog
// shows a tapped solution this way, and the play grid a tapped found word after time over.

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

class CCanvasGridUI;
class CCell;
class CTraceLine;

class CSolutionPath : public engine::Component {
public:
    // Seconds between two dice of the path.
    static constexpr float kStepSeconds = 0.09f;

    // Starts tracing the word's path; false (and the grid left clear) when the word has no path on it.
    bool Show(std::string_view word);
    // Clears the tints and the line.
    void Clear();

    // The word shown, and the indexes of its dice (column + 4 x row), in order.
    const std::string& word() const { return m_Word; }
    const std::vector<int>& path() const { return m_Path; }
    // Dice of the path traced so far.
    int revealed() const { return m_Revealed; }

    // Scene.
    CCanvasGridUI* m_Grid = nullptr;
    CTraceLine* m_Line = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    void Reveal(int count);

    std::string m_Word;
    std::vector<int> m_Path;
    std::vector<CCell*> m_Cells;
    int m_Revealed = 0;
    float m_Elapsed = 0;
};
