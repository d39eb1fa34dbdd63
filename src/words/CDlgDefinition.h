#pragma once
// The play scene's definition dialog: the word as its title, its full definition in a vertically
// scrolling text, a button that opens the word on Wiktionary, and a back button (bound to the game's
// OnHideDefinition). The game sets m_Word and m_GridLanguage, then shows the dialog through its state
// change, and hides it by deactivating the panel.

#include <string>
#include <string_view>

#include "core/CGlobalVar.h"
#include "engine/GameObject.h"
#include "words/WiktionaryUrl.h"

namespace engine {
class Text;
}

class CDlgDefinition : public engine::Component {
public:
    // Opens the dialog for m_Word; nothing when it is already open.
    void DlgShow();
    bool DlgIsActive() const;
    void OnButtonSeeDefinitionOnWiktionary();

    // The page that the Wiktionary button opens: the English article of the word in lower case, or the
    // French site's search for the word as it is (upper case).
    static std::string WiktionaryUrl(std::string_view Word, CGlobalVar::EDictionary GridLanguage);
    // The two sites' addresses, as the build sets them.
    static constexpr const std::string_view& kWiktionaryFR = wiktionary::kSiteFR;
    static constexpr const std::string_view& kWiktionaryEN = wiktionary::kSiteEN;

    engine::Text* m_UIWord = nullptr;
    std::string m_Word;
    CGlobalVar::EDictionary m_GridLanguage = CGlobalVar::EDictionary::French;
    // Rich text; its parent carries the vertical scroll view.
    engine::Text* m_UITextDefinition = nullptr;
    float m_MinimumUITextHeight = 0;
    engine::Text* m_UITextBtnMoreOnWiktionary = nullptr;
    engine::Text* m_UITextBtnBack = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    // The full definition of m_Word, or the missing text.
    void ShowDefinition();
    engine::Routine ShowDefinitionWhenFetched();
    float AdaptTextUIToTextInside(engine::Text& label);
    void ApplyLocalization();
};
