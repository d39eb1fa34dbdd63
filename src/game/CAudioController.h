#pragma once
// The play scene's two sound effects. Clips are resource paths, set in the scene; the sound source is the
// platform's one-shot audio, taken when the scene starts.

#include <string>

#include "engine/GameObject.h"
#include "engine/platform/Services.h"

class CAudioController : public engine::Component {
public:
    enum class ESound { WordValid = 0, WordInvalid = 1 };

    // Plays the clip once, at full volume, over whatever is still playing; silent when sounds are off or the
    // clip or the sound source is missing.
    void PlaySoundFX(ESound Sound);

    engine::Audio* m_AudioSource = nullptr;
    bool m_SoundsEnable = true;
    std::string m_SoundWordValid;
    std::string m_SoundWordInvalid;

protected:
    void Start() override;
};
