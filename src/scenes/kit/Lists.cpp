/*
 * Builds the scrolling lists, the cards that go in them, the letter grid's object and the list of
 * found words. MakeCardList makes a vertical scroll view whose content grows with its cards, so
 * cards belong under `content` and not under the scroll view itself. MakeWordList makes a
 * horizontal one, sets up the word container's look and spacing, and connects the marks at both
 * ends to a scroll hint. Both have to hand their content's transform to the ScrollRect, which
 * otherwise has nothing to move.
 */
#include "scenes/kit/Lists.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/CCanvasGridUI.h"
#include "presentation/CScrollHint.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

namespace {

// The width of a marked card's ring.
constexpr float kMarkWidth = 10;

// A mark at one end of a horizontal list's view: an arrow on a band of the surface colour, over the words.
engine::GameObject* MakeScrollMark(std::string name, engine::GameObject* view, Icon icon, bool atEnd) {
    engine::GameObject* band = MakeObject(std::move(name), view);
    engine::RectTransform& rt = band->rectTransform();
    // Anchors and pivot share the same side, so the band lies inside the view against that edge,
    // as tall as the view.
    rt.anchorMin = {atEnd ? 1.0f : 0.0f, 0};
    rt.anchorMax = {atEnd ? 1.0f : 0.0f, 1};
    rt.pivot = {atEnd ? 1.0f : 0.0f, 0.5f};
    rt.anchoredPosition = {};
    rt.sizeDelta = {theme::kScrollMarkWidth, 0};
    auto* back = band->AddComponent<engine::Image>();
    back->color = theme::kScrollMark;
    back->raycastTarget = false;
    engine::GameObject* arrow = MakeObject("Arrow", band);
    engine::RectTransform& at = arrow->rectTransform();
    at.anchorMin = at.anchorMax = at.pivot = {0.5f, 0.5f};
    at.anchoredPosition = {};
    at.sizeDelta = {theme::kScrollMarkWidth, theme::kScrollMarkWidth};
    auto* image = arrow->AddComponent<engine::Image>();
    image->sprite = LoadIcon(icon);
    image->color = theme::kOnSurface;
    image->raycastTarget = false;
    // Starts hidden; MakeWordList hands the band to the CScrollHint as one of its two marks.
    band->SetActive(false);
    return band;
}

}  // namespace

CardList MakeCardList(std::string name, engine::GameObject* parent, bool grid) {
    CardList list;
    list.scroll = MakeScrollView(std::move(name), parent, Placement{}, false, true);
    list.content = MakeObject("Cards", &list.scroll->gameObject());
    // Across the whole view, from its top; as tall as its cards.
    engine::RectTransform& rt = list.content->rectTransform();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    // The pivot at the top makes the content grow downwards when the fitter below changes its
    // height, so the first card stays where it is.
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {};
    rt.sizeDelta = {0, 0};
    const engine::RectOffset padding{theme::kSpaceS, theme::kSpaceS, theme::kSpaceS, theme::kSpaceS};
    if (grid) {
        auto* layout = list.content->AddComponent<engine::GridLayoutGroup>();
        layout->spacing = {theme::kSpaceM, theme::kSpaceM};
        layout->padding = padding;
        layout->childAlignment = engine::TextAnchor::UpperCenter;
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        // The grid starts with a single column and no cell size is set here; the caller reaches
        // the layout through `content` to choose both.
        layout->constraintCount = 1;
    } else {
        auto* layout = list.content->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = theme::kSpaceM;
        layout->padding = padding;
    }
    list.content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    list.scroll->content = &rt;
    return list;
}

engine::GameObject* MakeCard(std::string name, engine::GameObject* parent, float height) {
    engine::GameObject* card = MakeObject(std::move(name), parent);
    card->rectTransform().sizeDelta = {theme::kButtonWidth, height};
    card->rectTransform().contentInsideRect = true;
    auto* image = card->AddComponent<engine::Image>();
    image->color = theme::kSurface;
    image->cornerRadius = theme::kRadiusCard;
    // The card shows; a drag on it still scrolls the list.
    image->raycastTarget = false;
    return card;
}

