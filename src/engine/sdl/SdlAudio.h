#pragma once
// One-shot sound clips with SDL_mixer. Clips are files under the resources folder ("sounds/word_valid"
// is sounds/word_valid.wav or .ogg), decoded on first use and kept. Without an audio device, or for a
// missing clip, the game stays silent and says so once in the log. Unless SDL_AUDIODRIVER names a driver,
// the device is looked for quietly (see SdlAudioDrivers.h).

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/platform/Services.h"

namespace engine {

class FolderResources;

class SdlAudio final : public Audio {
public:
    // Opens the audio device; when that fails every call is silent.
    explicit SdlAudio(const FolderResources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasClip(std::string_view clipPath) override;
    void PlayOneShot(std::string_view clipPath, float volume) override;

    bool deviceOpen() const { return m_Open; }

private:
    // The decoded clip, or null (logged once) when it is missing or unreadable.
    Mix_Chunk* Chunk(std::string_view clipPath);

    const FolderResources& m_Resources;
    bool m_Open = false;
    bool m_SubsystemStarted = false;
    std::map<std::string, Mix_Chunk*, std::less<>> m_Chunks;
    std::set<std::string, std::less<>> m_Missing;
};

}  // namespace engine
