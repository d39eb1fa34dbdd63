#pragma once
// A screen-space canvas holding one letter grid, run by the headless app with the fixture letter images.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/CCanvasGridUI.h"

class GridSceneTest : public ::testing::Test {
protected:
    // The canvas covers the 1080 x 1920 screen of the headless device; the grid sits at its centre.
    static constexpr engine::Vec2 kScreenCentre{540, 960};

    // Builds and loads the scene; `configure` sets the grid's scene flags before it wakes, `extra` adds
    // objects beside it.
    void BuildGrid(const std::function<void(CCanvasGridUI&)>& configure = {}, float scaleFactor = 1,
                   engine::Vec2 size = {400, 500},
                   const std::function<void(engine::GameObject& canvas)>& extra = {}) {
        app.engine().RegisterScene("grid", [=, this](engine::GameObject& root) {
            engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", &root);
            canvas = canvasObject->AddComponent<engine::Canvas>();
            canvas->SetScaleFactor(scaleFactor);
            engine::GameObject* gridObject = engine::GameObject::Create("GridCanvasUI", canvasObject);
            gridObject->rectTransform().sizeDelta = size;
            grid = gridObject->AddComponent<CCanvasGridUI>();
            if (configure)
                configure(*grid);
            if (extra)
                extra(*canvasObject);
        });
        ASSERT_TRUE(app.engine().LoadSceneNow("grid"));
    }

    CCell& Cell(int column, int row) {
        return grid->m_CellsArray[static_cast<std::size_t>(column + 4 * row)];
    }

    // A screen point at a fraction of the way from a die's centre towards its right edge.
    engine::Vec2 At(int column, int row, float towardsRightEdge = 0) {
        const CCell& cell = Cell(column, row);
        return cell.m_CenterPosition + engine::Vec2{cell.m_Size.x * 0.5f * towardsRightEdge, 0};
    }

    engine::HeadlessServices services{VORKAL_TEST_FIXTURES};
    engine::HeadlessApp app{services};
    engine::Canvas* canvas = nullptr;
    CCanvasGridUI* grid = nullptr;
};
