/*
 * Runs five short effects side by side, each a small state with its own clock `t`, which is
 * negative while the effect is idle. A start method ends any earlier run of its effect, saves what
 * must be put back and sets the clock to 0; the shake alone restarts without ending first. Update
 * then advances the running clocks, and each Step method writes the value for that moment until
 * kDuration is reached, when it writes the resting value and goes idle. Ending an effect early
 * takes the same path, mostly by stepping it with more time than it can last.
 */
#include "presentation/CPlayFeedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CCell.h"
#include "presentation/CSolutionPath.h"
#include "presentation/CanvasWordsFoundContainer.h"

namespace {

// At mid pulse the sine is 1, so a die peaks at 1.1 times its own scale.
constexpr float kPulseScale = 0.1f;
constexpr float kShakeAmplitude = 22;
constexpr float kShakeWaves = 3;

// Zero counts as running: a start method sets 0 and the next Update takes the first step.
bool Running(float t) {
    return t >= 0;
}

// 0 to 1 over the effect, slowing down at the end.
float EaseOut(float t) {
    // Clamped, so a late step cannot overshoot. At 0.14 s of 0.28, u is 0.5 and the result is 1 -
    // 0.25 = 0.75.
    const float u = std::clamp(t / CPlayFeedback::kDuration, 0.0f, 1.0f);
    return 1 - (1 - u) * (1 - u);
}

engine::Vec3 CentreOf(const engine::RectTransform& t) {
    const auto corners = t.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// Null when the list is missing, the word is not in it, or its button has not been made yet, so
// callers may use m_Button unchecked. The pointer is for use at once: sorting moves the contents
// of the slots.
CWordFound* EntryOf(CanvasWordsFoundContainer* list, std::string_view word) {
    if (!list)
        return nullptr;
    for (int i = 0; i < list->m_NbWordsFound; ++i) {
        CWordFound& entry = list->m_WordsFound[static_cast<std::size_t>(i)];
        if (entry.m_Word == word && entry.m_Button)
            return &entry;
    }
    return nullptr;
}

}  // namespace

// m_BoardPath is left out of the required references because it is optional.
void CPlayFeedback::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_UITextScore), VORKAL_REQUIRE(m_UITextMessage),
                           VORKAL_REQUIRE(m_UITextInput), VORKAL_REQUIRE(m_WordsFound),
                           VORKAL_REQUIRE(m_FlyingChip), VORKAL_REQUIRE(m_FlyingWord)}))
        SetEnabled(false);
    else
        m_FlyingChip->SetActive(false);
}

bool CPlayFeedback::Busy() const {
    return Running(m_Pulse.t) || Running(m_Count.t) || Running(m_Fly.t) || Running(m_Shake.t) ||
           Running(m_Flash.t);
}

void CPlayFeedback::Update() {
    const float dt = engine::Time::deltaTime();
    StepPulse(dt);
    StepCount(dt);
    StepFly(dt);
    StepShake(dt);
    StepFlash(dt);
}

void CPlayFeedback::FinishAll() {
    // Longer than any effect has left, so one step ends each running one; idle ones return before
    // touching anything.
    constexpr float kPastTheEnd = 2 * kDuration;
    StepPulse(kPastTheEnd);
    StepCount(kPastTheEnd);
    StepFly(kPastTheEnd);
    StepShake(kPastTheEnd);
    StepFlash(kPastTheEnd);
}

void CPlayFeedback::OnTraceStarted() {
    FinishAll();
    if (m_BoardPath)
        m_BoardPath->Clear();
}

void CPlayFeedback::OnWordAccepted(std::span<CCell* const> path) {
    // The earlier pulse must end before scales are read. A die caught at 1.1 would otherwise take
    // that as its base, peak at 1.21 and stay enlarged afterwards.
    StepPulse(2 * kDuration);
    m_Pulse.dice.clear();
    for (const CCell* cell : path) {
        if (cell && cell->m_Die)
            m_Pulse.dice.emplace_back(cell->m_Die, cell->m_Die->rectTransform().localScale);
    }
    m_Pulse.t = 0;
}

void CPlayFeedback::StepPulse(float dt) {
    if (!Running(m_Pulse.t))
        return;
    m_Pulse.t += dt;
    const bool done = m_Pulse.t >= kDuration;
    // Exactly 1 at the end, not a sine close to 0, so the dice get back precisely the scale they
    // had.
    const float scale =
        done ? 1 : 1 + kPulseScale * std::sin(std::numbers::pi_v<float> * m_Pulse.t / kDuration);
    for (const auto& [die, base] : m_Pulse.dice)
        die->rectTransform().localScale = {base.x * scale, base.y * scale, base.z};
    if (done) {
        m_Pulse.dice.clear();
        m_Pulse.t = -1;
    }
}

// A count still running first jumps to its own final score. With equal scores nothing starts and
// the label is left alone.
void CPlayFeedback::CountScore(int from, int to) {
    StepCount(2 * kDuration);
    if (!m_UITextScore || from == to)
        return;
    m_Count = {from, to, 0};
}

void CPlayFeedback::StepCount(float dt) {
    if (!Running(m_Count.t))
        return;
    m_Count.t += dt;
    const bool done = m_Count.t >= kDuration;
    // Rounded up, so that the first frame already shows a change and the last the final score.
    const float share = done ? 1 : m_Count.t / kDuration;
    // From 10 to 15 at half time: 10 + ceil(2.5) = 13. The min below stops rounding from passing
    // `to`; for a falling score it shows `to` from the first step.
    const int shown =
        m_Count.from + static_cast<int>(std::ceil(static_cast<float>(m_Count.to - m_Count.from) * share));
    m_UITextScore->SetText(std::to_string(std::min(shown, m_Count.to)));
    if (done)
        m_Count.t = -1;
}

