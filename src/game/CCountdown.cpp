#include "game/CCountdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/SettingsKeys.h"

namespace {

// The store may hold any integer; the time left stays within 0 and what an int can hold.
int ClampMilliseconds(std::int64_t milliseconds) {
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

CCountdown::CCountdown() {
    m_SettingGameLength = settings::Read(settings::kGameLength);
    m_RemainingMilliseconds = ClampMilliseconds(static_cast<std::int64_t>(m_SettingGameLength) * 1000);
    m_RemainingSeconds = m_RemainingMilliseconds / 1000;
    m_Paused = true;
}

void CCountdown::Update(int TimeIncrement) {
    if (m_Paused)
        return;
    m_RemainingMilliseconds =
        ClampMilliseconds(static_cast<std::int64_t>(m_RemainingMilliseconds) - TimeIncrement);
    m_RemainingSeconds = m_RemainingMilliseconds / 1000;
}

std::string CCountdown::GetString() const {
    return fmt::format("{:d}:{:02d}", m_RemainingSeconds / 60, m_RemainingSeconds % 60);
}

engine::Color CCountdown::GetColor() const {
    const int fraction = m_RemainingMilliseconds % 1000;
    const int seconds = m_RemainingSeconds;
    if (fraction <= 500)
        return seconds > 0 ? kColorNormal : kColorWarning;
    return seconds > 10 ? kColorNormal : kColorWarning;
}

int CCountdown::MillisecondsToNextChange() const {
    const int fraction = m_RemainingMilliseconds % 1000;
    // The seconds drop when the fraction passes below 0; from 0:10 to 0:01 the colour also turns when it
    // passes 500; the time is over at 0.
    int next = std::min(fraction + 1, m_RemainingMilliseconds);
    if (m_RemainingSeconds >= 1 && m_RemainingSeconds <= 10 && fraction > 500)
        next = std::min(next, fraction - 500);
    return next;
}

void CCountdown::DebugSetRemainingMilliseconds(int RemainingMilliseconds) {
    if (RemainingMilliseconds < m_RemainingMilliseconds)
        m_RemainingMilliseconds = std::max(RemainingMilliseconds, 0);
}

int CCountdown::FrameIncrementMs(float DeltaSeconds) {
    // In float, as the frame time is kept, so that 0.033 s gives 33 ms and not 32.
    const float milliseconds = DeltaSeconds * 1000.0f;
    // A frame is never negative; a broken clock must not become undefined behaviour.
    if (!(milliseconds > 0))
        return 0;
    if (milliseconds >= 2147483520.0f)  // the largest float below 2^31
        return std::numeric_limits<int>::max();
    return static_cast<int>(milliseconds);
}
