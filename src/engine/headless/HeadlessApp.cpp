/*
 * Drives the engine on virtual time: Frame moves the manual clock and the engine by the same fixed
 * step, and the other running methods are loops over it. Pointer calls just feed the input, so
 * their effect waits for a later Frame.
 */
#include "engine/headless/HeadlessApp.h"

namespace engine {

HeadlessApp::HeadlessApp(HeadlessServices& services, int stepMs) : m_Services(services), m_StepMs(stepMs) {
    m_Services.Install();
}

void HeadlessApp::Frame() {
    // The clock moves first, so code run in this frame reads the new time.
    m_Services.clock.ticks += m_StepMs;
    m_ElapsedMs += m_StepMs;
    m_Engine.Frame(static_cast<float>(m_StepMs) / 1000.0f);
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
    return true;
}

void HeadlessApp::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void HeadlessApp::AdvanceMs(int ms) {
    const std::int64_t end = m_ElapsedMs + ms;
    // Rounds up to whole steps: 40 ms at a step of 16 runs three frames, 48 ms. The step must be
    // positive for the loop to end.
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
    // This frame publishes the press; without it the release would overwrite the held state before
    // the game saw it.
    Frame();
    PointerUp();
    Frame();
}

}  // namespace engine
