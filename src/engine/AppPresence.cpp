#include "engine/AppPresence.h"

namespace engine {

Event<>& AppPresence::Left() {
    static Event<> event;
    return event;
}

Event<>& AppPresence::Back() {
    static Event<> event;
    return event;
}

}  // namespace engine
