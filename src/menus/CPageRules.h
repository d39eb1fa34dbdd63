#pragma once
// The rules scenes' page ("RulesEN", "RulesFR"): the back key returns to the main menu. The pages
// themselves are scene content, paged by a ScrollRectSnap.

#include "engine/GameObject.h"

class CPageRules : public engine::Component {
protected:
    void Update() override;
};
