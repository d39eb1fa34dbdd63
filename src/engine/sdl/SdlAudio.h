#pragma once
// One-shot sound clips with SDL_mixer. Clips are files of the resources ("sounds/word_valid" is
// sounds/word_valid.wav or .ogg), read through SDL's file layer, decoded on first use and kept. Without an
// audio device, or for a missing clip, the game stays silent and says so once in the log. Unless
// SDL_AUDIODRIVER names a driver, the device is looked for quietly (see SdlAudioDrivers.h).

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/platform/Services.h"

namespace engine {

class SdlResources;

class SdlAudio final : public Audio {
public:
    // Opens the audio device; when that fails every call is silent.
    explicit SdlAudio(const SdlResources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasClip(std::string_view clipPath) override;
    void PlayOneShot(std::string_view clipPath, float volume) override;
    // Holds the clips playing (and starts none) while the app is away; resumes them when it is back.
    void SetSuspended(bool suspended) override;
    // Frees the decoded clips that are not playing (the system is short of memory); they are decoded
    // again when next played.
    void ReleaseIdleClips();

    bool deviceOpen() const { return m_Open; }
    bool suspended() const { return m_Suspended; }

private:
    // The decoded clip, or null (logged once) when it is missing or unreadable.
    Mix_Chunk* Chunk(std::string_view clipPath);

    const SdlResources& m_Resources;
    bool m_Open = false;
    bool m_SubsystemStarted = false;
    bool m_Suspended = false;
    std::map<std::string, Mix_Chunk*, std::less<>> m_Chunks;
    std::set<std::string, std::less<>> m_Missing;
};

}  // namespace engine
