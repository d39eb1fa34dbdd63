#include "menus/CPageMainMenu.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "core/CGlobalVar.h"
#include "core/LocalizedLabel.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/Input.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/BoardCode.h"
#include "game/CGrid.h"
#include "game/GridCatalogue.h"
#include "game/GridOfTheDay.h"
#include "menus/MainMenu.h"
#include "menus/SettingsChoices.h"
#include "menus/StartDictionary.h"

void CPageMainMenu::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_UITextNbWordsFound), VORKAL_REQUIRE(m_UITextPlay),
                           VORKAL_REQUIRE(m_UITextBestScores), VORKAL_REQUIRE(m_UITextHowToPlay),
                           VORKAL_REQUIRE(m_UITextDictionary), VORKAL_REQUIRE(m_UITextWordsFound),
                           VORKAL_REQUIRE(m_UITextDictionaryInForceTitle),
                           VORKAL_REQUIRE(m_UITextDictionaryInForce), VORKAL_REQUIRE(m_UITextGridOfTheDay),
                           VORKAL_REQUIRE(m_InputFieldBoardCode), VORKAL_REQUIRE(m_UITextPlayCode),
                           VORKAL_REQUIRE(m_UITextCodeMessage), VORKAL_REQUIRE(m_MainMenu)}))
        SetEnabled(false);
}

void CPageMainMenu::Start() {
    ChooseDictionaryAtStart();
    m_UITextNbWordsFound->SetText(std::to_string(settings::Read(settings::kTotalWordsFound)));
    ApplyLocalization();
}

void CPageMainMenu::ApplyLocalization() {
    SetLocalizedText(m_UITextPlay, "STR_MENU_PLAY");
    SetLocalizedText(m_UITextBestScores, "STR_MENU_BESTSCORES");
    SetLocalizedText(m_UITextHowToPlay, "STR_MENU_HOWTOPLAY");
    SetLocalizedText(m_UITextDictionary, "STR_MENU_DICTIONARY");
    SetLocalizedText(m_UITextWordsFound, "STR_MENU_WORDSFOUND");
    SetLocalizedText(m_UITextGridOfTheDay, "STR_MENU_GRIDOFTHEDAY");
    SetLocalizedText(m_InputFieldBoardCode->placeholder, "STR_MENU_CODE_PLACEHOLDER");
    SetLocalizedText(m_UITextPlayCode, "STR_MENU_CODE_PLAY");
    m_UITextCodeMessage->SetText("");
    ShowDictionaryInForce();
}

namespace {

CGlobalVar::EDictionary ToDictionary(int value) {
    return static_cast<CGlobalVar::EDictionary>(value);
}

// Why a code names no board here, in the interface language; empty when it names one.
std::string RefusalText(const board_code::Reading& reading, std::string_view typed) {
    switch (reading.refusal) {
        case board_code::Refusal::None:
            return {};
        case board_code::Refusal::Empty:
            return LocalizedText("STR_MENU_CODE_EMPTY");
        case board_code::Refusal::Malformed: {
            const int dictionary = static_cast<int>(CGlobalVar::m_Dictionary);
            return FillIn(LocalizedText("STR_MENU_CODE_MALFORMED"),
                          {{"example", board_code::Format({dictionary, 3, 117})}});
        }
        case board_code::Refusal::UnknownDictionary: {
            std::string prefixes;
            for (std::string_view prefix : board_code::kPrefixes)
                prefixes += (prefixes.empty() ? "" : ", ") + std::string(prefix);
            return FillIn(LocalizedText("STR_MENU_CODE_UNKNOWNDIC"),
                          {{"prefix", reading.prefix}, {"prefixes", prefixes}});
        }
        case board_code::Refusal::Mistyped: {
            // As typed, so that the player compares it with the one given.
            std::string shown;
            for (char c : typed)
                shown += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::size_t first = shown.find_first_not_of(' ');
            const std::size_t last = shown.find_last_not_of(' ');
            return FillIn(
                LocalizedText("STR_MENU_CODE_MISTYPED"),
                {{"code", first == std::string::npos ? shown : shown.substr(first, last - first + 1)}});
        }
    }
    return {};
}

}  // namespace

