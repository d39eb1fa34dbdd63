#include "scenes/BoardGameScene.h"

#include "core/LocalizedLabel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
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
#include "presentation/CFxCartouche.h"
#include "presentation/CPlayFeedback.h"
#include "presentation/CSolutionPath.h"
#include "presentation/CTraceLine.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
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

// The layers of the screen, as root canvases drawn in this order, with the trace lines (meshes) between
// them: the board, its trace line, the dialogs, the solutions dialog's trace line, the definition.
constexpr int kBoardLayer = 0;
constexpr int kBoardLineLayer = 1;
constexpr int kDialogLayer = 2;
constexpr int kDialogLineLayer = 3;
constexpr int kDefinitionLayer = 4;

// The side of each of the four dice and three gaps that fill a grid of this side (see CCanvasGridUI).
float DieSide(float gridSide) {
    return (gridSide - 3 * 4) * 0.25f;
}

// Another root canvas of the screen, over those of a lower order.
engine::GameObject* MakeLayer(engine::GameObject& sceneRoot, std::string name, int order) {
    engine::GameObject* layer = MakeObject(std::move(name), &sceneRoot);
    layer->AddComponent<engine::Canvas>()->sortingOrder = order;
    layer->AddComponent<engine::CanvasScaler>();
    return layer;
}

