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
#include "words/CDlgDefinition.h"

namespace scenes {

namespace {

using engine::Vec2;

// The least height (and width) of anything a finger taps: 48 dp on the reference phone, whose 1080 pixels
// across at 420 dpi match the layout's 1080 units (48 x 420 / 160 = 126).
constexpr float kTouchTarget = 128;
const LabelStyle kButtonCaption{52, engine::Color::FromRGBA8(36, 52, 82), engine::TextAnchor::MiddleCenter};
const LabelStyle kCaption{44, kLight, engine::TextAnchor::MiddleCenter};
const LabelStyle kFigure{84, engine::Color::White(), engine::TextAnchor::MiddleCenter};

// A grid of dice on its own canvas (the grid reads its canvas's scale factor when it lays the dice out).
CCanvasGridUI* MakeGrid(std::string name, engine::GameObject* parent, const Placement& place) {
    engine::GameObject* object = MakeObject(std::move(name), parent, place);
    object->AddComponent<engine::Canvas>();
    return object->AddComponent<CCanvasGridUI>();
}

// A horizontal scroll view whose content is a found-words list, laid out from its top-left corner.
CanvasWordsFoundContainer* MakeWordList(std::string viewName, engine::GameObject* parent,
                                        const Placement& place) {
    engine::ScrollRect* scroll = MakeScrollView(std::move(viewName), parent, place, true, false);
    engine::GameObject* content = MakeObject("WordsFound", &scroll->gameObject());
    engine::RectTransform& rt = content->rectTransform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {};
    rt.sizeDelta = place.size;
    scroll->content = &rt;
    auto* list = content->AddComponent<CanvasWordsFoundContainer>();
    WordButtonLook look;
    look.size = {150, kTouchTarget};
    look.fontSize = 52;
    look.labelOffsetX = 12;
    list->m_WordButtonTemplate = MakeWordButtonTemplate(look);
    return list;
}

struct PlayScreen {
    engine::Button* pause = nullptr;
    engine::Button* showSolutions = nullptr;
    engine::Button* debugStop = nullptr;
    engine::Button* definition = nullptr;
    engine::Button* touchToStart = nullptr;
};

PlayScreen BuildPlayScreen(engine::GameObject* canvas, Game& game) {
    PlayScreen screen;
    MakeImage("Background", canvas, At({540, 960}, {1080, 1920}), kBackground)->raycastTarget = false;

    // Top bar: pause on the left, the countdown (or, while continuing, the solutions button) in the middle,
    // the score on the right.
    screen.pause = MakeButton("UIButtonPause", canvas, At({110, 1830}, {160, kTouchTarget}), kButton,
                              "UITextPause", kButtonCaption, "II");
    game.m_UIButtonPause = &screen.pause->gameObject();
    game.m_UITextCountdown =
        MakeLabel("UITextCountdown", canvas, At({540, 1830}, {400, 130}), {96, engine::Color::White()});
    screen.showSolutions =
        MakeButton("UIButtonShowSolutions", canvas, At({540, 1830}, {440, kTouchTarget}), kOrange,
                   "UITextShowSolutions", kButtonCaption, LocalizedText("STR_GAME_SOLUTIONS_SOLUTIONS"));
    game.m_UIButtonShowSolutions = &screen.showSolutions->gameObject();
    engine::Image* scoreBack = MakeImage("ImageScore", canvas, At({950, 1830}, {220, 130}), kGreyBrown);
    game.m_UITextScore =
        MakeCaption("UITextScore", &scoreBack->gameObject(), {80, engine::Color::White()}, "0");
#ifndef NDEBUG
    // Leaves one second of play; for trying the end of a game quickly.
    screen.debugStop = MakeButton("ButtonDebugStop", canvas, At({255, 1830}, {kTouchTarget, kTouchTarget}),
                                  kGreyBrown, "UITextDebugStop", {36, engine::Color::White()}, "1 s");
#endif

    game.m_UITextMessage = MakeLabel("UITextMessage", canvas, At({540, 1700}, {1000, 80}), {48, kLight});
    // The short definition; tapping it opens the full definition of the last accepted word.
    game.m_UITextDefinition = MakeLabel("UITextDefinition", canvas, At({540, 1575}, {1000, 150}),
                                        {36, kLight, engine::TextAnchor::UpperCenter});
    game.m_UITextDefinition->raycastTarget = true;
    screen.definition = game.m_UITextDefinition->gameObject().AddComponent<engine::Button>();
    screen.definition->targetGraphic = game.m_UITextDefinition;
    game.m_UITextInput = MakeLabel("UITextInput", canvas, At({540, 1450}, {1000, 90}), {64, kGreen});

    game.m_GridCanvasUI = MakeGrid("GridCanvasUI", canvas, At({540, 900}, {1000, 1000}));

    game.m_WordsFound = MakeWordList("ScrollViewWordsFound", canvas, At({540, 215}, {1040, 300}));
    game.m_WordsFound->m_Game = &game;

    // The touch-to-start text sits on a band over the hidden dice; the screen-wide button above it takes
    // the first touch anywhere.
    engine::Image* band = MakeImage("UITextTouchOnStart", canvas, At({540, 900}, {1080, 220}), kPanel);
    game.m_UITextTouchOnStart = &band->gameObject();
    game.m_UITextTouchOnStartText =
        MakeCaption("UITextTouchOnStartText", &band->gameObject(), {60, engine::Color::White()});
    screen.touchToStart =
        MakeButton("UIButtonTouchOnStart", canvas, At({540, 960}, {1080, 1920}), engine::Color::Clear());
    game.m_UIButtonTouchOnStart = &screen.touchToStart->gameObject();
    return screen;
}

void BuildResultDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgResult", canvas, kPanel);
    game.m_DlgResult = panel;
    auto* dlg = panel->AddComponent<CDlgResult>();
    dlg->m_UITextScore = MakeLabel("UITextScore", panel, At({540, 1650}, {600, 80}), kCaption);
    dlg->m_TextScore = MakeLabel("TextScore", panel, At({540, 1555}, {600, 110}), kFigure);
    dlg->m_UITextWordsFound = MakeLabel("UITextWordsFound", panel, At({540, 1440}, {600, 80}), kCaption);
    dlg->m_TextWordsFound = MakeLabel("TextWordsFound", panel, At({540, 1345}, {600, 110}), kFigure);
    dlg->m_UICanvasGrid = MakeGrid("CanvasMiniGrid", panel, At({540, 980}, {560, 560}));

