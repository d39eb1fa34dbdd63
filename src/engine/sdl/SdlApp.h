#pragma once
// The windowed game: the SDL window and renderer, the frame loop and input, on the SDL service set.
//
// Interactive runs (Run) measure each frame's duration and give it to the engine as it is. A frame runs
// when input arrives or when the frame pacer says one is due (something moved in the last frame, a
// routine or component asked for one); in between the loop sleeps in SDL's event wait, so a still screen
// costs nothing. Running frames are paced at 60 a second (vsync when the display offers it, a sleep
// otherwise) and drawn only when what they show changed. While the window is minimized or the app is in
// the background the game stands still.
//
// The system's life cycle (phones): when the app leaves for the background the engine is told
// (Engine::SetApplicationPaused: a running game pauses, the sound is held) and a finger still down is
// lifted; when it is back the engine is told again and the sound resumes. On low memory the decoded
// sounds, images and font sizes not in use are freed (they come back when needed). When the system ends
// the app the loop stops; the settings need no saving then, since every write is already on disk.
//
// Scripted runs (Frame, from the script runner) advance a fixed 16 ms step per frame with the virtual
// clock and take their input from the script, so they play the same at any speed, with or without a
// display. Without one (SDL_VIDEODRIVER=dummy or offscreen) nobody sees the frames, so they are drawn only
// for screenshots: a scripted three-minute game then takes seconds, not a minute of software rendering.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ScriptTarget.h"
#include "engine/sdl/SdlPointerInput.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

class SdlServices;

struct SdlWindowOptions {
    // Window size in points: a phone in portrait.
    int width = 540;
    int height = 960;
    bool vsync = true;
    std::string title = "Vorkal";
    // Draws every scripted frame, changed or not, even without a display (to measure drawing).
    bool alwaysDraw = false;
    // SDL_GetPerformanceCounter() when the process started, for the start-up figure; 0 = when Open runs.
    std::uint64_t startedAt = 0;
};

class SdlApp final : public ScriptTarget {
public:
    // Starts SDL's video and opens the window; null (with the reason in `error`) when there is no display
    // or no renderer.
    static std::unique_ptr<SdlApp> Open(SdlServices& services, const SdlWindowOptions& options,
                                        std::string& error);
    ~SdlApp() override;
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    Engine& engine() override { return *m_Engine; }
    int stepMs() const override { return kStepMs; }
    KeyValueStore& store() override;
    std::string lastOpenedUrl() override;
    int timesSentToBackground() override;
    // Resizes the window so that its drawable is `width` x `height` pixels.
    bool Resize(int width, int height, std::string& error) override;
    // One scripted frame: events are pumped (only closing and resizing count), the clock moves one step,
    // the engine runs, and the frame is drawn if it changed.
    void Frame() override;
    // Sends the system's background (or foreground) events through SDL's queue and handles them.
    void SetInBackground(bool background) override;
    // Draws the current frame and writes it as a PNG of the drawable's size.
    bool Screenshot(const std::string& file, std::string& error) override;

    // Plays until the window is closed. Returns the process exit code.
    int Run();
    // Runs at most `frames` interactive frames (0 = until closed); for measured runs.
    int Run(std::int64_t frames);
    // One interactive frame, if one is due: events, the engine for the time since the last one, drawing
    // when something changed. False when nothing ran (not due, the window minimized, the app in the
    // background, or closed). A host that owns the loop (the browser) calls it once per display frame; Run
    // calls it too, and sleeps between.
    bool RunOneFrame();
    // Frames run and frames drawn so far.
    const FramePacer& pacer() const { return m_Pacer; }

    SDL_Window* window() const { return m_Window; }
    SdlRenderer& renderer() { return *m_Renderer; }
    // The drawable's size in pixels.
    int pixelWidth() const { return m_PixelWidth; }
    int pixelHeight() const { return m_PixelHeight; }
    bool quitRequested() const { return m_Quit; }
    // Milliseconds from the start (see SdlWindowOptions) to the end of the first drawn frame, or -1 before
    // it.
    double firstFrameMs() const { return m_FirstFrameMs; }
    // The CPU time of each frame so far (game update and drawing, not the wait for the display), in ms.
    const std::vector<double>& frameCpuMs() const { return m_FrameCpuMs; }

    static constexpr int kStepMs = 16;

private:
    SdlApp(SdlServices& services, SDL_Window* window, SDL_Renderer* renderer, std::uint64_t openedAt);

    // Handles pending events; pointer and keys go to the game only when `takeInput`. True when input
    // arrived.
    bool PumpEvents(bool takeInput);
    // The system's life-cycle events (phones): background, foreground, low memory, terminating.
    void HandleAppEvent(Uint32 type);
    // Sleeps until the next frame is due or an event arrives, and at least until a display frame after
    // the last one.
    void WaitForNextFrame();
    // Sleeps at most `ms`, until an event is queued.
    void SleepUntilEvent(int ms);
    void UpdateViewport();
    void Draw();
    // Runs the engine for `delta` seconds and draws the frame when it changed (and `mayDraw`), timing
    // both. True when it was drawn.
    bool UpdateAndDraw(float delta, bool mayDraw);

    SdlServices& m_Services;
    SDL_Window* m_Window;
    SDL_Renderer* m_SdlRenderer;
    std::unique_ptr<SdlRenderer> m_Renderer;
    SdlPointerInput m_Input;
    int m_PixelWidth = 0, m_PixelHeight = 0;
    bool m_Quit = false;
    bool m_Minimized = false;
    // Between the system's background and foreground events: no frame runs.
    bool m_InBackground = false;
    // A window event asked for the next frame to be drawn (resized, uncovered, shown).
    bool m_Redraw = false;
    FramePacer m_Pacer;
    // When the last interactive frame ran (0 before the first), and how long the loop meant to sleep
    // after it: a frame later than that by more than a stall's allowance counts as the allowance.
    std::uint64_t m_LastFrame = 0;
    double m_PlannedSeconds = 0;
    // The video driver draws nowhere anyone can see (dummy, offscreen).
    bool m_Invisible = false;
    bool m_AlwaysDraw = false;
    // SDL's event wait sleeps on this video driver (X11, Wayland, Windows, macOS); on the others (Android,
    // dummy) it polls every millisecond, which costs more than the game's still frames.
    bool m_DriverWaits = false;
    std::uint64_t m_OpenedAt;
    double m_FirstFrameMs = -1;
    std::vector<double> m_FrameCpuMs;
    // Declared last so that the scene (and the sprites it holds) goes before the renderer.
    std::unique_ptr<Engine> m_Engine;
};

}  // namespace engine
