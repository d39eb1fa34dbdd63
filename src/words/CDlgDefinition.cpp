#include "words/CDlgDefinition.h"

#include <fmt/format.h>

#include "core/LocalizedLabel.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "words/CWikiDictionary.h"

#if !defined(VORKAL_WIKTIONARY_FR) || !defined(VORKAL_WIKTIONARY_EN)
#error "VORKAL_WIKTIONARY_FR and VORKAL_WIKTIONARY_EN come from the build settings"
#endif

const std::string_view CDlgDefinition::kWiktionaryFR = VORKAL_WIKTIONARY_FR;
const std::string_view CDlgDefinition::kWiktionaryEN = VORKAL_WIKTIONARY_EN;

namespace {

// Percent-encodes everything but the unreserved characters, so that the word can only ever be a path
// segment of the address.
std::string EscapeUrlSegment(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                u == '-' || u == '.' || u == '_' || u == '~';
        if (unreserved)
            out += c;
        else
            out += fmt::format("%{:02X}", u);
    }
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

void CDlgDefinition::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_UIWord), VORKAL_REQUIRE(m_UITextDefinition),
                           VORKAL_REQUIRE(m_UITextBtnMoreOnWiktionary), VORKAL_REQUIRE(m_UITextBtnBack)}))
        SetEnabled(false);
}

void CDlgDefinition::Start() {
    if (m_MinimumUITextHeight < 0.1f) {
        const engine::RectTransform& rt = m_UITextDefinition->rectTransform();
        m_MinimumUITextHeight = rt.rect().height * rt.localScale.y;
    }
    ApplyLocalization();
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
    std::string text = CWikiDictionary::GetFullDefinition(m_Word, m_GridLanguage);
    if (text.empty())
        text = LocalizedText("STR_GAME_DEFINITION_MISSING");
    m_UITextDefinition->SetText(text);
    AdaptTextUIToTextInside(*m_UITextDefinition);
}

float CDlgDefinition::AdaptTextUIToTextInside(engine::Text& label) {
    engine::RectTransform& rt = label.rectTransform();
    float height = label.preferredHeight() + rt.anchoredPosition.y + 50;
    if (height < m_MinimumUITextHeight)
        height = m_MinimumUITextHeight;
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    return height;
}

std::string CDlgDefinition::WiktionaryUrl(std::string_view Word, CGlobalVar::EDictionary GridLanguage) {
    if (GridLanguage != CGlobalVar::EDictionary::French)
        return std::string(kWiktionaryEN) + "/wiki/" + EscapeUrlSegment(ToLowerAscii(Word));
    return std::string(kWiktionaryFR) + "/wiki/Sp%C3%A9cial:Recherche/" + EscapeUrlSegment(Word);
}

void CDlgDefinition::OnButtonSeeDefinitionOnWiktionary() {
    if (engine::Browser* browser = engine::GetServices().browser)
        browser->OpenUrl(WiktionaryUrl(m_Word, m_GridLanguage));
}
