#pragma once
// The about page: who makes the game, where its words and definitions come from (the data builder's own
// record of its sources, read from the resources), and four links: Wiktionary in the interface language,
// the licence deed of the definitions, the maker's site and a contact mail. A link whose address the
// build leaves empty has its button hidden. The back key returns to the main menu.

#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CPageAbout : public engine::Component {
public:
    engine::Text* m_UITextPageTitle = nullptr;
    engine::Text* m_UITextAboutVorkal = nullptr;
    engine::Text* m_UITextAboutDefinitions = nullptr;
    engine::Text* m_UITextQuestion = nullptr;
    engine::Text* m_UITextMainMenu = nullptr;
    // The link buttons, hidden when their address is empty (optional).
    engine::Button* m_ButtonQuorrin = nullptr;
    engine::Button* m_ButtonContact = nullptr;
    // The maker's site and support address, from the build settings ("" when the build has none).
    std::string m_MakerSite;
    std::string m_SupportMail;

    // The licence deed's path on the Creative Commons site: the French-language deed of CC BY-SA 3.0.
    static constexpr std::string_view kLicenceDeedPath = "/licenses/by-sa/3.0/deed.fr";
    // The data's sources paragraph, by interface language ("en" or "fr").
    static std::string SourcesPath(std::string_view language);

    void ApplyLocalization();
    void OnURL_Wiktionary();
    void OnURL_CreativeCommons();
    void OnURL_Quorrin();
    void OnURL_SendContactEmail();

    CPageAbout();

    // The addresses the buttons open ("" when the build has none).
    static std::string WiktionaryUrl();
    static std::string CreativeCommonsUrl();
    // "mailto:" the address, with the subject in the interface language naming the platform.
    static std::string ContactMailUrl(std::string_view address);
    // Escaped for a URL query: UTF-8 bytes, letters, digits and "-_.~" kept, everything else (a space too)
    // written as "%" and two hex digits, so that a space arrives as "%20".
    static std::string MyEscapeURL(std::string_view url);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The sources paragraph in the interface language, or a short line saying it is missing.
    static std::string SourcesText();
    static void Open(const std::string& url, std::string_view what);
};
