#pragma once
// The play screen's feedback in motion, each effect shorter than kDuration and finished at once when a new
// trace begins, so that nothing moves in the way of the next word:
//   - an accepted word makes its dice pulse, the score counts up to its new value and the word flies from
//     above the grid into its place in the found-words list;
//   - a rejected word shakes the message line, shown in the warning colour;
//   - a word found again flashes its chip in the list.
// Everything runs in Update from the frame's duration: nothing here depends on how or when frames are drawn.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/Mouse.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CanvasWordsFoundContainer;
class CSolutionPath;

class CPlayFeedback : public engine::Component, public ITraceListener {
public:
    static constexpr float kDuration = 0.28f;

    void OnTraceStarted() override;
    void OnWordAccepted(std::span<CCell* const> path) override;

    // The score label goes from `from` to `to` in steps, reaching `to` after kDuration.
    void CountScore(int from, int to);
    // The word's chip in the list is hidden while a copy of the word flies to it from the input label.
    void FlyWordToList(std::string_view word);
    // The message line shakes, in the warning colour; it keeps that colour until ShowMessageCalm.
    void ShakeMessage();
    void ShowMessageCalm();
    // The chip of the word in the list flashes in the found colour.
    void FlashWord(std::string_view word);
    // Every effect jumps to its end.
    void FinishAll();
    // Whether an effect is under way.
    bool Busy() const;

    // Scene.
    engine::Text* m_UITextScore = nullptr;
    engine::Text* m_UITextMessage = nullptr;
    engine::Text* m_UITextInput = nullptr;
    CanvasWordsFoundContainer* m_WordsFound = nullptr;
    // The flying word: a chip on the screen's canvas (made by the scene) and its label.
    engine::GameObject* m_FlyingChip = nullptr;
    engine::Text* m_FlyingWord = nullptr;
    // Optional: a found word's path shown on the play grid after time over, cleared by a new trace.
    CSolutionPath* m_BoardPath = nullptr;
    engine::Color m_MessageColor = engine::Color::White();
    engine::Color m_WarningColor = engine::Color::White();
    engine::Color m_FlashColor = engine::Color::White();

protected:
    void Awake() override;
    void Update() override;

private:
    struct Pulse {
        // Each die with the scale it had (dice re-parented onto a scaled canvas are not at scale 1).
        std::vector<std::pair<engine::GameObject*, engine::Vec3>> dice;
        float t = -1;
    };
    struct Count {
        int from = 0;
        int to = 0;
        float t = -1;
    };
    struct Fly {
        engine::Text* target = nullptr;
        engine::Color targetColor;
        engine::Vec3 from;
        float fromSize = 0;
        // The label's left and right margins inside the chip.
        float padding = 0;
        float t = -1;
    };
    struct Shake {
        float baseX = 0;
        float t = -1;
    };
    struct Flash {
        engine::Image* chip = nullptr;
        engine::Color chipColor;
        float t = -1;
    };

    void StepPulse(float dt);
    void StepCount(float dt);
    void StepFly(float dt);
    void StepShake(float dt);
    void StepFlash(float dt);
    void EndFly();

    Pulse m_Pulse;
    Count m_Count;
    Fly m_Fly;
    Shake m_Shake;
    Flash m_Flash;
};
