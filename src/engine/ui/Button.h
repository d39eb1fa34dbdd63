#pragma once
// A push button: onClick fires when a press is released over the button, unless a drag took it over.

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
