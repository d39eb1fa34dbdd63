/*
 * Puts one word's definition on a panel that is inactive between uses. DlgShow activates the
 * panel, writes title and definition and, while the definition is still being fetched, leaves a
 * routine that checks once per frame and then writes the text again. Both passes read m_Word and
 * m_GridLanguage afresh, so these are set before DlgShow and must stay put while the dialog is
 * open.
 */
#include "words/CDlgDefinition.h"

#include "core/LocalizedLabel.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "words/CWikiDictionary.h"
#include "words/WiktionaryUrl.h"

void CDlgDefinition::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_UIWord), VORKAL_REQUIRE(m_UITextDefinition),
                           VORKAL_REQUIRE(m_UITextBtnMoreOnWiktionary), VORKAL_REQUIRE(m_UITextBtnBack)}))
        SetEnabled(false);
}

void CDlgDefinition::Start() {
    // A value near 0 means that none was set. It is measured before any resize, as the label's
    // height in its parent: 400 at scale 0.5 gives 200.
    if (m_MinimumUITextHeight < 0.1f) {
        const engine::RectTransform& rt = m_UITextDefinition->rectTransform();
        m_MinimumUITextHeight = rt.rect().height * rt.localScale.y;
    }
    ApplyLocalization();
    // DlgShow does nothing on an active panel, so the first opening depends on this.
    gameObject().SetActive(false);
}

void CDlgDefinition::ApplyLocalization() {
    m_UITextBtnMoreOnWiktionary->SetText(LocalizedText("STR_GAME_BTN_MOREONWIKTIONARY"));
    m_UITextBtnBack->SetText(LocalizedText("STR_GAME_BTN_BACK"));
}

bool CDlgDefinition::DlgIsActive() const {
    return gameObject().activeSelf();
}

void CDlgDefinition::DlgShow() {
    if (DlgIsActive())
        return;
    gameObject().SetActive(true);
    m_UIWord->SetText(m_Word);
    // Each opening starts at the top, wherever the last one was left.
    if (engine::GameObject* view = m_UITextDefinition->gameObject().parent()) {
        if (auto* scroll = view->GetComponent<engine::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1);
    }
    ShowDefinition();
    // ShowDefinition may just have written the missing text; the dots replace it within the same
    // call.
    if (CWikiDictionary::DefinitionPending(m_Word, m_GridLanguage)) {
        // Its file is on its way (the browser build fetches definition files when first needed).
        m_UITextDefinition->SetText("...");
        AdaptTextUIToTextInside(*m_UITextDefinition);
        StartRoutine(ShowDefinitionWhenFetched());
    }
}

void CDlgDefinition::ShowDefinition() {
    std::string text = CWikiDictionary::GetFullDefinition(m_Word, m_GridLanguage);
    if (text.empty())
        text = LocalizedText("STR_GAME_DEFINITION_MISSING");
    m_UITextDefinition->SetText(text);
    AdaptTextUIToTextInside(*m_UITextDefinition);
}

engine::Routine CDlgDefinition::ShowDefinitionWhenFetched() {
    // Closing the dialog stops this routine; a new opening starts its own.
    while (CWikiDictionary::DefinitionPending(m_Word, m_GridLanguage))
        co_await engine::NextFrame();
    // If the wait ended without a definition, this writes the missing text in place of the dots.
    ShowDefinition();
}

float CDlgDefinition::AdaptTextUIToTextInside(engine::Text& label) {
    engine::RectTransform& rt = label.rectTransform();
    // Needs the new text already in the label. A preferred height of 300 at y = -20 gives 330,
    // raised to the minimum if that is 400.
    float height = label.preferredHeight() + rt.anchoredPosition.y + 50;
    if (height < m_MinimumUITextHeight)
        height = m_MinimumUITextHeight;
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    return height;
}

std::string CDlgDefinition::WiktionaryUrl(std::string_view Word, CGlobalVar::EDictionary GridLanguage) {
    if (GridLanguage != CGlobalVar::EDictionary::French)
        return wiktionary::EnglishArticleUrl(wiktionary::ToLowerAscii(Word));
    return wiktionary::FrenchSearchUrl(Word);
}

void CDlgDefinition::OnButtonSeeDefinitionOnWiktionary() {
    if (engine::Browser* browser = engine::GetServices().browser)
        browser->OpenUrl(WiktionaryUrl(m_Word, m_GridLanguage));
}
