#pragma once
// Which of SDL's audio drivers to try when the user named none (SDL_AUDIODRIVER unset).
//
// SDL would try them itself, in the same order, but its ALSA driver goes ahead on a machine without a
// sound card and ALSA's library then prints a screenful of errors of its own on stderr (through its own
// error handler, which only a program linking ALSA could silence), and so does sndio, which plays
// through ALSA. So the drivers that play through a card of this machine (ALSA, sndio, OSS) are left out
// when it has none; the sound servers (PulseAudio,
// PipeWire, ...) are tried as SDL would, since they fail quietly; the drivers that play to nowhere or
// to a file are never picked.

#include <string>
#include <vector>

namespace engine {

struct SoundHardware {
    // An ALSA playback device node (/dev/snd/pcmC*D*p).
    bool alsaPlayback = false;
    // An OSS device (/dev/dsp).
    bool ossDevice = false;
};

// What this machine has, from its device nodes.
SoundHardware FindSoundHardware();

// The drivers of `compiled` (SDL's order) worth trying on a machine with `hardware`.
std::vector<std::string> AudioDriversToTry(const std::vector<std::string>& compiled,
                                           const SoundHardware& hardware);

}  // namespace engine
