/*
 * Owns the backend's services and publishes raw pointers to them through SetServices. Whatever
 * replaces an owned service or the resources in force must call Install again, because the
 * published pointers do not follow the members.
 */
#include "engine/sdl/SdlServices.h"

#include <random>

#include "engine/store/LoggingReviewPrompt.h"

namespace engine {

namespace {
std::uint32_t FreshSeed() {
    std::random_device device;
    return device();
}
}  // namespace

SdlServices::SdlServices(const SdlServicesConfig& config, std::unique_ptr<KeyValueStore> store,
                         std::unique_ptr<Analytics> analytics)
    : m_Resources(config.resourcesDir.string(), config.openFile),
      m_Device(config.language),
      m_Random(config.seed.value_or(FreshSeed())),
      m_Store(std::move(store)),
      m_Analytics(std::move(analytics)),
      m_Review(std::make_unique<LoggingReviewPrompt>()) {
    m_Log.showInfo = config.verbose;
    if (config.virtualClock) {
        m_Clock.UseVirtualTicks();
        m_Browser.openForReal = false;
        m_Clipboard.useSystem = false;
    }
    // Audio, fonts and the text measurer are still null in this first set; the second Install,
    // after they are built, adds them.
    Install();
    m_Audio = std::make_unique<SdlAudio>(m_Resources);
    m_Fonts = std::make_unique<SdlFonts>(m_Resources);
    m_TextMeasurer = std::make_unique<SdlTextMeasurer>(*m_Fonts);
    Install();
}

// The log's address identifies the set in force, so a set installed later by another instance is
// left in place.
SdlServices::~SdlServices() {
    // Nothing may reach these services once they are gone.
    if (GetServices().log == &m_Log)
        SetServices({});
}

void SdlServices::UseStore(std::unique_ptr<KeyValueStore> store) {
    // The old store is destroyed here while the published pointer still names it, so Install has
    // to follow directly.
    m_Store = std::move(store);
    Install();
}

void SdlServices::UseResources(Resources* resources) {
    m_ResourcesInForce = resources;
    Install();
}

void SdlServices::Install() {
    Services services;
    services.store = m_Store.get();
    // Affects only users of the published set: audio and fonts were constructed with m_Resources
    // and keep using it.
    services.resources = m_ResourcesInForce ? m_ResourcesInForce : &m_Resources;
    services.log = &m_Log;
    services.random = &m_Random;
    services.clock = &m_Clock;
    services.device = &m_Device;
    services.audio = m_Audio.get();
    services.browser = &m_Browser;
    services.analytics = m_Analytics.get();
    services.review = m_Review.get();
    services.activity = &m_Activity;
    services.textMeasurer = m_TextMeasurer.get();
    services.clipboard = &m_Clipboard;
    SetServices(services);
}

}  // namespace engine
