#pragma once
// The log on SDL's log (stderr on the desktop, logcat on Android), one line per call. Information lines
// (the grid chosen, the singletons made) are for whoever asked for them (--verbose); warnings and errors
// always go out.

#include "engine/platform/Services.h"

namespace engine {

class SdlLog final : public Log {
public:
    void Write(LogLevel level, std::string_view line) override;
    bool showInfo = false;
};

}  // namespace engine
