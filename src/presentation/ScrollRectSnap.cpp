/*
 * Each frame measures which page lies nearest the centre, then eases the panel towards the target
 * page. Two indices are kept apart: oldButtonNum follows what is nearest and drives the dots and
 * the event, while minButtonNum is where the panel is heading. A drag makes the target follow the
 * nearest page; the page buttons and GoToPage fix it instead.
 */
#include "presentation/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
const Color kDotColor = Color::FromRGBA8(119, 110, 101, 255);
const Color kDotLitColor = Color::FromRGBA8(237, 153, 91, 255);
}  // namespace

void ScrollRectSnap::StartDrag() {
    targetNearestButton = true;
    dragging = true;
}

void ScrollRectSnap::EndDrag() {
    // targetNearestButton stays true, so the next Update picks the nearest page and starts easing
    // to it.
    dragging = false;
}

void ScrollRectSnap::GoToPage(int PageIndex) {
    // Bounded, so that a wrong page number parks the panel on the nearest end rather than past it.
    minButtonNum = std::clamp(PageIndex, 0, std::max(0, PageCount() - 1));
    // Otherwise the next Update would replace the requested page with the nearest one, and the
    // panel would never leave.
    targetNearestButton = false;
}

void ScrollRectSnap::OnPageNext() {
    if (dragging || minButtonNum >= PageCount() - 1)
        return;
    ++minButtonNum;
    targetNearestButton = false;
}

void ScrollRectSnap::OnPagePrev() {
    if (dragging || minButtonNum <= 0)
        return;
    --minButtonNum;
    targetNearestButton = false;
}

void ScrollRectSnap::OnPageChanged(int PageIndex) {
    UpdatePaginationDots(PageIndex);
}

void ScrollRectSnap::Start() {
    distance.assign(bttn.size(), 0.0f);
    LayOutPages();
}

void ScrollRectSnap::LayOutPages() {
    if (panel == nullptr || panel->parent() == nullptr)
        return;
    const Rect view = panel->parent()->rect();
    // Remembered so that Update lays out again only when the viewport's size differs; the initial
    // -1 values match no real size.
    m_LaidOutSize = {view.width, view.height};
    const float w = view.width;
    for (std::size_t i = 0; i < bttn.size(); ++i) {
        RectTransform& page = bttn[i]->rectTransform();
        // Centred on the panel's left middle, so that the page's size is its own whatever its anchors were.
        page.anchorMin = page.anchorMax = {0, 0.5f};
        page.pivot = {0.5f, 0.5f};
        page.sizeDelta = {view.width, view.height};
        page.anchoredPosition.x = w * static_cast<float>(i) + w / 2;
    }
    panel->sizeDelta.x = w * static_cast<float>(bttn.size());
    // With fewer than two pages there is no second page to measure from: a page is a viewport wide.
    if (bttn.size() >= 2) {
        bttnDistance = static_cast<int>(std::abs(bttn[1]->rectTransform().anchoredPosition.x -
                                                 bttn[0]->rectTransform().anchoredPosition.x));
    } else {
        bttnDistance = static_cast<int>(w);
    }
}

void ScrollRectSnap::Update() {
    if (bttn.empty() || panel == nullptr || center == nullptr)
        return;
    if (panel->parent() != nullptr) {
        const Rect view = panel->parent()->rect();
        if (view.width != m_LaidOutSize.x || view.height != m_LaidOutSize.y)
            LayOutPages();
    }
    distance.resize(bttn.size());
    // Both positions are read through position(), so the panel's current offset counts in the
    // distances.
    const float cx = center->position().x;
    int nearest = 0;
    for (std::size_t i = 0; i < bttn.size(); ++i) {
        distance[i] = std::abs(cx - bttn[i]->rectTransform().position().x);
        // Strictly less, so at an exact tie between two pages the earlier one wins.
        if (distance[i] < distance[static_cast<std::size_t>(nearest)])
            nearest = static_cast<int>(i);
    }
    if (targetNearestButton)
        minButtonNum = nearest;
    // oldButtonNum starts at -1, so the first frame lights a dot and invokes the event even if
    // nothing has moved.
    if (nearest != oldButtonNum) {
        oldButtonNum = nearest;
        UpdatePaginationDots(nearest);
        onNearestPageChanged.Invoke(nearest);
    }
    // Page 2 with pages 1080 apart puts the panel at x = -2160.
    if (!dragging)
        LerpToBttn(static_cast<float>(bttnDistance * -minButtonNum));
}

void ScrollRectSnap::LerpToBttn(float position) {
    // Covers a share of the remaining way: about 1/6 in a frame of 1/60 s. The cap makes a frame
    // of 0.1 s or longer land on the target instead of overshooting.
    const float t = std::min(1.0f, 10 * Time::deltaTime());
    Vec2 p = panel->anchoredPosition;
    p.x = p.x + (position - p.x) * t;
    panel->anchoredPosition = p;
}

void ScrollRectSnap::UpdatePaginationDots(int page) {
    // With fewer dots than pages some pages would have none, so the dots are left untouched.
    if (m_ImageDots.empty() || m_ImageDots.size() < bttn.size())
        return;
    const int k = std::clamp(page, 0, static_cast<int>(m_ImageDots.size()) - 1);
    for (Image* dot : m_ImageDots) {
        if (dot != nullptr)
            dot->color = kDotColor;
    }
    if (Image* lit = m_ImageDots[static_cast<std::size_t>(k)])
        lit->color = kDotLitColor;
}
