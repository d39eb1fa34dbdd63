/*
 * Gives elapsed milliseconds, local wall-clock time and a day as locale text. The virtual tick
 * replaces the SDL counter alone, so Now() follows the real clock in scripted runs too.
 */
#include "engine/sdl/SdlClock.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace engine {

std::int64_t SdlClock::TickMs() {
    if (m_Virtual)
        return m_VirtualTicks;
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

LocalDateTime SdlClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string SdlClock::ShortDate(const LocalDateTime& when) {
    return FormatShortDate(when);
}

std::string FormatShortDate(const LocalDateTime& when) {
    std::tm day{};
    // A tm counts years from 1900 and months from 0: 5 March 2024 goes in as 124, 2, 5.
    day.tm_year = when.year - 1900;
    day.tm_mon = when.month - 1;
    day.tm_mday = when.day;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    char buffer[64] = {};
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%x", &day);
    std::string text(buffer, length);
    // strftime returns 0 when the text does not fit the buffer.
    if (text.empty())
        return fmt::format("{:02}/{:02}/{:04}", when.day, when.month, when.year);
    std::replace(text.begin(), text.end(), ';', '/');
    return text;
}

}  // namespace engine
