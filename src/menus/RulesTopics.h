#pragma once
// What the rules pages say, one topic a page, in English and in French. The figures come from the game
// itself: the minimum word length from the settings, the points from the score table of CGrid, the game
// lengths from the settings page's range.

#include <string>
#include <vector>

#include "core/CStringManager.h"

struct RulesTopic {
    enum class Picture { None, TracedWord, ScoreTable };
    std::string title;
    // Paragraphs, in order; the picture comes after the first one.
    std::vector<std::string> paragraphs;
    Picture picture = Picture::None;
};

// The topics in the order the pages show them.
std::vector<RulesTopic> RulesTopics(CStringManager::Lng language);

// The score table's rows: the word length as the page writes it ("3", "8+") and its points.
struct ScoreRow {
    std::string letters;
    int points = 0;
};
std::vector<ScoreRow> ScoreTableRows();

// The page's title and the rules scene's own texts, by language.
struct RulesLabels {
    std::string pageTitle;
    std::string lettersHeader;
    std::string pointsHeader;
    // "Page 2 of 6" as "2 / 6".
    std::string pageCounter;
};
RulesLabels RulesLabelsFor(CStringManager::Lng language);

// The tracing picture: a board (16 letters, row by row from the top) and the dice of the word traced on
// it, as indexes into the board, in tracing order: T R A across the top, C diagonally below, E beside it.
inline constexpr const char* kRulesDemoBoard = "TRAPECNOLIMSDUGB";
inline constexpr const char* kRulesDemoWord = "TRACE";
inline constexpr int kRulesDemoPath[] = {0, 1, 2, 5, 4};