    const Vec2 buttonSize{720, kTouchTarget};
    auto* next = MakeButton("ButtonContinue", panel, At({540, 600}, buttonSize), kButton, "UITextBtnContinue",
                            kButtonCaption);
    auto* replay = MakeButton("ButtonReplay", panel, At({540, 465}, buttonSize), kButton, "UITextBtnReplay",
                              kButtonCaption);
    auto* solutions = MakeButton("ButtonSeeSolutions", panel, At({540, 330}, buttonSize), kButton,
                                 "UITextBtnSeeSolutions", kButtonCaption);
    auto* newGame = MakeButton("ButtonNewGame", panel, At({540, 195}, buttonSize), kButton,
                               "UITextBtnNewGame", kButtonCaption);
    auto* home =
        MakeButton("ButtonHome", panel, At({540, 1810}, {520, kTouchTarget}), kGreyBrown, "UITextBtnHome",
                   {44, engine::Color::White()}, LocalizedText("STR_PAGE_ABOUT_MAINMENU"));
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
    engine::GameObject* panel = MakeDialogPanel("DlgPause", canvas, kPanel);
    game.m_DlgPause = panel;
    auto* dlg = panel->AddComponent<CDlgPause>();
    dlg->m_Game = &game;
    dlg->m_UITextTitle =
        MakeLabel("UITextTitle", panel, At({540, 1680}, {900, 120}), {96, engine::Color::White()});
    dlg->m_UITextRemainingTimeTitle =
        MakeLabel("UITextRemainingTimeTitle", panel, At({540, 1490}, {800, 80}), kCaption);
    dlg->m_UITextRemainingTime =
        MakeLabel("UITextRemainingTime", panel, At({540, 1380}, {600, 130}), {110, engine::Color::White()});
    dlg->m_UITextDebugGrid =
        MakeLabel("UITextDebugGrid", panel, At({540, 1260}, {600, 60}), {32, kGreyBrown});