engine::GameObject* MakeMarkableCard(std::string name, engine::GameObject* parent, float height) {
    engine::GameObject* card = MakeObject(std::move(name), parent);
    card->rectTransform().sizeDelta = {theme::kButtonWidth, height};
    card->rectTransform().contentInsideRect = true;
    // The mark is made before the surface, so the surface is drawn over it and only a rim of
    // kMarkWidth shows as a ring. It stays hidden until someone activates the child named "Mark".
    engine::GameObject* mark = MakeObject("Mark", card);
    Stretch(*mark);
    auto* ring = mark->AddComponent<engine::Image>();
    ring->color = theme::kAccent;
    ring->cornerRadius = theme::kRadiusCard;
    ring->raycastTarget = false;
    mark->SetActive(false);
    // The same card as MakeCard, inset by the ring's width, its corners following the ring's.
    engine::GameObject* surface = MakeCard("Surface", card, height);
    Stretch(*surface, kMarkWidth);
    // Taking the inset off the radius keeps both curves around the same centre: an outer radius of
    // 40 with a ring of 10 gives 30. kRadiusCard must therefore not be smaller than kMarkWidth.
    surface->GetComponent<engine::Image>()->cornerRadius = theme::kRadiusCard - kMarkWidth;
    return card;
}

CCanvasGridUI* MakeGrid(std::string name, engine::GameObject* parent, const Placement& place) {
    engine::GameObject* object = MakeObject(std::move(name), parent, place);
    // Added first, so that the canvas is already on the object when CCanvasGridUI is attached.
    object->AddComponent<engine::Canvas>();
    return object->AddComponent<CCanvasGridUI>();
}

CanvasWordsFoundContainer* MakeWordList(std::string viewName, engine::GameObject* parent,
                                        const Placement& place) {
    engine::ScrollRect* scroll = MakeScrollView(std::move(viewName), parent, place, true, false);
    engine::GameObject* content = MakeObject("WordsFound", &scroll->gameObject());
    engine::RectTransform& rt = content->rectTransform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {};
    // The content starts out as large as `place.size`, pinned to the view's top left corner, so
    // any extra width extends to the right.
    rt.sizeDelta = place.size;
    scroll->content = &rt;
    auto* list = content->AddComponent<CanvasWordsFoundContainer>();
    WordButtonLook look;
    look.size = {120, theme::kTouchTarget};
    look.fontSize = theme::kTextButton;
    // Has to equal m_ButtonTextPadding below: this one is the space before the word, the other
    // gives the same space after it.
    look.labelOffsetX = theme::kWordChipPadding;
    look.background = theme::kSurface;
    look.cornerRadius = theme::kRadiusSmall;
    list->m_WordButtonTemplate = MakeWordButtonTemplate(look);
    list->SetHighlightColor(theme::kFound);
    // The same space on both sides of a word, a gap between rows and between columns, and columns as wide
    // as their widest word.
    list->m_ButtonTextPadding = theme::kWordChipPadding;
    // Negative because y points up in these rectangles, so the next row lies lower.
    list->m_WordDeltaY = -theme::kSpaceXS;
    list->m_ColumnSpacing = theme::kSpaceS;
    list->m_AlignColumns = true;

    auto* hint = scroll->gameObject().AddComponent<CScrollHint>();
    hint->m_Scroll = scroll;
    // The marks are children of the scroll view and not of its content, so they stay in place
    // while the words move. Being made after the content, they are drawn over it.
    hint->m_MoreBefore = MakeScrollMark("MoreBefore", &scroll->gameObject(), Icon::Previous, false);
    hint->m_MoreAfter = MakeScrollMark("MoreAfter", &scroll->gameObject(), Icon::Next, true);
    return list;
}

}  // namespace scenes::kit
