#pragma once
// The best previous games as cards, best first, on the container that lays them out (a grid layout of one
// column whose cells this component sizes). Each card shows the game's grid as it was played, its rank,
// its words and score, the settings it was played with and when, and a replay button that starts the play
// scene on that very grid, in that game's dictionary. The card of the game just played is marked when the
// page is opened straight after it.
//
// The card template builds a card with these children, found by path:
//
//   CanvasMiniGrid                   the grid (CCanvasGridUI)
//   ImageRank/TextRank               1 to 10
//   ImageWordsFound/TextTitle        ImageWordsFound/TextWordsFound
//   ImageScore/TextTitle             ImageScore/TextScore
//   TextGameLength                   minutes, minimum length, date and time
//   ButtonReplay
//   Mark                             shown on the card of the game just played

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CHighScore.h"
#include "core/SettingsKeys.h"
#include "engine/GameObject.h"

class MainMenu;

class CPreviousGamesGrid : public engine::Component {
public:
    // One slot of the top-ten table as read.
    struct PreviousGame {
        CHighScore m_Record;
        // The slot ("TopGame_" + slot) the record was read from.
        int m_Slot = -1;
        // Whether the record's text names one of the three dictionaries. A record reads any other
        // dictionary as French, which is no grid of that game.
        bool m_DictionaryKnown = false;
    };
    using PreviousGames = std::array<PreviousGame, settings::kTopGameSlots>;
    // Builds a fresh card under `parent` and returns it.
    using CardTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // Scene.
    CardTemplate m_CardTemplate;
    // Hidden once a card is shown.
    engine::GameObject* TextNoHighscoreYet = nullptr;
    MainMenu* m_MainMenu = nullptr;
    // The height of a card (the card template's); its width follows the container's.
    float m_CellHeight = 250;

    // The cards made, best first (ranks 1, 2, ...).
    std::vector<engine::GameObject*> m_Cards;

    // A slot's record read from its text.
    static PreviousGame FromText(int Slot, std::string_view RecordText);
    // The ten slots, in slot order.
    static PreviousGames ReadPreviousGames();
    // Best score first, by exchanges: for each i, every later game with a higher score is swapped into
    // place i. Games of equal score are never swapped with each other, though an exchange with a third
    // game may reorder them.
    static void SortByScore(PreviousGames& Games);
    // Three lines: "3 minutes", "4 letters and more", then the date, and " - 9:7" when the time of day is
    // known (hours and minutes, neither padded). A length that is not a whole number of minutes from 1 to 10
    // shows as "0 minute".
    static std::string GameLengthText(const CHighScore& Record);
    // Whether the game can be played again: its grid file and number are known (0 or more) and so is its
    // dictionary.
    static bool CanReplay(const PreviousGame& Game);
    // Whether the dictionary field (the third) of a record's text is 0, 1 or 2.
    static bool NamesKnownDictionary(std::string_view RecordText);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Populate();
    void FillCard(engine::GameObject& Card, const PreviousGame& Game, int Rank, bool JustPlayed);
};
