#include "scenes/BoardGameScene.h"

#include "core/LocalizedLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/CAudioController.h"
#include "game/CCanvasGridUI.h"
#include "game/Game.h"
#include "game/Mouse.h"
#include "menus/MainMenu.h"
#include "presentation/CDlgPause.h"
#include "presentation/CDlgResult.h"
#include "presentation/CDlgShowSolutions.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Theme.h"
#include "words/CDlgDefinition.h"

namespace scenes {

namespace {

using engine::Vec2;

namespace theme = kit::theme;
using kit::MakeGrid;
using kit::MakeWordList;

const LabelStyle kButtonCaption{theme::kTextButton, theme::kOnPrimary, engine::TextAnchor::MiddleCenter};
const LabelStyle kCaption{theme::kTextCaption, theme::kMutedText, engine::TextAnchor::MiddleCenter};
const LabelStyle kFigure{theme::kTextFigure, theme::kOnBackground, engine::TextAnchor::MiddleCenter};

struct PlayScreen {
    engine::Button* pause = nullptr;
    engine::Button* showSolutions = nullptr;
    engine::Button* debugStop = nullptr;
    engine::Button* definition = nullptr;
    engine::Button* touchToStart = nullptr;
};

PlayScreen BuildPlayScreen(engine::GameObject* canvas, Game& game) {
    PlayScreen screen;
    MakeImage("Background", canvas, At({540, 960}, {1080, 1920}), theme::kBackground)->raycastTarget = false;

    // Top bar: pause on the left, the countdown (or, while continuing, the solutions button) in the middle,
    // the score on the right.
    screen.pause = MakeButton("UIButtonPause", canvas, At({110, 1830}, {160, theme::kTouchTarget}),
                              theme::kPrimary, "UITextPause", kButtonCaption, "II");
    game.m_UIButtonPause = &screen.pause->gameObject();
    game.m_UITextCountdown = MakeLabel("UITextCountdown", canvas, At({540, 1830}, {400, 130}),
                                       {theme::kTextDisplay, theme::kOnBackground});
    screen.showSolutions = MakeButton(
        "UIButtonShowSolutions", canvas, At({540, 1830}, {440, theme::kTouchTarget}), theme::kAccent,
        "UITextShowSolutions", kButtonCaption, LocalizedText("STR_GAME_SOLUTIONS_SOLUTIONS"));
    game.m_UIButtonShowSolutions = &screen.showSolutions->gameObject();
    engine::Image* scoreBack =
        MakeImage("ImageScore", canvas, At({950, 1830}, {220, 130}), theme::kSecondary);
    game.m_UITextScore =
        MakeCaption("UITextScore", &scoreBack->gameObject(), {theme::kTextFigure, theme::kOnSecondary}, "0");
#ifndef NDEBUG
    // Leaves one second of play; for trying the end of a game quickly.
    screen.debugStop =
        MakeButton("ButtonDebugStop", canvas, At({255, 1830}, {theme::kTouchTarget, theme::kTouchTarget}),
                   theme::kSecondary, "UITextDebugStop", {theme::kTextSmall, theme::kOnSecondary}, "1 s");
#endif

    game.m_UITextMessage = MakeLabel("UITextMessage", canvas, At({540, 1700}, {1000, 80}),
                                     {theme::kTextBody, theme::kMutedText});
    // The short definition; tapping it opens the full definition of the last accepted word.
    game.m_UITextDefinition =
        MakeLabel("UITextDefinition", canvas, At({540, 1575}, {1000, 150}),
                  {theme::kTextSmall, theme::kMutedText, engine::TextAnchor::UpperCenter});
    game.m_UITextDefinition->raycastTarget = true;
    screen.definition = game.m_UITextDefinition->gameObject().AddComponent<engine::Button>();
    screen.definition->targetGraphic = game.m_UITextDefinition;
    game.m_UITextInput =
        MakeLabel("UITextInput", canvas, At({540, 1450}, {1000, 90}), {theme::kTextTitle, theme::kSelected});

    game.m_GridCanvasUI = MakeGrid("GridCanvasUI", canvas, At({540, 900}, {1000, 1000}));

    game.m_WordsFound = MakeWordList("ScrollViewWordsFound", canvas, At({540, 215}, {1040, 300}));
    game.m_WordsFound->m_Game = &game;

    // The touch-to-start text sits on a band over the hidden dice; the screen-wide button above it takes
    // the first touch anywhere.
    engine::Image* band = MakeImage("UITextTouchOnStart", canvas, At({540, 900}, {1080, 220}), theme::kScrim);
    game.m_UITextTouchOnStart = &band->gameObject();
    game.m_UITextTouchOnStartText =
        MakeCaption("UITextTouchOnStartText", &band->gameObject(), {theme::kTextTitle, theme::kOnSurface});
    screen.touchToStart =
        MakeButton("UIButtonTouchOnStart", canvas, At({540, 960}, {1080, 1920}), engine::Color::Clear());
    game.m_UIButtonTouchOnStart = &screen.touchToStart->gameObject();
    // The pause button stays over the screen-wide button, so that a tap on it never starts the game: while
    // the board waits it does nothing (there is nothing to pause yet).
    screen.pause->gameObject().SetAsLastSibling();
    return screen;
}

void BuildResultDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgResult", canvas, theme::kScrim);
    game.m_DlgResult = panel;
    auto* dlg = panel->AddComponent<CDlgResult>();
    dlg->m_UITextScore = MakeLabel("UITextScore", panel, At({540, 1650}, {600, 80}), kCaption);
    dlg->m_TextScore = MakeLabel("TextScore", panel, At({540, 1555}, {600, 110}), kFigure);
    dlg->m_UITextWordsFound = MakeLabel("UITextWordsFound", panel, At({540, 1440}, {600, 80}), kCaption);
    dlg->m_TextWordsFound = MakeLabel("TextWordsFound", panel, At({540, 1345}, {600, 110}), kFigure);
    dlg->m_UICanvasGrid = MakeGrid("CanvasMiniGrid", panel, At({540, 980}, {560, 560}));

