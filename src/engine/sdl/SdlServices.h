#pragma once
// The SDL backend's complete service set, owned in one place. The log is installed first, so that the
// other services can report what they could not do while they start.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SeededRandom.h"
#include "engine/platform/Services.h"
#include "engine/sdl/SdlActivity.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBrowser.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlClock.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlLog.h"
#include "engine/sdl/SdlResources.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace engine {

struct SdlServicesConfig {
    std::filesystem::path resourcesDir;
    // Forces the device language when not empty.
    std::string language;
    // A fixed seed makes grids repeatable; otherwise the seed is random.
    std::optional<std::uint32_t> seed;
    // Scripted runs use a virtual tick advanced by the app's fixed step, and open no links.
    bool virtualClock = false;
    // How data files are opened; SDL_RWFromFile when empty.
    SdlFileOpener openFile;
    // Information lines go to the log too.
    bool verbose = false;
};

class SdlServices {
public:
    // `store` and `analytics` are made by the caller (they depend on where settings live).
    SdlServices(const SdlServicesConfig& config, std::unique_ptr<KeyValueStore> store,
                std::unique_ptr<Analytics> analytics);
    ~SdlServices();
    SdlServices(const SdlServices&) = delete;
    SdlServices& operator=(const SdlServices&) = delete;

    // Makes this set the one in force (done by the constructor; again after another set was installed).
    void Install();
    // Replaces the settings store (made once the log is up, so that opening it can report problems).
    void UseStore(std::unique_ptr<KeyValueStore> store);
    // Puts other resources in force for the game (the browser build's, which fetch what the page did not
    // bring); they outlive this set. Null goes back to the folder's own.
    void UseResources(Resources* resources);

    KeyValueStore& store() { return *m_Store; }
    SdlResources& resources() { return m_Resources; }
    SdlFonts& fonts() { return *m_Fonts; }
    SdlClock& clock() { return m_Clock; }
    SdlDevice& device() { return m_Device; }
    SdlActivity& activity() { return m_Activity; }
    SdlBrowser& browser() { return m_Browser; }
    SdlClipboard& clipboard() { return m_Clipboard; }
    SdlAudio& audio() { return *m_Audio; }

private:
    SdlLog m_Log;
    SdlResources m_Resources;
    SdlClock m_Clock;
    SdlDevice m_Device;
    SeededRandom m_Random;
    SdlBrowser m_Browser;
    SdlActivity m_Activity;
    SdlClipboard m_Clipboard;
    Resources* m_ResourcesInForce = nullptr;
    std::unique_ptr<KeyValueStore> m_Store;
    std::unique_ptr<Analytics> m_Analytics;
    std::unique_ptr<ReviewPrompt> m_Review;
    std::unique_ptr<SdlAudio> m_Audio;
    std::unique_ptr<SdlFonts> m_Fonts;
    std::unique_ptr<SdlTextMeasurer> m_TextMeasurer;
};

}  // namespace engine
