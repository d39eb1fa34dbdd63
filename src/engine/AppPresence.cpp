/*
 * Passes a backend's report to the running engine, which fires the matching event itself; firing
 * it here only without an engine keeps it to once per report.
 */
#include "engine/AppPresence.h"

#include "engine/Engine.h"

namespace engine {

Event<>& AppPresence::Left() {
    static Event<> event;
    return event;
}

Event<>& AppPresence::Back() {
    static Event<> event;
    return event;
}

void AppPresence::ReportLeft() {
    if (Engine* engine = Engine::Current())
        engine->SetApplicationPaused(true);
    else
        Left().Invoke();
}

void AppPresence::ReportBack() {
    if (Engine* engine = Engine::Current())
        engine->SetApplicationPaused(false);
    else
        Back().Invoke();
}

}  // namespace engine