    const Vec2 buttonSize{theme::kButtonWidth, theme::kButtonHeight};
    auto* next = MakeButton("ButtonContinue", panel, At({540, 600}, buttonSize), theme::kPrimary,
                            "UITextBtnContinue", kButtonCaption);
    auto* replay = MakeButton("ButtonReplay", panel, At({540, 465}, buttonSize), theme::kPrimary,
                              "UITextBtnReplay", kButtonCaption);
    auto* solutions = MakeButton("ButtonSeeSolutions", panel, At({540, 330}, buttonSize), theme::kPrimary,
                                 "UITextBtnSeeSolutions", kButtonCaption);
    auto* newGame = MakeButton("ButtonNewGame", panel, At({540, 195}, buttonSize), theme::kPrimary,
                               "UITextBtnNewGame", kButtonCaption);
    auto* home = MakeButton("ButtonHome", panel, At({540, 1810}, {520, theme::kTouchTarget}),
                            theme::kSecondary, "UITextBtnHome", {theme::kTextCaption, theme::kOnSecondary},
                            LocalizedText("STR_PAGE_ABOUT_MAINMENU"));
    dlg->m_UITextBtnContinue = CaptionOf(*next);
    dlg->m_UITextBtnReplay = CaptionOf(*replay);
    dlg->m_UITextBtnSeeSolutions = CaptionOf(*solutions);
    dlg->m_UITextBtnNewGame = CaptionOf(*newGame);
    Bind(next, &game, &Game::OnContinueAfterTimeOver);
    Bind(replay, &game, &Game::OnButtonReplay);
    Bind(solutions, &game, &Game::OnShowSolutions);
    Bind(newGame, &game, &Game::OnNewGame);
    Bind(home, &game, &Game::OnButtonHome);
}

void BuildPauseDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgPause", canvas, theme::kScrim);
    game.m_DlgPause = panel;
    auto* dlg = panel->AddComponent<CDlgPause>();
    dlg->m_Game = &game;
    dlg->m_UITextTitle = MakeLabel("UITextTitle", panel, At({540, 1680}, {900, 120}),
                                   {theme::kTextDisplay, theme::kOnBackground});
    dlg->m_UITextRemainingTimeTitle =
        MakeLabel("UITextRemainingTimeTitle", panel, At({540, 1490}, {800, 80}), kCaption);
    dlg->m_UITextRemainingTime = MakeLabel("UITextRemainingTime", panel, At({540, 1380}, {600, 130}),
                                           {theme::kTextHero, theme::kOnBackground});
    dlg->m_UITextDebugGrid = MakeLabel("UITextDebugGrid", panel, At({540, 1260}, {600, 60}),
                                       {theme::kTextTiny, theme::kMutedText});

    const Vec2 buttonSize{theme::kButtonWidth, theme::kButtonHeight};
    auto* resume = MakeButton("ButtonContinue", panel, At({540, 1010}, buttonSize), theme::kPrimary,
                              "UITextContinue", kButtonCaption);
    auto* stop = MakeButton("ButtonStop", panel, At({540, 870}, buttonSize), theme::kAccent, "UITextStop",
                            kButtonCaption);
    dlg->m_UITextContinue = CaptionOf(*resume);
    dlg->m_UITextStop = CaptionOf(*stop);
    dlg->m_UITextSortingTitle = MakeLabel("UITextSortingTitle", panel, At({540, 650}, {800, 80}), kCaption);
    auto* sort = MakeButton("ButtonSortingMethod", panel, At({540, 540}, buttonSize), theme::kPaper,
                            "TextButtonSortingMethod", kButtonCaption);
    game.m_TextButtonSortingMethod = CaptionOf(*sort);
    Bind(resume, &game, &Game::OnPause);
    Bind(stop, &game, &Game::OnStop);
    Bind(sort, &game, &Game::OnButtonSortingMethod);
}

void BuildSolutionsDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgShowSolutions", canvas, theme::kScrim);
    game.m_DlgShowSolutions = panel;
    auto* dlg = panel->AddComponent<CDlgShowSolutions>();
    dlg->m_Game = &game;
    dlg->m_UICanvasGrid = MakeGrid("CanvasMiniGrid", panel, At({540, 1490}, {620, 620}));
    auto* sort = MakeButton("ButtonSortingMethod2", panel, At({540, 1085}, {480, theme::kTouchTarget}),
                            theme::kPaper, "TextButtonSortingMethod2", kButtonCaption, "A ... Z");
    game.m_TextButtonSortingMethod2 = CaptionOf(*sort);
    dlg->m_WordsFound = MakeWordList("ScrollViewSolutions", panel, At({540, 640}, {1040, 760}));
    // A tap on a solution opens its definition, as in the play screen's list.
    dlg->m_WordsFound->m_Game = &game;
    auto* newGame =
        MakeButton("ButtonNewGame", panel, At({540, 150}, {theme::kButtonWidth, theme::kButtonHeight}),
                   theme::kPrimary, "UITextBtnNewGame", kButtonCaption);
    dlg->m_UITextBtnNewGame = CaptionOf(*newGame);
    Bind(sort, &game, &Game::OnButtonSortingMethod2);
    Bind(newGame, &game, &Game::OnNewGame);
}

void BuildDefinitionDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgDefinition", canvas, theme::kPaper);
    game.m_DlgDefinition = panel;
    auto* dlg = panel->AddComponent<CDlgDefinition>();
    dlg->m_UIWord =
        MakeLabel("UIWord", panel, At({540, 1790}, {1000, 120}), {theme::kTextFigure, theme::kOnPaper});

    engine::ScrollRect* scroll =
        MakeScrollView("ScrollViewDefinition", panel, At({540, 1030}, {1000, 1300}), false, true);
    // The definition is the scroll view's content, anchored to its top; it grows with its text.
    engine::GameObject* label = MakeObject("UITextDefinition", &scroll->gameObject());
    engine::RectTransform& rt = label->rectTransform();
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {};
    rt.sizeDelta = {960, 1300};
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = theme::kTextReading;
    text->color = theme::kLinkOnPaper;
    text->alignment = engine::TextAnchor::UpperLeft;
    text->richText = true;
    text->raycastTarget = false;
    scroll->content = &rt;
    dlg->m_UITextDefinition = text;

    auto* wiki = MakeButton("ButtonMoreOnWiktionary", panel,
                            At({540, 260}, {theme::kButtonWidth, theme::kButtonHeight}), theme::kPrimary,
                            "UITextBtnMoreOnWiktionary", kButtonCaption);
    auto* back = MakeButton("ButtonBack", panel, At({540, 120}, {theme::kButtonWidth, theme::kButtonHeight}),
                            theme::kSecondary, "UITextBtnBack", {theme::kTextButton, theme::kOnSecondary});
    dlg->m_UITextBtnMoreOnWiktionary = CaptionOf(*wiki);
    dlg->m_UITextBtnBack = CaptionOf(*back);
    Bind(wiki, dlg, &CDlgDefinition::OnButtonSeeDefinitionOnWiktionary);
    Bind(back, &game, &Game::OnHideDefinition);
}

}  // namespace

void BuildBoardGameScene(engine::GameObject& sceneRoot) {
    // The components that are not drawn come first, so that the controller has started before the screen
    // it drives.
    auto* game = MakeObject("Game", &sceneRoot)->AddComponent<Game>();
    MakeObject("Mouse", &sceneRoot)->AddComponent<Mouse>()->m_Game = game;
    auto* audio = MakeObject("AudioController", &sceneRoot)->AddComponent<CAudioController>();
    audio->m_SoundWordValid = "sounds/word_valid";
    audio->m_SoundWordInvalid = "sounds/word_invalid";
    game->m_AudioController = audio;
    MakeObject(std::string(MainMenu::kObjectName), &sceneRoot)->AddComponent<MainMenu>();

    engine::GameObject* canvas = MakeScreenCanvas(sceneRoot);
    const PlayScreen screen = BuildPlayScreen(canvas, *game);
    Bind(screen.pause, game, &Game::OnPause);
    Bind(screen.showSolutions, game, &Game::OnShowSolutions);
    Bind(screen.debugStop, game, &Game::OnDebugStop);
    Bind(screen.touchToStart, game, &Game::OnButtonTouchToStart);
    screen.definition->onClick.AddListener(*game, [game] { game->OnShowDefinition(""); });

    // Dialogs last: each is drawn over everything before it, the definition over the other dialogs.
    BuildResultDialog(canvas, *game);
    BuildPauseDialog(canvas, *game);
    BuildSolutionsDialog(canvas, *game);
    BuildDefinitionDialog(canvas, *game);
}

}  // namespace scenes
