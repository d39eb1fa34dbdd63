/*
 * Opens a sound device once, at construction, then plays clips from a cache of decoded chunks
 * filled on first request. Playing and querying both check that the device is open before they
 * reach the cache, because SDL_mixer decodes into the open device's format. Clips that failed to
 * load are remembered too, so each is looked up and logged once.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sdl/SdlAudioDrivers.h"
#include "engine/sdl/SdlResources.h"

namespace engine {

namespace {

bool OpenDevice() {
    return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

SdlAudio::SdlAudio(const SdlResources& resources) : m_Resources(resources) {
    const char* asked = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (asked && *asked) {
        // The user's choice, as SDL takes it.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogWarning(std::string("Sound is off: no audio (") + SDL_GetError() + ")");
            return;
        }
        // Set before the device is tried, so the destructor shuts the subsystem down even when no
        // device opens. A driver the user named gets no fallback.
        m_SubsystemStarted = true;
        m_Open = OpenDevice();
        if (!m_Open)
            LogWarning(std::string("Sound is off: no audio device (") + Mix_GetError() + ")");
        return;
    }
    std::vector<std::string> compiled;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        compiled.emplace_back(SDL_GetAudioDriver(i));
    std::string tried;
    for (const std::string& driver : AudioDriversToTry(compiled, FindSoundHardware())) {
        tried += (tried.empty() ? "" : ", ") + driver;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            continue;
        if (OpenDevice()) {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            m_SubsystemStarted = true;
            m_Open = true;
            return;
        }
        // SDL counts subsystem starts: without this, the next SDL_InitSubSystem would keep the
        // driver that just failed instead of reading the new hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    LogWarning("Sound is off: no sound device found" + (tried.empty() ? "" : " (tried " + tried + ")"));
}

SdlAudio::~SdlAudio() {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    if (m_Open) {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : m_Chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (m_SubsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(std::string_view clipPath) {
    if (auto found = m_Chunks.find(clipPath); found != m_Chunks.end())
        return found->second;
    if (m_Missing.count(clipPath))
        return nullptr;
    std::string name;
    SDL_RWops* file = m_Resources.Open(clipPath, {".wav", ".ogg"}, name);
    // The 1 hands the file over to SDL_mixer, which closes it even when decoding fails.
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (!chunk) {
        m_Missing.emplace(clipPath);
        LogWarning("Sound clip " + std::string(clipPath) +
                   (file ? std::string(" is unreadable: ") + Mix_GetError() : " is missing"));
        return nullptr;
    }
    m_Chunks.emplace(std::string(clipPath), chunk);
    return chunk;
}

bool SdlAudio::HasClip(std::string_view clipPath) {
    return m_Open && Chunk(clipPath) != nullptr;
}

void SdlAudio::SetSuspended(bool suspended) {
    m_Suspended = suspended;
    if (!m_Open)
        return;
    if (suspended)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlAudio::ReleaseIdleClips() {
    for (auto it = m_Chunks.begin(); it != m_Chunks.end();) {
        bool playing = false;
        // Asking for -1 channels only returns the current count. Mix_GetChunk still names a
        // channel's last chunk after it ends, hence the Mix_Playing test; paused channels count as
        // playing, so held clips survive.
        for (int channel = 0, n = Mix_AllocateChannels(-1); channel < n && !playing; ++channel)
            playing = Mix_Playing(channel) && Mix_GetChunk(channel) == it->second;
        if (playing) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second);
        it = m_Chunks.erase(it);
    }
}

void SdlAudio::PlayOneShot(std::string_view clipPath, float volume) {
    if (!m_Open || m_Suspended)
        return;
    Mix_Chunk* chunk = Chunk(clipPath);
    if (!chunk)
        return;
    // A volume of 0.5 becomes 64 of MIX_MAX_VOLUME's 128; values outside 0 to 1 are clamped first.
    Mix_VolumeChunk(chunk, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // No free channel (many clips at once) drops this one: a missed click is better than a stall.
    Mix_PlayChannel(-1, chunk, 0);
}

}  // namespace engine