    const Vec2 buttonSize{720, kTouchTarget};
    auto* resume = MakeButton("ButtonContinue", panel, At({540, 1010}, buttonSize), kButton, "UITextContinue",
                              kButtonCaption);
    auto* stop =
        MakeButton("ButtonStop", panel, At({540, 870}, buttonSize), kOrange, "UITextStop", kButtonCaption);
    dlg->m_UITextContinue = CaptionOf(*resume);
    dlg->m_UITextStop = CaptionOf(*stop);
    dlg->m_UITextSortingTitle = MakeLabel("UITextSortingTitle", panel, At({540, 650}, {800, 80}), kCaption);
    auto* sort = MakeButton("ButtonSortingMethod", panel, At({540, 540}, buttonSize), kLight,
                            "TextButtonSortingMethod", kButtonCaption);
    game.m_TextButtonSortingMethod = CaptionOf(*sort);
    Bind(resume, &game, &Game::OnPause);
    Bind(stop, &game, &Game::OnStop);
    Bind(sort, &game, &Game::OnButtonSortingMethod);
}

void BuildSolutionsDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgShowSolutions", canvas, kPanel);
    game.m_DlgShowSolutions = panel;
    auto* dlg = panel->AddComponent<CDlgShowSolutions>();
    dlg->m_Game = &game;
    dlg->m_UICanvasGrid = MakeGrid("CanvasMiniGrid", panel, At({540, 1490}, {620, 620}));
    auto* sort = MakeButton("ButtonSortingMethod2", panel, At({540, 1085}, {480, kTouchTarget}), kLight,
                            "TextButtonSortingMethod2", kButtonCaption, "A ... Z");
    game.m_TextButtonSortingMethod2 = CaptionOf(*sort);
    dlg->m_WordsFound = MakeWordList("ScrollViewSolutions", panel, At({540, 640}, {1040, 760}));
    // A tap on a solution opens its definition, as in the play screen's list.
    dlg->m_WordsFound->m_Game = &game;
    auto* newGame = MakeButton("ButtonNewGame", panel, At({540, 150}, {720, kTouchTarget}), kButton,
                               "UITextBtnNewGame", kButtonCaption);
    dlg->m_UITextBtnNewGame = CaptionOf(*newGame);
    Bind(sort, &game, &Game::OnButtonSortingMethod2);
    Bind(newGame, &game, &Game::OnNewGame);
}

void BuildDefinitionDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgDefinition", canvas, kLight);
    game.m_DlgDefinition = panel;
    auto* dlg = panel->AddComponent<CDlgDefinition>();
    dlg->m_UIWord = MakeLabel("UIWord", panel, At({540, 1790}, {1000, 120}), {84, engine::Color::Black()});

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
    text->fontSize = 40;
    text->color = engine::Color::FromRGBA8(60, 90, 140);
    text->alignment = engine::TextAnchor::UpperLeft;
    text->richText = true;
    text->raycastTarget = false;
    scroll->content = &rt;
    dlg->m_UITextDefinition = text;

    auto* wiki = MakeButton("ButtonMoreOnWiktionary", panel, At({540, 260}, {720, kTouchTarget}), kButton,
                            "UITextBtnMoreOnWiktionary", kButtonCaption);
    auto* back = MakeButton("ButtonBack", panel, At({540, 120}, {720, kTouchTarget}), kGreyBrown,
                            "UITextBtnBack", {52, engine::Color::White()});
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
