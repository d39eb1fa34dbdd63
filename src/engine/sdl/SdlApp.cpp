#include "engine/sdl/SdlApp.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <utility>

#include "engine/sdl/SdlAppPresence.h"
#include "engine/sdl/SdlServices.h"
#include "engine/sdl/SdlSpriteData.h"

namespace engine {

namespace {
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
// A frame later than planned by more than this (a stall, a debugger) counts as this much late, so the
// countdown does not jump.
constexpr float kMaxDeltaSeconds = 0.1f;
// The longest sleep between two frames, even when nothing is scheduled: something that changed without
// asking for a frame still shows soon (a little over a second, so that a countdown asking for a frame
// in one second and a hair is not woken a hair early).
constexpr double kMaxSleepSeconds = 1.25;

double SecondsSince(std::uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The CPU time this thread has used, in ms: what a frame costs, whatever else the machine runs meanwhile
// (the wall clock where the system cannot tell a thread's time).
double ThreadCpuMs() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
#endif
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

std::unique_ptr<SdlApp> SdlApp::Open(SdlServices& services, const SdlWindowOptions& options,
                                     std::string& error) {
    const std::uint64_t openedAt = options.startedAt ? options.startedAt : SDL_GetPerformanceCounter();
    // Touches are the pointer on phones and the mouse on the desktop; neither is turned into the other
    // behind our back except the mouse copies of touches, which the input filters out.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The layout is made for a phone held upright (phones follow it; desktop windows ignore it).
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to its offscreen driver when there is no display; a game nobody can see is only
    // wanted when asked for by name (tests, pictures).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The input field turns text input on while it has the focus.
    SDL_StopTextInput();
    auto app = std::unique_ptr<SdlApp>(new SdlApp(services, window, renderer, openedAt));
    if (options.alwaysDraw) {
        app->m_Invisible = false;
        app->m_AlwaysDraw = true;
    }
    return app;
}

SdlApp::SdlApp(SdlServices& services, SDL_Window* window, SDL_Renderer* renderer, std::uint64_t openedAt)
    : m_Services(services),
      m_Window(window),
      m_SdlRenderer(renderer),
      m_Renderer(std::make_unique<SdlRenderer>(renderer, services.fonts())),
      m_OpenedAt(openedAt) {
    m_Services.activity().SetWindow(window);
    const char* driver = SDL_GetCurrentVideoDriver();
    m_Invisible = driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
    // The drivers whose event wait sleeps until an event comes; the others' poll.
    for (const char* waits : {"x11", "wayland", "windows", "cocoa"})
        m_DriverWaits = m_DriverWaits || (driver && SDL_strcmp(driver, waits) == 0);
    UpdateViewport();
    m_Engine = std::make_unique<Engine>();
}

SdlApp::~SdlApp() {
    m_Engine.reset();
    m_Renderer.reset();
    SdlSpriteData::ReleaseTexturesOf(m_SdlRenderer);
    m_Services.activity().SetWindow(nullptr);
    SDL_DestroyRenderer(m_SdlRenderer);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

KeyValueStore& SdlApp::store() {
    return m_Services.store();
}

std::string SdlApp::lastOpenedUrl() {
    return m_Services.browser().lastUrl();
}

int SdlApp::timesSentToBackground() {
    return m_Services.activity().timesMovedToBack();
}

bool SdlApp::Resize(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the screen needs a positive width and height";
        return false;
    }
    // The window is sized in points; on a high-density display a point is more than one pixel.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    const double xScale = windowWidth > 0 && m_PixelWidth > 0 ? double(m_PixelWidth) / windowWidth : 1.0;
    const double yScale = windowHeight > 0 && m_PixelHeight > 0 ? double(m_PixelHeight) / windowHeight : 1.0;
    SDL_SetWindowSize(m_Window, std::max(1, static_cast<int>(width / xScale + 0.5)),
                      std::max(1, static_cast<int>(height / yScale + 0.5)));
    UpdateViewport();
    if (m_PixelWidth != width || m_PixelHeight != height) {
        error = "the window is " + std::to_string(m_PixelWidth) + " x " + std::to_string(m_PixelHeight) +
                " pixels, not " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    return true;
}

void SdlApp::UpdateViewport() {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(m_SdlRenderer, &m_PixelWidth, &m_PixelHeight) != 0) {
        m_PixelWidth = windowWidth;
        m_PixelHeight = windowHeight;
    }
    m_Input.SetViewport(windowWidth, windowHeight, m_PixelWidth, m_PixelHeight);
    m_Services.device().SetScreenSize(m_PixelWidth, m_PixelHeight);
    // SDL gives the display's density per window point; the drawable may have more pixels than points.
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) == 0 && dpi > 0 &&
        windowWidth > 0)
        m_Services.device().SetDpi(dpi * static_cast<float>(m_PixelWidth) / static_cast<float>(windowWidth));
}

bool SdlApp::PumpEvents(bool takeInput) {
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ReportAppPresence(event);
        switch (event.type) {
            case SDL_QUIT:
                m_Quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                    // A display of another density changes the drawable's size, not the window's.
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        UpdateViewport();
                        m_Redraw = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        m_Minimized = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        m_Minimized = false;
                        m_Redraw = true;
                        break;
                    // Uncovered: what was drawn there may be gone.
                    case SDL_WINDOWEVENT_EXPOSED:
                        m_Redraw = true;
                        break;
                    default:
                        break;
                }
                break;
            // The renderer's targets (or all its textures) were lost: draw everything again.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                m_Redraw = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
            case SDL_APP_LOWMEMORY:
            case SDL_APP_TERMINATING:
                HandleAppEvent(event.type);
                break;
            default:
                if (takeInput)
                    input = m_Input.Handle(event) || input;
                break;
        }
    }
    return input;
}

