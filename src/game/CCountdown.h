#pragma once
// The game timer: the time left in whole milliseconds, advanced by the game once a frame while it runs, and
// shown as minutes and seconds ("2:59") in white, blinking orange through the last ten seconds.
//
//   CCountdown countdown;            // paused, at the game length setting
//   countdown.Resume();
//   countdown.Update(CCountdown::FrameIncrementMs(engine::Time::deltaTime()));

#include <string>

#include "engine/Math.h"

class CCountdown {
public:
    static constexpr engine::Color kColorNormal = engine::Color::FromRGBA8(255, 255, 255, 255);
    static constexpr engine::Color kColorWarning = engine::Color::FromRGBA8(237, 153, 91, 255);

    // Reads the game length setting and starts paused.
    CCountdown();

    // Takes `TimeIncrement` milliseconds off the time left, down to 0; nothing while paused.
    void Update(int TimeIncrement);
    // "M:SS" of the whole seconds left: 180 gives 3:00, 65 gives 1:05, 600 gives 10:00.
    std::string GetString() const;
    // Normal while 11 or more seconds are left; below that, warning in the first half of each displayed
    // second and normal in the second half, and warning from 0:00 on.
    engine::Color GetColor() const;
    bool IsTimeOver() const { return m_RemainingMilliseconds <= 0; }
    // Milliseconds until what GetString or GetColor show next changes, or the time is over (0 once it is),
    // so that the loop can sleep until then.
    int MillisecondsToNextChange() const;
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    // Lowers the time left to `RemainingMilliseconds` (never raises it); the seconds follow at the next
    // Update.
    void DebugSetRemainingMilliseconds(int RemainingMilliseconds);

    // A frame's duration as the increment: whole milliseconds, the fraction dropped at every frame.
    static int FrameIncrementMs(float DeltaSeconds);

    int m_RemainingSeconds = 0;
    int m_RemainingMilliseconds = 0;
    bool m_Paused = true;
    // The game length in seconds, as read at construction.
    int m_SettingGameLength = 0;
};
