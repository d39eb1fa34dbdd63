#include "scenes/SceneRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/CCanvasGridUI.h"
#include "game/Game.h"
#include "scenes/BoardGameScene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
    engine.RegisterScene(std::string(kBoardGameScene), BuildBoardGameScene);
}

std::string_view FirstScene(const engine::Engine& engine) {
    if (engine.HasScene("MainMenu"))
        return "MainMenu";
    return kBoardGameScene;
}

namespace {

// Depth-first search for a path of neighbouring, unused dice spelling `word` from position `at`.
bool FindPath(const CCanvasGridUI& grid, std::string_view word, std::size_t at, int cell,
              std::vector<int>& path) {
    const CCell& here = grid.m_CellsArray[static_cast<std::size_t>(cell)];
    if (here.m_Letter != word[at])
        return false;
    path.push_back(cell);
    if (at + 1 == word.size())
        return true;
    for (int next = 0; next < static_cast<int>(grid.m_CellsArray.size()); ++next) {
        const CCell& there = grid.m_CellsArray[static_cast<std::size_t>(next)];
        const int di = std::abs(there.m_i - here.m_i), dj = std::abs(there.m_j - here.m_j);
        if (di > 1 || dj > 1 || (di == 0 && dj == 0))
            continue;
        if (std::find(path.begin(), path.end(), next) != path.end())
            continue;
        if (FindPath(grid, word, at + 1, next, path))
            return true;
    }
    path.pop_back();
    return false;
}

}  // namespace

std::optional<std::vector<engine::Vec2>> TracePathOnPlayGrid(std::string_view word) {
    if (word.empty())
        return std::nullopt;
    for (Game* game : engine::FindObjectsOfType<Game>()) {
        const CCanvasGridUI* grid = game->m_GridCanvasUI;
        if (!grid)
            continue;
        for (int start = 0; start < static_cast<int>(grid->m_CellsArray.size()); ++start) {
            std::vector<int> path;
            if (!FindPath(*grid, word, 0, start, path))
                continue;
            std::vector<engine::Vec2> points;
            for (int cell : path) {
                const CCell& c = grid->m_CellsArray[static_cast<std::size_t>(cell)];
                points.push_back({c.m_CenterPosition.x, c.m_CenterPosition.y});
            }
            return points;
        }
    }
    return std::nullopt;
}

}  // namespace scenes