void SdlApp::HandleAppEvent(Uint32 type) {
    switch (type) {
        case SDL_APP_WILLENTERBACKGROUND:
            // The engine heard it through ReportAppPresence (the one path, shared with focus loss).
            m_InBackground = true;
            m_Input.LiftPointer();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            m_InBackground = false;
            // The surface may be new: what was drawn before is gone.
            m_Redraw = true;
            break;
        case SDL_APP_LOWMEMORY:
            LogWarning("The system is short of memory: freeing decoded sounds, images and fonts not in use");
            m_Services.audio().ReleaseIdleClips();
            m_Services.resources().ReleaseUnusedSprites();
            m_Services.fonts().CloseAll();
            break;
        case SDL_APP_TERMINATING:
            LogInfo("The system is ending the app");
            m_Quit = true;
            break;
        default:
            break;
    }
}

void SdlApp::SetInBackground(bool background) {
    const Uint32 types[2][2] = {{SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND},
                                {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}};
    for (Uint32 type : types[background ? 1 : 0]) {
        SDL_Event event{};
        event.type = type;
        if (SDL_PushEvent(&event) < 0)
            LogWarning(std::string("Could not queue a life-cycle event: ") + SDL_GetError());
    }
    PumpEvents(false);
}

void SdlApp::Draw() {
    m_Renderer->Draw(*m_Engine, m_PixelWidth, m_PixelHeight, m_Input.composition());
    if (m_FirstFrameMs < 0)
        m_FirstFrameMs = SecondsSince(m_OpenedAt) * 1000.0;
}

bool SdlApp::UpdateAndDraw(float delta, bool mayDraw) {
    const double start = ThreadCpuMs();
    m_Engine->Frame(delta);
    m_Renderer->UpdateTextInput(m_Window);
    const bool draw =
        m_Pacer.FrameRan(*m_Engine, m_PixelWidth, m_PixelHeight,
                         std::hash<std::string>{}(m_Input.composition()), std::exchange(m_Redraw, false)) &&
        mayDraw;
    if (draw)
        Draw();
    // Bounded, so that a game left open for days does not grow.
    if (m_FrameCpuMs.size() < 1'000'000)
        m_FrameCpuMs.push_back(ThreadCpuMs() - start);
    return draw;
}

void SdlApp::Frame() {
    PumpEvents(false);
    m_Services.clock().Advance(kStepMs);
    m_Redraw = m_Redraw || m_AlwaysDraw;
    // A frame not drawn is not presented either: the back buffer's content is undefined after a present.
    if (UpdateAndDraw(static_cast<float>(kStepMs) / 1000.0f, !m_Invisible))
        SDL_RenderPresent(m_SdlRenderer);
}