void CPageMainMenu::OnButtonPlayCode() {
    const std::string typed = m_InputFieldBoardCode->text();
    const board_code::Reading reading = board_code::Parse(typed);
    std::string refusal = RefusalText(reading, typed);
    const board_code::Board& board = reading.board;
    if (refusal.empty()) {
        // The check digit is right; whether this device's data holds the board is another matter.
        const CGlobalVar::EDictionary dictionary = ToDictionary(board.dictionary);
        const std::optional<int> grids = GridCatalogue::CountGridsInFile(dictionary, board.file);
        const std::string path = CGrid::GridFilePath(dictionary, board.file);
        engine::Resources* resources = engine::GetServices().resources;
        if (!grids && resources && resources->Pending(path)) {
            if (m_WaitForGridFile == 0)
                m_WaitForGridFile = StartRoutine(PlayCodeWhenFetched(path));
            return;
        }
        if (!grids || board.grid >= *grids)
            refusal = FillIn(LocalizedText("STR_MENU_CODE_NOTFOUND"), {{"code", board_code::Format(board)}});
    }
    if (!refusal.empty()) {
        engine::LogInfo("Board code refused: \"" + typed + "\": " + refusal);
        m_UITextCodeMessage->SetText(refusal);
        return;
    }
    m_UITextCodeMessage->SetText("");
    engine::LogInfo("Board code " + board_code::Format(board));
    // Today's grid of the day, typed from a friend's message, is played as the grid of the day.
    const std::optional<int> today = grid_of_the_day::Today();
    CGlobalVar* global = CGlobalVar::Instance();
    if (today && global && grid_of_the_day::BoardOfDay(ToDictionary(board.dictionary), *today) == board)
        global->SetGridOfTheDay(*today, board.dictionary, board.file, board.grid);
    m_MainMenu->LoadLevel(scene_names::kBoardGame, board.file, board.grid, board.dictionary);
}

engine::Routine CPageMainMenu::PlayCodeWhenFetched(std::string path) {
    while (engine::Resources* resources = engine::GetServices().resources) {
        if (!resources->Pending(path))
            break;
        co_await engine::NextFrame();
    }
    m_WaitForGridFile = 0;
    OnButtonPlayCode();
}

void CPageMainMenu::OnButtonGridOfTheDay() {
    const std::optional<int> today = grid_of_the_day::Today();
    const std::optional<board_code::Board> board =
        today ? grid_of_the_day::BoardOfDay(CGlobalVar::m_Dictionary, *today) : std::nullopt;
    if (!board) {
        if (!today)
            engine::LogWarning("The clock gives no valid date: no grid of the day");
        m_UITextCodeMessage->SetText(LocalizedText("STR_MENU_NOGRID"));
        return;
    }
    m_UITextCodeMessage->SetText("");
    engine::LogInfo("Grid of the day " + board_code::Format(*board));
    if (CGlobalVar* global = CGlobalVar::Instance())
        global->SetGridOfTheDay(*today, board->dictionary, board->file, board->grid);
    m_MainMenu->LoadLevel(scene_names::kBoardGame, board->file, board->grid, board->dictionary);
}

void CPageMainMenu::ShowDictionaryInForce() {
    SetLocalizedText(m_UITextDictionaryInForceTitle, "STR_PAGE_SETTINGS_DICTIONARY");
    SetLocalizedText(m_UITextDictionaryInForce, settings_choices::DictionaryTextId(CGlobalVar::m_Dictionary));
}

void CPageMainMenu::Update() {
    if (!engine::Input::BackWentDown())
        return;
    // The app keeps running as it is; on the desktop the window is minimized.
    if (engine::Activity* activity = engine::GetServices().activity)
        activity->MoveTaskToBack();
}

#ifndef NDEBUG
void CPageMainMenu::OnButtonDebugResetSettings() {
    settings::EraseAll();
    // The dictionary is chosen afresh, from the device, the next time the menu opens.
    m_UITextNbWordsFound->SetText(std::to_string(settings::Read(settings::kTotalWordsFound)));
}
#endif
