/*
 * Fills the localized share sentence with one game's figures; an empty m_Day selects the wording
 * without a day, and the "day" value is then passed empty.
 */
#include "presentation/ResultShareText.h"

#include "core/LocalizedLabel.h"

std::string ResultShareText(const ResultShare& Result) {
    const bool day = !Result.m_Day.empty();
    return FillIn(LocalizedText(day ? "STR_GAME_SHARE_TEXT_DAY" : "STR_GAME_SHARE_TEXT"),
                  {{"code", Result.m_BoardCode},
                   {"score", std::to_string(Result.m_Score)},
                   {"scoremax", std::to_string(Result.m_ScoreMax)},
                   {"words", std::to_string(Result.m_NbWordsFound)},
                   {"total", std::to_string(Result.m_NbSolutions)},
                   {"day", Result.m_Day}});
}