bool SdlApp::Screenshot(const std::string& file, std::string& error) {
    Draw();
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, m_PixelWidth, m_PixelHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(m_SdlRenderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels,
                                   shot->pitch) == 0;
    if (!ok)
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    else if (IMG_SavePNG(shot, file.c_str()) != 0) {
        ok = false;
        error = "cannot write " + file + ": " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    SDL_RenderPresent(m_SdlRenderer);
    return ok;
}

int SdlApp::Run() {
    return Run(0);
}

int SdlApp::Run(std::int64_t frames) {
    m_LastFrame = SDL_GetPerformanceCounter();
    for (std::int64_t n = 0; !m_Quit && (frames <= 0 || n < frames);) {
        if (RunOneFrame())
            ++n;
        if (m_Quit)
            break;
        if (m_Minimized || m_InBackground) {
            // In the background: nothing runs until the window comes back.
            SleepUntilEvent(100);
            continue;
        }
        WaitForNextFrame();
    }
    return 0;
}

bool SdlApp::RunOneFrame() {
    if (m_LastFrame == 0)
        m_LastFrame = SDL_GetPerformanceCounter();
    const bool input = PumpEvents(true) || m_Input.hasPending();
    if (m_Minimized || m_InBackground || m_Quit) {
        m_LastFrame = SDL_GetPerformanceCounter();
        m_PlannedSeconds = 0;
        return false;
    }
    const double elapsed = SecondsSince(m_LastFrame);
    // A millisecond early counts as on time: the event wait sleeps whole milliseconds.
    const double due = std::min(m_Pacer.SecondsUntilNextFrame(*m_Engine), kMaxSleepSeconds);
    if (!input && !m_Redraw && elapsed + 0.001 < due)
        return false;
    // The real time since the last frame, so that the countdown and waiting routines stay exact however
    // long the loop slept; only a stall beyond the planned sleep (a debugger, a suspended laptop) is cut
    // short, so that the countdown does not jump.
    const double planned = std::max(m_PlannedSeconds, 0.0);
    const auto delta = static_cast<float>(std::min(elapsed, planned + static_cast<double>(kMaxDeltaSeconds)));
    m_LastFrame = SDL_GetPerformanceCounter();
    m_Input.Publish(m_Engine->input());
    if (UpdateAndDraw(delta, true))
        SDL_RenderPresent(m_SdlRenderer);
    m_PlannedSeconds = std::min(m_Pacer.SecondsUntilNextFrame(*m_Engine), kMaxSleepSeconds);
    return true;
}

void SdlApp::SleepUntilEvent(int ms) {
    if (m_DriverWaits) {
        SDL_WaitEventTimeout(nullptr, ms);
        return;
    }
    // SDL's own wait would look every millisecond here: look every few instead.
    constexpr int kSliceMs = 8;
    const std::uint64_t start = SDL_GetPerformanceCounter();
    for (int left = ms; left > 0; left = ms - static_cast<int>(SecondsSince(start) * 1000.0)) {
        SDL_Delay(static_cast<Uint32>(std::min(left, kSliceMs)));
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
            return;
    }
}

void SdlApp::WaitForNextFrame() {
    const double due = std::min(m_Pacer.SecondsUntilNextFrame(*m_Engine), kMaxSleepSeconds);
    if (due >= kTargetFrameSeconds) {
        // Still: sleep until the next scheduled change, or until an event comes.
        const double left = due - SecondsSince(m_LastFrame);
        if (left > 0)
            SleepUntilEvent(static_cast<int>(std::ceil(left * 1000.0)));
    }
    // Never more than 60 frames a second, however fast events come (a mouse reports at 125 Hz and more);
    // without vsync (or on a faster display, or for a frame not drawn) sleep out the rest of the frame.
    const double spent = SecondsSince(m_LastFrame);
    if (spent < kTargetFrameSeconds)
        SDL_Delay(static_cast<Uint32>((kTargetFrameSeconds - spent) * 1000.0));
}

}  // namespace engine
