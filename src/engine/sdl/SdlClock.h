#pragma once
// Milliseconds from SDL's tick counter (or a virtual tick for scripted runs), local date and time from the
// C library, and the short date in the user's locale.

#include <cstdint>

#include "engine/platform/Services.h"

namespace engine {

class SdlClock final : public Clock {
public:
    std::int64_t TickMs() override;
    LocalDateTime Now() override;
    std::string ShortDate(const LocalDateTime& when) override;

    // A scripted run moves the tick only when told, so it plays the same way however fast frames render.
    void UseVirtualTicks() { m_Virtual = true; }
    void Advance(std::int64_t ms) { m_VirtualTicks += ms; }

private:
    bool m_Virtual = false;
    std::int64_t m_VirtualTicks = 0;
};

// The day in the locale's numeric date form (strftime "%x" under the LC_TIME locale in force), with ';'
// replaced by '/': records keep dates in ';'-separated text. Falls back to "DD/MM/YYYY".
std::string FormatShortDate(const LocalDateTime& when);

}  // namespace engine
