/*
 * Compares the content's extent with the view once a frame, in LateUpdate, and shows or hides a
 * mark for each side.
 */
#include "presentation/CScrollHint.h"

#include "engine/Wiring.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void CScrollHint::Awake() {
    if (!engine::AllWired(
            {VORKAL_REQUIRE(m_Scroll), VORKAL_REQUIRE(m_MoreBefore), VORKAL_REQUIRE(m_MoreAfter)}))
        SetEnabled(false);
}

void CScrollHint::LateUpdate() {
    const engine::RectTransform* content = m_Scroll->content;
    // Without a separate viewport, the scroll view's own rectangle is the visible area.
    const engine::RectTransform& view = m_Scroll->viewport ? *m_Scroll->viewport : m_Scroll->rectTransform();
    if (!content)
        return;
    // Less than a pixel's worth hidden is no reason to point at it.
    constexpr float kSlack = 2;
    const float offset = content->anchoredPosition.x;
    // Content 500 wide at offset -100 in a view of 300 leaves 500 - 100 - 300 = 100 hidden.
    const float hiddenAfter = content->width() + offset - view.width();
    const bool before = offset < -kSlack;
    const bool after = hiddenAfter > kSlack;
    if (m_MoreBefore->activeSelf() != before)
        m_MoreBefore->SetActive(before);
    if (m_MoreAfter->activeSelf() != after)
        m_MoreAfter->SetActive(after);
}
