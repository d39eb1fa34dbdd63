#pragma once
// The log on SDL's log (stderr on the desktop, logcat on Android), one line per call.

#include "engine/platform/Services.h"

namespace engine {

class SdlLog final : public Log {
public:
    void Write(LogLevel level, std::string_view line) override;
};

}  // namespace engine