// The trace line over a grid of side `gridSide`, drawn after the root canvases below `layer`.
CTraceLine* MakeTraceLine(CCanvasGridUI& grid, float gridSide, int layer) {
    engine::GameObject* object =
        MakeObject("TraceLine", &grid.gameObject(), Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* ribbon = object->AddComponent<CFxCartouche>();
    ribbon->m_JoinPoints = true;
    ribbon->m_Color = theme::kTraceLine;
    ribbon->m_TrailWidth = DieSide(gridSide) * theme::kTraceLineWidth * 0.5f;
    // A line half as thick as the dice's squares, so that the letters it crosses stay easy to read.
    ribbon->m_JoinWidth = ribbon->m_TrailWidth * 0.5f;
    auto* line = object->AddComponent<CTraceLine>();
    line->m_Ribbon = ribbon;
    line->m_SortingOrder = layer;
    return line;
}

// A solution's path shown on a grid with its trace line.
CSolutionPath* MakeSolutionPath(CCanvasGridUI& grid, CTraceLine& line) {
    auto* path = line.gameObject().AddComponent<CSolutionPath>();
    path->m_Grid = &grid;
    path->m_Line = &line;
    return path;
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
    // Far wider and taller than the screen, so that the bars beside the reference frame of a window of
    // another shape take the background colour too.
    MakeImage("Background", canvas, At({540, 960}, {1080 * 8, 1920 * 8}), theme::kBackground)->raycastTarget =
        false;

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

    game.m_WordsFound = MakeWordList("ScrollViewWordsFound", canvas, At({540, 212}, {1000, 330}));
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

// Along the top, right of the way home: the board's code, and the button that copies the result (its
// caption then says whether it did).
void AddResultShare(engine::GameObject* panel, CDlgResult& dlg) {
    dlg.m_UITextBoardCode =
        MakeLabel("UITextBoardCode", panel, At({440, 1820}, {500, 100}),
                  {theme::kTextCaption, theme::kOnBackground, engine::TextAnchor::MiddleLeft});
    auto* share = MakeButton("ButtonShare", panel, At({860, 1820}, {340, theme::kTouchTarget}),
                             theme::kSecondary, "UITextBtnShare", {theme::kTextCaption, theme::kOnSecondary});
    dlg.m_UITextBtnShare = CaptionOf(*share);
    Bind(share, &dlg, &CDlgResult::OnButtonShare);
}

// The feedback in motion, with the label of the word that flies into the list (over the list).
CPlayFeedback* BuildFeedback(engine::GameObject* canvas, Game& game) {
    auto* feedback = MakeObject("PlayFeedback", canvas)->AddComponent<CPlayFeedback>();
    feedback->m_UITextScore = game.m_UITextScore;
    feedback->m_UITextMessage = game.m_UITextMessage;
    feedback->m_UITextInput = game.m_UITextInput;
    feedback->m_WordsFound = game.m_WordsFound;
    // A word chip as the list draws them, so the word reads over the dice it crosses.
    engine::Image* chip = MakeImage("FlyingWord", canvas, At({540, 1450}, {300, 90}), theme::kSurface);
    chip->cornerRadius = theme::kRadiusSmall;
    chip->raycastTarget = false;
    feedback->m_FlyingChip = &chip->gameObject();
    feedback->m_FlyingWord =
        MakeCaption("FlyingWordText", &chip->gameObject(), {theme::kTextTitle, theme::kFound});
    feedback->m_FlyingWord->raycastTarget = false;
    feedback->m_MessageColor = theme::kMutedText;
    feedback->m_WarningColor = theme::kWarning;
    feedback->m_FlashColor = theme::kFound;
    return feedback;
}

void BuildResultDialog(engine::GameObject* canvas, Game& game) {
    engine::GameObject* panel = MakeDialogPanel("DlgResult", canvas, theme::kScrim);
    game.m_DlgResult = panel;
    auto* dlg = panel->AddComponent<CDlgResult>();
    dlg->m_UITextScore = MakeLabel("UITextScore", panel, At({540, 1650}, {600, 80}), kCaption);
    dlg->m_TextScore = MakeLabel("TextScore", panel, At({540, 1555}, {600, 110}), kFigure);
    dlg->m_UITextWordsFound = MakeLabel("UITextWordsFound", panel, At({540, 1440}, {600, 80}), kCaption);
    dlg->m_TextWordsFound = MakeLabel("TextWordsFound", panel, At({540, 1345}, {600, 110}), kFigure);
    dlg->m_UICanvasGrid = MakeGrid("CanvasMiniGrid", panel, At({540, 1015}, {520, 520}));

    // One main action, a new game; going on with this grid, replaying it and its solutions are secondary.
    const Vec2 buttonSize{theme::kButtonWidth, theme::kButtonHeight};
    auto* newGame = kit::MakePrimaryButton("ButtonNewGame", panel, "UITextBtnNewGame");
    Place(newGame->gameObject(), At({540, 640}, buttonSize));
    auto* next = kit::MakeSecondaryButton("ButtonContinue", panel, "UITextBtnContinue");
    Place(next->gameObject(), At({540, 480}, buttonSize));
    auto* replay = kit::MakeSecondaryButton("ButtonReplay", panel, "UITextBtnReplay");
    Place(replay->gameObject(), At({540, 345}, buttonSize));
    auto* solutions = kit::MakeSecondaryButton("ButtonSeeSolutions", panel, "UITextBtnSeeSolutions");
    Place(solutions->gameObject(), At({540, 210}, buttonSize));
    // The way home, where every page has it.
    auto* home = kit::MakeIconButton("ButtonHome", panel, kit::Icon::Home, kit::OnSurface::Background);
    Place(home->gameObject(), At({110, 1820}, {theme::kIconButtonSize, theme::kIconButtonSize}));
    dlg->m_UITextBtnContinue = CaptionOf(*next);
    dlg->m_UITextBtnReplay = CaptionOf(*replay);
    dlg->m_UITextBtnSeeSolutions = CaptionOf(*solutions);
    dlg->m_UITextBtnNewGame = CaptionOf(*newGame);
    Bind(next, &game, &Game::OnContinueAfterTimeOver);
    Bind(replay, &game, &Game::OnButtonReplay);
    Bind(solutions, &game, &Game::OnShowSolutions);
    Bind(newGame, &game, &Game::OnNewGame);
    Bind(home, &game, &Game::OnButtonHome);
    AddResultShare(panel, *dlg);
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
    dlg->m_UITextBoardCode = MakeLabel("UITextBoardCode", panel, At({540, 1190}, {900, 70}), kCaption);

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
    constexpr float kGridSide = 620;
    dlg->m_UICanvasGrid = MakeGrid("CanvasMiniGrid", panel, At({540, 1490}, {kGridSide, kGridSide}));
    game.m_SolutionsPath = MakeSolutionPath(
        *dlg->m_UICanvasGrid, *MakeTraceLine(*dlg->m_UICanvasGrid, kGridSide, kDialogLineLayer));
    // How many of the solutions the player found, beside the sort button.
    dlg->m_UITextCount = MakeLabel("UITextSolutionsCount", panel, At({850, 1085}, {300, 100}),
                                   {theme::kTextBody, theme::kOnBackground});
    auto* sort = MakeButton("ButtonSortingMethod2", panel, At({420, 1085}, {480, theme::kTouchTarget}),
                            theme::kPaper, "TextButtonSortingMethod2", kButtonCaption, "A ... Z");
    game.m_TextButtonSortingMethod2 = CaptionOf(*sort);
    // Inside the dialog's card, with a margin on both sides.
    dlg->m_WordsFound = MakeWordList("ScrollViewSolutions", panel, At({540, 640}, {1000, 760}));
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
    auto* mouse = MakeObject("Mouse", &sceneRoot)->AddComponent<Mouse>();
    mouse->m_Game = game;
    auto* audio = MakeObject("AudioController", &sceneRoot)->AddComponent<CAudioController>();
    audio->m_SoundWordValid = "sounds/word_valid";
    audio->m_SoundWordInvalid = "sounds/word_invalid";
    game->m_AudioController = audio;
    MakeObject(std::string(MainMenu::kObjectName), &sceneRoot)->AddComponent<MainMenu>();

    engine::GameObject* canvas = MakeScreenCanvas(sceneRoot);
    canvas->GetComponent<engine::Canvas>()->sortingOrder = kBoardLayer;
    const PlayScreen screen = BuildPlayScreen(canvas, *game);
    mouse->m_TraceLine = MakeTraceLine(*game->m_GridCanvasUI, 1000, kBoardLineLayer);
    game->m_BoardPath = MakeSolutionPath(*game->m_GridCanvasUI, *mouse->m_TraceLine);
    game->m_Tracer = mouse;
    CPlayFeedback* feedback = BuildFeedback(canvas, *game);
    feedback->m_BoardPath = game->m_BoardPath;
    game->m_Feedback = feedback;
    mouse->m_Listener = feedback;
    Bind(screen.pause, game, &Game::OnPause);
    Bind(screen.showSolutions, game, &Game::OnShowSolutions);
    Bind(screen.debugStop, game, &Game::OnDebugStop);
    Bind(screen.touchToStart, game, &Game::OnButtonTouchToStart);
    screen.definition->onClick.AddListener(*game, [game] { game->OnShowDefinition(""); });

    // Dialogs on layers of their own, over the board and its trace line; the definition over the other
    // dialogs and the solutions dialog's trace line.
    engine::GameObject* dialogs = MakeLayer(sceneRoot, "DialogCanvas", kDialogLayer);
    BuildResultDialog(dialogs, *game);
    BuildPauseDialog(dialogs, *game);
    BuildSolutionsDialog(dialogs, *game);
    BuildDefinitionDialog(MakeLayer(sceneRoot, "DefinitionCanvas", kDefinitionLayer), *game);
}

}  // namespace scenes
