#pragma once
// The name of every scene of the game. The game, the menus and the scene builders all load and register
// scenes through these, so a name is spelt once.

#include <string_view>

namespace scene_names {

inline constexpr std::string_view kMainMenu = "MainMenu";
// The play scene.
inline constexpr std::string_view kBoardGame = "boardgame";
inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kStatistics = "Statistics";
inline constexpr std::string_view kDictionary = "Dictionary";
inline constexpr std::string_view kAbout = "About";
inline constexpr std::string_view kRulesEN = "RulesEN";
inline constexpr std::string_view kRulesFR = "RulesFR";

}  // namespace scene_names
