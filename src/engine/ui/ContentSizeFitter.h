#pragma once
// Sizes its rectangle to its preferred size, from a GridLayoutGroup, a VerticalLayoutGroup (height only) or
// a Text on the same object (a list that grows with its cards, a label that grows with its text). Applied in
// LateUpdate and by FitNow().

#include "engine/GameObject.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void FitNow();

protected:
    void LateUpdate() override { FitNow(); }
};

}  // namespace engine