void CPlayFeedback::FlyWordToList(std::string_view word) {
    // Gives the earlier target its colour back. Without this, flying the same word again would
    // save the transparent colour as the one to restore.
    EndFly();
    CWordFound* entry = EntryOf(m_WordsFound, word);
    if (!entry || !m_FlyingChip || !m_FlyingWord || !m_UITextInput)
        return;
    engine::Text* target = entry->m_Button->GetComponentInChildren<engine::Text>(true);
    if (!target)
        return;
    m_Fly.target = target;
    // Saved before the alpha goes to 0; EndFly relies on it to make the label visible again.
    m_Fly.targetColor = target->color;
    engine::Color hidden = target->color;
    hidden.a = 0;
    target->color = hidden;
    m_Fly.from = CentreOf(m_UITextInput->rectTransform());
    m_Fly.fromSize = m_UITextInput->fontSize;
    // Half of what the text leaves free in the chip: a 120 wide button with 90 wide text gives 15
    // on each side. Never negative, even when the text is wider than the button.
    m_Fly.padding =
        std::max(0.0f, entry->m_Button->rectTransform().width() - target->preferredWidth()) * 0.5f;
    m_FlyingWord->SetText(word);
    m_FlyingWord->color = m_Fly.targetColor;
    m_FlyingChip->SetActive(true);
    m_Fly.t = 0;
    // A step of no time puts the chip at the input label, in that label's font size, before it can
    // be seen where the last flight ended.
    StepFly(0);
}

void CPlayFeedback::StepFly(float dt) {
    if (!Running(m_Fly.t))
        return;
    m_Fly.t += dt;
    if (m_Fly.t >= kDuration || !m_Fly.target) {
        EndFly();
        return;
    }
    const float u = EaseOut(m_Fly.t);
    // Aimed at the chip's label as it lies now: the list may scroll while the word flies.
    const engine::Vec3 to = CentreOf(m_Fly.target->gameObject().rectTransform().parent()
                                         ? *m_Fly.target->gameObject().rectTransform().parent()
                                         : m_Fly.target->rectTransform());
    m_FlyingChip->rectTransform().SetPosition(m_Fly.from + (to - m_Fly.from) * u);
    m_FlyingWord->fontSize = m_Fly.fromSize + (m_Fly.target->fontSize - m_Fly.fromSize) * u;
    // Measured after the font size is set, because the text's width depends on it; the margins
    // stay constant while the word changes size.
    m_FlyingChip->rectTransform().SetSizeWithCurrentAnchors(
        engine::RectTransform::Axis::Horizontal, m_FlyingWord->preferredWidth() + 2 * m_Fly.padding);
}

void CPlayFeedback::EndFly() {
    if (!Running(m_Fly.t))
        return;
    if (m_Fly.target)
        m_Fly.target->color = m_Fly.targetColor;
    if (m_FlyingChip)
        m_FlyingChip->SetActive(false);
    // The default state has t = -1, so this also marks the flight as idle.
    m_Fly = {};
}

void CPlayFeedback::ShakeMessage() {
    if (!m_UITextMessage)
        return;
    // The resting x is read only when no shake is running. Read in mid shake it would include the
    // offset, and the line would drift with each rejected word.
    if (!Running(m_Shake.t))
        m_Shake.baseX = m_UITextMessage->rectTransform().anchoredPosition.x;
    m_Shake.t = 0;
    m_UITextMessage->color = m_WarningColor;
}

void CPlayFeedback::ShowMessageCalm() {
    // Only puts the line back in place; the colour is not part of the shake and is set separately.
    StepShake(2 * kDuration);
    if (m_UITextMessage)
        m_UITextMessage->color = m_MessageColor;
}

void CPlayFeedback::StepShake(float dt) {
    if (!Running(m_Shake.t))
        return;
    m_Shake.t += dt;
    // The label needs no check here: the clock only starts in ShakeMessage, which returns when
    // there is none.
    engine::RectTransform& t = m_UITextMessage->rectTransform();
    if (m_Shake.t >= kDuration) {
        t.anchoredPosition.x = m_Shake.baseX;
        m_Shake.t = -1;
        return;
    }
    const float u = m_Shake.t / kDuration;
    // Three swings that fade out: at u = 1/12 the sine is 1 and the offset 22 x 11/12, about 20;
    // at u = 0.5 the line passes through its resting place.
    t.anchoredPosition.x =
        m_Shake.baseX + kShakeAmplitude * (1 - u) * std::sin(2 * std::numbers::pi_v<float> * kShakeWaves * u);
}

void CPlayFeedback::FlashWord(std::string_view word) {
    // Ends the earlier flash first, so that the colour saved below is the chip's own and not a
    // half-faded flash colour, even for the same word twice.
    StepFlash(2 * kDuration);
    CWordFound* entry = EntryOf(m_WordsFound, word);
    auto* chip = entry ? entry->m_Button->GetComponent<engine::Image>() : nullptr;
    if (!chip)
        return;
    m_Flash = {chip, chip->color, 0};
    chip->color = m_FlashColor;
}

void CPlayFeedback::StepFlash(float dt) {
    if (!Running(m_Flash.t))
        return;
    m_Flash.t += dt;
    if (m_Flash.t >= kDuration) {
        m_Flash.chip->color = m_Flash.chipColor;
        m_Flash = {};
        return;
    }
    // Fades from the flash colour back to the chip's own, alpha included; at half time it is
    // already three quarters of the way.
    const float u = EaseOut(m_Flash.t);
    const engine::Color a = m_FlashColor;
    const engine::Color b = m_Flash.chipColor;
    m_Flash.chip->color = {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u,
                           a.a + (b.a - a.a) * u};
}
