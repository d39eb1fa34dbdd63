#pragma once
// Turns a horizontal scroll view into a row of full-width pages: when a drag ends the panel eases to the
// page nearest the viewport's centre; previous / next buttons and GoToPage move it page by page; the dot of
// the page nearest the centre is lit (the dots follow the panel as it passes the pages, not the target).
//
// Wiring: `panel` is the content that slides (a child of the viewport, anchored at the viewport's left
// middle with its pivot there), `bttn` the pages in order (children of the panel), `center` an object at the
// viewport's centre, `m_ImageDots` one image per page (optional). StartDrag / EndDrag go on the scroll
// view's drag events; the scroll view's own inertia should be off, since this moves the panel itself.
//
// A page's x is its centre; Start places page i's centre i viewport widths from the first page's.

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ScrollRectSnap : public engine::Component {
public:
    void StartDrag();
    void EndDrag();
    // The target page, clamped to the pages there are.
    void GoToPage(int PageIndex);
    void OnPageNext();
    void OnPagePrev();
    void OnPageChanged(int PageIndex);

    // The page whose dot is lit (-1 before the first frame), and the page the panel moves to.
    int CurrentPage() const { return oldButtonNum; }
    int TargetPage() const { return minButtonNum; }
    int PageCount() const { return static_cast<int>(bttn.size()); }

    engine::RectTransform* panel = nullptr;
    std::vector<engine::GameObject*> bttn;
    engine::RectTransform* center = nullptr;
    std::vector<float> distance;
    bool dragging = false;
    int bttnDistance = 0;
    int minButtonNum = 0;
    int oldButtonNum = -1;
    bool targetNearestButton = true;
    std::vector<engine::Image*> m_ImageDots;
    // Told the page nearest the centre whenever it changes (a page counter, the arrows' state).
    engine::Event<int> onNearestPageChanged;

protected:
    void Start() override;
    void Update() override;

private:
    // Sizes and places the pages on the viewport; again whenever the viewport's size changes.
    void LayOutPages();
    void LerpToBttn(float position);
    void UpdatePaginationDots(int page);

    engine::Vec2 m_LaidOutSize{-1, -1};
};
