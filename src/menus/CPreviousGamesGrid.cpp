/*
 * Turns the stored top games into cards, once, when the component starts. The slots are read into
 * a local array, sorted by score and walked in that order; each game with a score above zero gets
 * a card, which is then filled from its record. Every game keeps the number of the slot it came
 * from through the sort, because the mark for the game just played is matched by slot and not by
 * rank. After that the component only keeps the card width in step with its container.
 */
#include "menus/CPreviousGamesGrid.h"

#include <charconv>
#include <utility>

#include "core/CGlobalVar.h"
#include "core/LocalizedLabel.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "menus/MainMenu.h"

namespace {

// Dictionaries are numbered from 0, so the valid numbers are 0, 1 and 2.
constexpr int kDictionaryCount = 3;
// The cards are this much narrower than their container.
constexpr float kCellWidthMargin = 20;

// The label at `path` of a card; a card template without it is logged.
engine::Text* LabelAt(engine::GameObject& card, std::string_view path) {
    engine::GameObject* object = card.Find(path);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!label)
        engine::LogError("Previous game card: no label " + std::string(path));
    return label;
}

// A null label is skipped, so a card lacking one label still gets its other texts.
void SetText(engine::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}  // namespace

CPreviousGamesGrid::PreviousGame CPreviousGamesGrid::FromText(int Slot, std::string_view RecordText) {
    PreviousGame game;
    game.m_Record.Set(RecordText);
    game.m_Slot = Slot;
    // Checked on the raw text, because the parsed record no longer tells an unknown dictionary
    // from French.
    game.m_DictionaryKnown = NamesKnownDictionary(RecordText);
    return game;
}

CPreviousGamesGrid::PreviousGames CPreviousGamesGrid::ReadPreviousGames() {
    PreviousGames games;
    for (int slot = 0; slot < settings::kTopGameSlots; ++slot)
        games[static_cast<std::size_t>(slot)] = FromText(slot, settings::ReadTopGame(slot));
    return games;
}

void CPreviousGamesGrid::SortByScore(PreviousGames& Games) {
    // Scores 5, 9, 7 become 9, 5, 7 in the first pass and 9, 7, 5 in the second. Whole entries are
    // swapped, so slot and dictionary flag travel with the record.
    for (std::size_t i = 0; i + 1 < Games.size(); ++i) {
        for (std::size_t j = i + 1; j < Games.size(); ++j) {
            if (Games[i].m_Record.m_Score < Games[j].m_Record.m_Score)
                std::swap(Games[i], Games[j]);
        }
    }
}

std::string CPreviousGamesGrid::GameLengthText(const CHighScore& Record) {
    const int length = Record.m_GameLength;
    // The length is in seconds: 180 gives 3, while 90 (not a whole minute) and 660 (above the
    // limit) both give 0. Zero then takes the singular caption, as 1 does.
    const int minutes = length >= 60 && length <= 600 && length % 60 == 0 ? length / 60 : 0;
    std::string text = std::to_string(minutes) + " ";
    text += LocalizedText(minutes >= 2 ? "STR_PAGE_STATS_MINUTES" : "STR_PAGE_STATS_MINUTE");
    text += "\n" + std::to_string(Record.m_WordLengthMin) + " " + LocalizedText("STR_PAGE_STATS_LETTERS");
    text += "\n" + Record.m_Date;
    // The time counts seconds since midnight: 32820 gives 9 hours and 420 seconds over, hence 7
    // minutes. Zero stands for an unknown time and leaves the date alone on its line.
    if (Record.m_Time > 0)
        text +=
            " - " + std::to_string(Record.m_Time / 3600) + ":" + std::to_string(Record.m_Time % 3600 / 60);
    return text;
}

