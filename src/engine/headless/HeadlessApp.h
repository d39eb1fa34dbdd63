#pragma once
// Runs an engine frame by frame on a fixed step with scripted input, for tests and scripted runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/platform/ScriptTarget.h"

namespace engine {

class HeadlessApp : public ScriptTarget {
public:
    // Installs `services` and makes a fresh engine. The services must outlive the app.
    explicit HeadlessApp(HeadlessServices& services, int stepMs = 16);

    Engine& engine() override { return m_Engine; }
    HeadlessServices& services() { return m_Services; }
    int stepMs() const override { return m_StepMs; }
    KeyValueStore& store() override { return m_Services.store(); }
    std::string lastOpenedUrl() override;
    int timesSentToBackground() override { return m_Services.activity.movedToBack; }
    // Sets the fixed device's screen size; the canvas scaler, layouts and hit tests read it every frame.
    bool Resize(int width, int height, std::string& error) override;

    // One frame: the clock moves one step, then the engine runs.
    void Frame() override;
    void RunFrames(int count);
    // Runs frames until at least `ms` of virtual time have passed.
    void AdvanceMs(int ms);

    // Scripted input, taking effect on the next frame.
    void PointerDown(Vec2 screenPosition);
    void PointerMove(Vec2 screenPosition);
    void PointerUp();
    void PressBack() { m_Engine.input().PressBack(); }
    void Type(std::string_view text) { m_Engine.input().AddTypedText(text); }
    void Backspace() { m_Engine.input().AddBackspace(); }
    void Submit() { m_Engine.input().AddSubmit(); }
    // Down, one frame, up, one frame: a finger's tap.
    void Tap(Vec2 screenPosition);

private:
    HeadlessServices& m_Services;
    Engine m_Engine;
    int m_StepMs;
    Vec2 m_Pointer;
    bool m_Held = false;
    std::int64_t m_ElapsedMs = 0;
};

}  // namespace engine
