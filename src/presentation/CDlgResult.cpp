/*
 * Shows the results panel, whose background image and children are driven separately. The setters
 * write the score, the word count and the small grid; DlgShow makes the image transparent, hides
 * the children and starts FadeIn, which raises the alpha frame by frame and then shows the
 * children. Whether the dialog is open is read from the panel's active flag.
 */
#include "presentation/CDlgResult.h"

#include <fmt/format.h>

#include "core/LocalizedLabel.h"
#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"

void CDlgResult::Awake() {
    // The panel's own image, faded in.
    m_Image = GetComponent<engine::Image>();
    // m_Image is looked up first so that a panel without an Image fails the same test as an
    // unwired reference.
    if (!engine::AllWired({VORKAL_REQUIRE(m_Image), VORKAL_REQUIRE(m_TextScore),
                           VORKAL_REQUIRE(m_TextWordsFound), VORKAL_REQUIRE(m_UICanvasGrid),
                           VORKAL_REQUIRE(m_UITextScore), VORKAL_REQUIRE(m_UITextWordsFound),
                           VORKAL_REQUIRE(m_UITextBtnContinue), VORKAL_REQUIRE(m_UITextBtnReplay),
                           VORKAL_REQUIRE(m_UITextBtnSeeSolutions), VORKAL_REQUIRE(m_UITextBtnNewGame)}))
        SetEnabled(false);
}

void CDlgResult::Start() {
    ApplyLocalization();
    gameObject().SetActive(false);
}

void CDlgResult::ApplyLocalization() {
    SetLocalizedText(m_UITextScore, "STR_GAME_SOLUTIONS_SCORE");
    SetLocalizedText(m_UITextWordsFound, "STR_GAME_SOLUTIONS_WORDSFOUND");
    SetLocalizedText(m_UITextBtnContinue, "STR_GAME_SOLUTIONS_CONTINUE");
    SetLocalizedText(m_UITextBtnReplay, "STR_GAME_SOLUTIONS_REPLAY");
    SetLocalizedText(m_UITextBtnSeeSolutions, "STR_GAME_SOLUTIONS_SOLUTIONS");
    SetLocalizedText(m_UITextBtnNewGame, "STR_GAME_BTN_NEWGAME");
}

bool CDlgResult::DlgIsActive() const {
    return gameObject().activeSelf();
}

void CDlgResult::SetScore(int Score, int ScoreMax) {
    m_TextScore->SetText(fmt::format("{} / {}", Score, ScoreMax));
}

void CDlgResult::SetNbSolutions(int NbWordsFound, int NbWordsTotal) {
    m_TextWordsFound->SetText(fmt::format("{} / {}", NbWordsFound, NbWordsTotal));
}

void CDlgResult::SetLetters(std::string_view Letters, std::span<const CCell> Cells) {
    m_UICanvasGrid->m_Letters = std::string(Letters);
    m_UICanvasGrid->SetLettersRotationFromCells(Cells);
}

void CDlgResult::SetContentsActive(bool active) {
    engine::GameObject& panel = gameObject();
    // The panel itself is left alone, since its image has to stay visible during the fade.
    for (std::size_t i = 0; i < panel.childCount(); ++i)
        panel.child(i)->SetActive(active);
}

void CDlgResult::DlgShow() {
    if (DlgIsActive())
        return;
    // Cleared before the panel is activated, so that a later opening does not start with the
    // opaque background of the previous fade.
    m_Image->color.a = 0;
    gameObject().SetActive(true);
    SetContentsActive(false);
    StartRoutine(FadeIn());
}

engine::Routine CDlgResult::FadeIn() {
    engine::Color colour = m_Image->color;
    // The step follows the frame time, so the fade takes about half a second at any usual frame
    // rate: frames of 0.125 s add 0.25 each, and four of them reach 1. The last step may end above
    // 1, which ends the loop as well.
    while (colour.a < 1) {
        colour.a += kFadeSpeed * engine::Time::deltaTime();
        m_Image->color = colour;
        co_await engine::NextFrame();
    }
    SetContentsActive(true);
}