bool CPreviousGamesGrid::NamesKnownDictionary(std::string_view RecordText) {
    const std::size_t first = RecordText.find(';');
    // With no first separator the search stops there, and the test below rejects the text.
    const std::size_t second = first == std::string_view::npos ? first : RecordText.find(';', first + 1);
    if (second == std::string_view::npos)
        return false;
    const std::size_t start = second + 1;
    // The field may be the last one: without a third separator it runs to the end of the text.
    const std::size_t end = RecordText.find(';', start);
    const std::string_view field =
        RecordText.substr(start, end == std::string_view::npos ? end : end - start);
    int value = -1;
    const auto [last, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be a number. In "12;3;2;40" the field is "2" and passes; "2x" stops
    // before its end, an empty field is an error, and "3" is out of range.
    return error == std::errc() && last == field.data() + field.size() && value >= 0 &&
           value < kDictionaryCount;
}

bool CPreviousGamesGrid::CanReplay(const PreviousGame& Game) {
    const CHighScore& record = Game.m_Record;
    return record.m_GridFile >= 0 && record.m_GridNum >= 0 && record.m_Language >= 0 &&
           Game.m_DictionaryKnown;
}

void CPreviousGamesGrid::Awake() {
    // The template, the empty-page text and the navigator are used later without a null test, so
    // all three must be set.
    if (!engine::AllWired(
            {VORKAL_REQUIRE(m_CardTemplate), VORKAL_REQUIRE(TextNoHighscoreYet), VORKAL_REQUIRE(m_MainMenu)}))
        SetEnabled(false);
}

void CPreviousGamesGrid::Start() {
    Populate();
}

void CPreviousGamesGrid::Update() {
    // Done every frame so that the cards follow a container that changes width: 600 wide gives
    // cells of 580.
    if (auto* layout = GetComponent<engine::GridLayoutGroup>())
        layout->cellSize = {rectTransform().rect().width - kCellWidthMargin, m_CellHeight};
}

void CPreviousGamesGrid::Populate() {
    PreviousGames games = ReadPreviousGames();
    SortByScore(games);
    CGlobalVar* global = CGlobalVar::Instance();
    // Taken once, before the loop, and compared with each game. Slots start at 0, so -1 marks no
    // card.
    const int justPlayed = global ? global->TakeJustPlayedSlot() : -1;

    for (const PreviousGame& game : games) {
        // Free and unreadable slots hold no game, wherever the sort left them.
        if (game.m_Record.m_Score <= 0)
            continue;
        engine::GameObject* card = engine::Instantiate(m_CardTemplate, &gameObject());
        if (!card) {
            engine::LogError("Previous game card template built nothing");
            return;
        }
        // Ranks count the cards made, not the array positions, so skipped slots leave no gap in
        // the numbering.
        const int rank = static_cast<int>(m_Cards.size()) + 1;
        card->SetName("PreviousGame_" + std::to_string(rank));
        m_Cards.push_back(card);
        FillCard(*card, game, rank, game.m_Slot == justPlayed);
    }
    if (!m_Cards.empty())
        TextNoHighscoreYet->SetActive(false);
}

void CPreviousGamesGrid::FillCard(engine::GameObject& Card, const PreviousGame& Game, int Rank,
                                  bool JustPlayed) {
    const CHighScore& record = Game.m_Record;

    engine::GameObject* gridObject = Card.Find("CanvasMiniGrid");
    if (auto* grid = gridObject ? gridObject->GetComponent<CCanvasGridUI>() : nullptr) {
        grid->m_Letters = record.m_Letters;
        // The grid woke turned by the current setting: it shows the game as it was played instead, upright
        // letters upright, turned ones turned (with the underlined letters that tell M from W).
        grid->m_RotateDices = record.m_LettersOrientation > 0;
        if (grid->m_RotateDices)
            grid->RandomLettersOrientation();
        else
            grid->m_LettersAngles.fill(0);
    } else {
        engine::LogError("Previous game card: no CanvasMiniGrid");
    }

    SetText(LabelAt(Card, "ImageRank/TextRank"), std::to_string(Rank));
    SetText(LabelAt(Card, "ImageWordsFound/TextWordsFound"), std::to_string(record.m_NbWordsFound));
    SetText(LabelAt(Card, "ImageScore/TextScore"), std::to_string(record.m_Score));
    SetText(LabelAt(Card, "TextGameLength"), GameLengthText(record));
    SetLocalizedText(LabelAt(Card, "ImageWordsFound/TextTitle"), "STR_PAGE_STATS_WORDSFOUND");
    SetLocalizedText(LabelAt(Card, "ImageScore/TextTitle"), "STR_PAGE_STATS_SCORE");

    if (engine::GameObject* mark = Card.Find("Mark"))
        mark->SetActive(JustPlayed);

    engine::GameObject* replayObject = Card.Find("ButtonReplay");
    auto* replay = replayObject ? replayObject->GetComponent<engine::Button>() : nullptr;
    if (!replay) {
        engine::LogError("Previous game card: no ButtonReplay");
        return;
    }
    // The card still shows its result when the game cannot be replayed; only the button goes.
    if (!CanReplay(Game)) {
        replayObject->SetActive(false);
        return;
    }
    MainMenu* menu = m_MainMenu;
    // Copied out because the record lives in a local array of Populate, which is gone by the time
    // the button is clicked. The listener must not hold a reference to it.
    const int file = record.m_GridFile, grid = record.m_GridNum, language = record.m_Language;
    replay->onClick.AddListener(*this, [menu, file, grid, language] {
        menu->LoadLevel(scene_names::kBoardGame, file, grid, language);
    });
}
