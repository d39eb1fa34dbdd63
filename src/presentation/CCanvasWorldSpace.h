#pragma once
// Fits a canvas placed in the world to the main camera's view, once, when it starts: its local scale is set
// so that it fills the view in the chosen way (see EMode). A later change of screen or camera is not
// followed. Without a main camera, or with a zero screen, canvas or view size, the fit is skipped with a
// warning rather than giving the canvas an infinite or empty scale.

#include "engine/GameObject.h"
#include "engine/Math.h"

class CCanvasWorldSpace : public engine::Component {
public:
    enum class EMode {
        // Width and height scaled independently: the canvas covers the view exactly.
        FitBothDimensions = 0,
        // One scale, the smaller: the whole canvas is visible.
        FitInsideAndKeepCanvasRatio = 1,
        // One scale, the larger: the canvas covers the whole view.
        FitOutsideAndKeepCanvasRatio = 2,
        // The canvas first takes the screen's proportions (its width changes), then as FitBothDimensions.
        FitBothDimensionsButKeepContentHomothetic = 3,
    };

    EMode m_FitMode = EMode::FitInsideAndKeepCanvasRatio;
    float m_ScaleFactor = 1;

    // The fit, as Start makes it; false (nothing changed, a warning logged) when it cannot be made.
    bool Fit();

protected:
    void Start() override { (void)Fit(); }
};
