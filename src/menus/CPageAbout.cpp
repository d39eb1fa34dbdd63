/*
 * Fills the about page's texts once at start, then waits for the back key and the link buttons.
 * Each link handler builds its address as a string and hands it to Open, where an empty string
 * means that there is nothing to open. The site and mail address are copied from the build
 * settings at construction, so the hiding of a button in Start and the link behind it rest on the
 * same value. The sources paragraph is read from the resources and put into a localized text at a
 * marked place.
 */
#include "menus/CPageAbout.h"

#include <fmt/format.h>

#include "core/BuildSettings.h"
#include "core/CStringManager.h"
#include "core/SceneNames.h"
#include "engine/Input.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MainMenu.h"
#include "words/CDlgDefinition.h"

namespace {

bool IsFrench() {
    return CStringManager::Instance()->GetLanguage() == CStringManager::Lng::French;
}

// The end is cut first. A text of blanks only is emptied by that, so the second search finds
// nothing and erases nothing more.
std::string Trimmed(std::string text) {
    const auto last = text.find_last_not_of(" \t\r\n");
    text.erase(last == std::string::npos ? 0 : last + 1);
    const auto first = text.find_first_not_of(" \t\r\n");
    text.erase(0, first == std::string::npos ? text.size() : first);
    return text;
}

}  // namespace

CPageAbout::CPageAbout()
    : m_MakerSite(build_settings::MakerSite()), m_SupportMail(build_settings::SupportMail()) {}

std::string CPageAbout::SourcesPath(std::string_view language) {
    return fmt::format("about/sources_{}.txt", language);
}

// The result of the check is dropped and the page stays enabled: ApplyLocalization and Start test
// each pointer before using it, so a missing text leaves the rest of the page working.
void CPageAbout::Awake() {
    (void)engine::AllWired({VORKAL_REQUIRE(m_UITextPageTitle), VORKAL_REQUIRE(m_UITextAboutVorkal),
                            VORKAL_REQUIRE(m_UITextAboutDefinitions), VORKAL_REQUIRE(m_UITextQuestion),
                            VORKAL_REQUIRE(m_UITextMainMenu)});
}

void CPageAbout::Start() {
    ApplyLocalization();
    // No button to an address the build does not have.
    if (m_ButtonQuorrin)
        m_ButtonQuorrin->gameObject().SetActive(!m_MakerSite.empty());
    if (m_ButtonContact)
        m_ButtonContact->gameObject().SetActive(!m_SupportMail.empty());
}

void CPageAbout::Update() {
    if (!engine::Input::BackWentDown())
        return;
    // Without a MainMenu the key press is ignored and the page stays open.
    if (MainMenu* menu = MainMenu::Find())
        menu->LoadLevel(scene_names::kMainMenu);
}

void CPageAbout::ApplyLocalization() {
    CStringManager& strings = *CStringManager::Instance();
    if (m_UITextPageTitle)
        m_UITextPageTitle->SetText(strings.GetText("STR_PAGE_ABOUT_TITLE"));
    if (m_UITextAboutVorkal)
        m_UITextAboutVorkal->SetText(strings.GetText("STR_PAGE_ABOUT_VORKAL"));
    if (m_UITextAboutDefinitions) {
        std::string text = strings.GetText("STR_PAGE_ABOUT_DEFINITIONS");
        // Only the first marker is replaced, and the resource is read only when the localized text
        // contains one.
        const std::size_t place = text.find(CStringManager::kSourcesPlace);
        if (place != std::string::npos)
            text.replace(place, CStringManager::kSourcesPlace.size(), SourcesText());
        m_UITextAboutDefinitions->SetText(std::move(text));
    }
    if (m_UITextQuestion)
        m_UITextQuestion->SetText(strings.GetText("STR_PAGE_ABOUT_QUESTION"));
    if (m_UITextMainMenu)
        m_UITextMainMenu->SetText(strings.GetText("STR_PAGE_ABOUT_MAINMENU"));
}

std::string CPageAbout::SourcesText() {
    const bool french = IsFrench();
    const std::string path = SourcesPath(french ? "fr" : "en");
    engine::Resources* resources = engine::GetServices().resources;
    // A missing resources service and a failed load both end as an empty optional, so one fallback
    // below serves both.
    std::optional<std::string> text = resources ? resources->LoadText(path) : std::nullopt;
    // A file holding only blanks counts as missing, otherwise the page would show an empty
    // paragraph.
    if (text && !Trimmed(*text).empty()) {
        std::string paragraph = Trimmed(std::move(*text));
        // French puts a space before ";" and ":": a no-break one, so that neither starts a line.
        if (french) {
            for (const std::string_view mark : {" ;", " :"}) {
                // Only the space is replaced, the mark after it stays. The search can resume at
                // the same position because the no-break space no longer matches, so the loop
                // moves on to the next mark.
                for (std::size_t at = paragraph.find(mark); at != std::string::npos;
                     at = paragraph.find(mark, at))
                    paragraph.replace(at, 1, "\u00a0");
            }
        }
        return paragraph;
    }
    engine::LogWarning("About page: " + path + " is missing from the resources; its sources are not named");
    return french ? "La liste des sources des données manque dans cette version du jeu ; les textes des "
                    "licences sont dans le dossier licences de ses données."
                  : "The list of the data's sources is missing from this build of the game; the licence "
                    "texts are in the licences folder of its data.";
}

std::string CPageAbout::WiktionaryUrl() {
    return std::string(IsFrench() ? CDlgDefinition::kWiktionaryFR : CDlgDefinition::kWiktionaryEN);
}

std::string CPageAbout::CreativeCommonsUrl() {
    // The path is joined only to a site that exists: a bare path would not be empty and would get
    // past the test in Open.
    const std::string_view site = build_settings::LicenceSite();
    return site.empty() ? std::string() : std::string(site) + std::string(kLicenceDeedPath);
}

std::string CPageAbout::ContactMailUrl(std::string_view mail) {
    // An empty address must give an empty result, as "mailto:?subject=..." would pass for a usable
    // link in Open.
    if (mail.empty())
        return {};
    // The subject names the platform the game runs on, so that a question can be answered for it.
    const std::string subject = CStringManager::Instance()->GetText("STR_EMAIL_SUBJECT") + " (" +
                                std::string(build_settings::PlatformName()) + ")";
    // Only the subject is escaped; the address goes in as it is given.
    return "mailto:" + std::string(mail) + "?subject=" + MyEscapeURL(subject);
}

std::string CPageAbout::MyEscapeURL(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, in which every byte becomes three characters.
    out.reserve(url.size() * 3);
    for (const char ch : url) {
        // Where char is signed, a byte above 127 is negative and its shifted value would index
        // before the start of kHex. As unsigned, the two bytes of "é", C3 and A9, become "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (kept) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// `what` serves only the log line, which tells which link had no address. Without a browser
// service the call does nothing.
void CPageAbout::Open(const std::string& url, std::string_view what) {
    if (url.empty()) {
        engine::LogWarning(fmt::format("About page: no address for {} in this build", what));
        return;
    }
    if (engine::Browser* browser = engine::GetServices().browser)
        browser->OpenUrl(url);
}

void CPageAbout::OnURL_Wiktionary() {
    Open(WiktionaryUrl(), "Wiktionary");
}

void CPageAbout::OnURL_CreativeCommons() {
    Open(CreativeCommonsUrl(), "the licence deed");
}

void CPageAbout::OnURL_Quorrin() {
    Open(m_MakerSite, "the maker's site");
}

void CPageAbout::OnURL_SendContactEmail() {
    Open(ContactMailUrl(m_SupportMail), "the contact mail");
}
