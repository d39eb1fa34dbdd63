/*
 * Assembles the about page: a scrolling list with two paper sheets of text and links, and below it
 * two buttons that stay in place. The widgets are created here and handed by pointer to one
 * CPageAbout component, which also receives the taps on the links and the contact button. The main
 * menu button goes through the page's navigator instead.
 */
#include "scenes/AboutScene.h"

#include <string>

#include "core/BuildSettings.h"
#include "core/CStringManager.h"
#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/CPageAbout.h"
#include "menus/MainMenu.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Page.h"
#include "scenes/kit/Sheet.h"
#include "scenes/kit/Theme.h"

namespace scenes {

namespace {

using namespace kit;

// A link under a paragraph: its address's name as the caption, on the paper of the sheet.
engine::Button* MakeLink(std::string name, engine::GameObject* sheet, std::string_view caption) {
    engine::Button* link = MakeSecondaryButton(std::move(name), sheet, "UITextLink", caption);
    // Finger-sized like every control, though it reads as a line of the sheet.
    SetHeight(link->gameObject(), theme::kTouchTarget);
    return link;
}

std::string HostOf(std::string_view url) {
    // Keeps everything after the first "://", three characters long, so a path would stay in the
    // caption. Text without a scheme comes back whole.
    const std::size_t scheme = url.find("://");
    return std::string(scheme == std::string_view::npos ? url : url.substr(scheme + 3));
}

}  // namespace

void BuildAboutScene(engine::GameObject& sceneRoot) {
    const Page page = MakePage(sceneRoot, "STR_PAGE_ABOUT_TITLE");
    // Created before the widgets, because its fields are filled and its methods bound as each one
    // is made.
    auto* about = MakeObject("PageAbout", &sceneRoot)->AddComponent<CPageAbout>();
    about->m_UITextPageTitle = page.title;

    CardList list = MakeCardList("ScrollView", page.content);
    FillRemainingHeight(list.scroll->gameObject());

    // Shared by both paragraphs, so that they read alike.
    LabelOptions reading;
    reading.role = TextRole::Small;
    reading.on = OnSurface::Paper;
    reading.paragraph = true;
    reading.alignment = engine::TextAnchor::UpperLeft;

    engine::GameObject* vorkal = MakeSheet("SheetVorkal", list.content);
    // Made with empty text; the component holds the label through this pointer.
    about->m_UITextAboutVorkal = MakeText("UITextAboutVorkal", vorkal, "", reading);
    about->m_ButtonQuorrin = MakeLink("ButtonQuorrin", vorkal, build_settings::MakerHost());
    Bind(about->m_ButtonQuorrin, about, &CPageAbout::OnURL_Quorrin);

    engine::GameObject* definitions = MakeSheet("SheetDefinitions", list.content);
    about->m_UITextAboutDefinitions = MakeText("UITextAboutDefinitions", definitions, "", reading);
    // The caption is derived from the same address function the page exposes, so the two cannot
    // drift apart.
    engine::Button* wiktionary =
        MakeLink("ButtonWiktionary", definitions, HostOf(CPageAbout::WiktionaryUrl()));
    Bind(wiktionary, about, &CPageAbout::OnURL_Wiktionary);
    engine::Button* licence = MakeLink("ButtonCreativeCommons", definitions, "CC BY-SA 3.0");
    Bind(licence, about, &CPageAbout::OnURL_CreativeCommons);
    // No licence site in the build: nothing to open.
    licence->gameObject().SetActive(!build_settings::LicenceSite().empty());

    // A child of the page's content rather than of the list's, so it does not scroll away with the
    // sheets.
    about->m_ButtonContact = MakeSecondaryButton("ButtonContact", page.content, "UITextQuestion");
    // The caption label is kept separately from its button, as its text belongs to the page
    // component.
    about->m_UITextQuestion = CaptionOf(*about->m_ButtonContact);
    Bind(about->m_ButtonContact, about, &CPageAbout::OnURL_SendContactEmail);

    engine::Button* mainMenu = MakePrimaryButton("ButtonMainMenu", page.content, "UITextMainMenu");
    about->m_UITextMainMenu = CaptionOf(*mainMenu);
    MainMenu* navigator = page.navigator;
    // The navigator pointer is captured by value, since `page` is a local that is gone by the time
    // of a tap.
    mainMenu->onClick.AddListener(*navigator, [navigator] { navigator->LoadLevel(scene_names::kMainMenu); });
}

}  // namespace scenes
