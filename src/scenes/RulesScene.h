#pragma once
// The rules scenes, "RulesEN" and "RulesFR": one topic a page, paged by a ScrollRectSnap (drag and snap,
// previous / next, page dots); the tracing page traces a word by itself on a small board with the
// selection ribbon, the scoring page shows the score table.

#include "core/CStringManager.h"
#include "engine/GameObject.h"

namespace scenes {

void BuildRulesScene(engine::GameObject& sceneRoot, CStringManager::Lng language);
void BuildRulesENScene(engine::GameObject& sceneRoot);
void BuildRulesFRScene(engine::GameObject& sceneRoot);

}  // namespace scenes
