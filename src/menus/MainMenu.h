#pragma once
// Moves between scenes. Lives on the scene object named "Menu"; pages and the play scene find it by that
// name. Every load waits 0.4 s (long enough for the pressed button to be seen), and a newer request
// replaces one that is still waiting, so of several quick taps only the last counts.

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Routine.h"

class MainMenu : public engine::Component {
public:
    static constexpr float kLoadDelaySeconds = 0.4f;
    // The scene object that carries the navigator.
    static constexpr std::string_view kObjectName = "Menu";

    // Loads `sceneName` after the delay.
    void LoadLevel(std::string_view sceneName);
    // Forces the grid of the next game (a replay of a previous game), then loads `sceneName` after the delay.
    void LoadLevel(std::string_view sceneName, int FileNum, int GridNum, int LngDictionary);
    // The rules in the interface language: "RulesFR" in French, else "RulesEN".
    void LoadLevelRules();

    // Whether a load is waiting.
    bool IsLoadPending() const { return m_PendingLoad != 0 && RunningRoutineCount() > 0; }

    // The navigator of the loaded scene (the "Menu" object's MainMenu), or null when either is missing.
    static MainMenu* Find();

private:
    void CancelPendingLoad();
    engine::Routine DelayedLoad(std::string sceneName);

    engine::RoutineId m_PendingLoad = 0;
};
