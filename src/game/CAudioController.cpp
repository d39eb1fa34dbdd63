/*
 * Takes the audio service and the sound setting once at Start, then turns each requested effect
 * into its clip path and plays it if the source has that clip.
 */
#include "game/CAudioController.h"

#include "core/SettingsKeys.h"

void CAudioController::Start() {
    m_AudioSource = engine::GetServices().audio;
    // Only a stored 1 turns sounds on.
    m_SoundsEnable = settings::Read(settings::kSound) == 1;
}

void CAudioController::PlaySoundFX(ESound Sound) {
    if (!m_SoundsEnable)
        return;
    const std::string* clip = nullptr;
    switch (Sound) {
        case ESound::WordValid:
            clip = &m_SoundWordValid;
            break;
        case ESound::WordInvalid:
            clip = &m_SoundWordInvalid;
            break;
    }
    if (!clip || clip->empty() || !m_AudioSource || !m_AudioSource->HasClip(*clip))
        return;
    m_AudioSource->PlayOneShot(*clip, 1.0f);
}
