/*
 * Builds and logs the report for a reference that is not set, and holds the process-wide switch
 * between error and warning. The build type sets the switch's starting value, which can be changed
 * at run time.
 */
#include "engine/Wiring.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/platform/Services.h"

namespace engine {

namespace {

#ifdef NDEBUG
bool gErrors = false;
#else
bool gErrors = true;
#endif

// The path from the source folder on ("src/game/Game.cpp"), the same on every machine.
std::string_view SourcePath(std::string_view file) {
    // Takes the last "src/", so a checkout under "/src/work/src/game/Game.cpp" still gives
    // "src/game/Game.cpp".
    const std::size_t at = file.rfind("src/");
    return at == std::string_view::npos ? file : file.substr(at);
}

}  // namespace

bool MissingReferencesAreErrors() {
    return gErrors;
}

void SetMissingReferencesAreErrors(bool errors) {
    gErrors = errors;
}

bool CheckReference(bool present, std::string_view what, const Component& owner, std::string_view file,
                    int line) {
    if (present)
        return true;
    const std::string message = fmt::format("Missing reference {} on \"{}\" ({}:{})", what,
                                            owner.gameObject().Path(), SourcePath(file), line);
    if (gErrors)
        LogError(message);
    else
        LogWarning(message);
    return false;
}

}  // namespace engine
