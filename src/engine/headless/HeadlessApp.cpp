#include "engine/headless/HeadlessApp.h"

#include <algorithm>
#include <utility>

namespace engine {

HeadlessApp::HeadlessApp(HeadlessServices& services, int stepMs) : m_Services(services), m_StepMs(stepMs) {
    m_Services.Install();
}

void HeadlessApp::Frame() {
    m_Services.clock.ticks += m_StepMs;
    m_ElapsedMs += m_StepMs;
    // The windowed loop sleeps at most 1.25 s (see SdlApp); a millisecond early counts as on time.
    if (std::exchange(m_Resized, false) || m_Engine.SecondsUntilWake() == 0 ||
        static_cast<double>(m_ElapsedMs) + 1 >= m_DueMs)
        ++m_FramesWoken;
    m_Engine.Frame(static_cast<float>(m_StepMs) / 1000.0f);
    m_Pacer.FrameRan(m_Engine, m_Services.device.width, m_Services.device.height, 0, false);
    m_DueMs =
        static_cast<double>(m_ElapsedMs) + 1000.0 * std::min(m_Pacer.SecondsUntilNextFrame(m_Engine), 1.25);
}

std::string HeadlessApp::lastOpenedUrl() {
    const std::vector<std::string>& opened = m_Services.browser.opened;
    return opened.empty() ? std::string() : opened.back();
}

bool HeadlessApp::Resize(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the screen needs a positive width and height";
        return false;
    }
    m_Services.device.width = width;
    m_Services.device.height = height;
    m_Pacer.Invalidate();
    m_Resized = true;
    return true;
}

void HeadlessApp::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void HeadlessApp::AdvanceMs(int ms) {
    const std::int64_t end = m_ElapsedMs + ms;
    while (m_ElapsedMs < end)
        Frame();
}

void HeadlessApp::PointerDown(Vec2 screenPosition) {
    m_Pointer = screenPosition;
    m_Held = true;
    m_Engine.input().SetPointer(true, m_Pointer);
}

void HeadlessApp::PointerMove(Vec2 screenPosition) {
    m_Pointer = screenPosition;
    m_Engine.input().SetPointer(m_Held, m_Pointer);
}

void HeadlessApp::PointerUp() {
    m_Held = false;
    m_Engine.input().SetPointer(false, m_Pointer);
}

void HeadlessApp::Tap(Vec2 screenPosition) {
    PointerDown(screenPosition);
    Frame();
    PointerUp();
    Frame();
}

}  // namespace engine
