#include "menus/CRulesTraceDemo.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/CFxCartouche.h"
#include "presentation/ScrollRectSnap.h"

void CRulesTraceDemo::Awake() {
    (void)engine::AllWired({VORKAL_REQUIRE(m_Ribbon)});
}

void CRulesTraceDemo::Update() {
    if (!m_Ribbon)
        return;
    const bool shown = m_Snap == nullptr || m_Snap->CurrentPage() == m_Page;
    if (!shown) {
        m_Elapsed = 0;
        Show(0);
        return;
    }
    const int n = static_cast<int>(m_PathDice.size());
    const float cycle = kStepSeconds * static_cast<float>(n) + kHoldSeconds;
    m_Elapsed = std::fmod(m_Elapsed + engine::Time::deltaTime(), cycle);
    // The first die at once, then one every step; the whole word stays up for the hold.
    Show(std::min(n, 1 + static_cast<int>(m_Elapsed / kStepSeconds)));
}

void CRulesTraceDemo::Show(int traced) {
    // The ribbon follows the dice even when the page moves (a drag), so the path is laid again each frame.
    std::vector<engine::Vec3> path;
    path.reserve(static_cast<std::size_t>(traced));
    const engine::RectTransform& ribbon = m_Ribbon->rectTransform();
    for (int i = 0; i < traced; ++i) {
        const engine::Vec3 local =
            ribbon.InverseTransformPoint(m_PathDice[static_cast<std::size_t>(i)]->position());
        path.push_back({local.x, local.y, 0});
    }
    m_Ribbon->SetPath(path);
    if (traced != m_Traced && m_UITextWord)
        m_UITextWord->SetText(
            m_Word.substr(0, static_cast<std::size_t>(std::min<int>(traced, m_Word.size()))));
    m_Traced = traced;
}
