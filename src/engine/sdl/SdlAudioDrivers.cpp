/*
 * Looks for sound device nodes and uses the result to filter SDL's driver list, keeping its order.
 * With no card, pulseaudio, alsa, dummy comes out as pulseaudio alone.
 */
#include "engine/sdl/SdlAudioDrivers.h"

#include <filesystem>

namespace engine {

SoundHardware FindSoundHardware() {
    namespace fs = std::filesystem;
    SoundHardware hardware;
    std::error_code ec;
    // A missing or unreadable folder sets ec, which ends the loop and leaves alsaPlayback false
    // instead of throwing. A name such as pcmC0D0p matches, while the capture node pcmC0D0c does
    // not.
    for (fs::directory_iterator it("/dev/snd", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p"))
            hardware.alsaPlayback = true;
    }
    hardware.ossDevice = fs::exists("/dev/dsp", ec);
    return hardware;
}

std::vector<std::string> AudioDriversToTry(const std::vector<std::string>& compiled,
                                           const SoundHardware& hardware) {
    std::vector<std::string> drivers;
    for (const std::string& name : compiled) {
        if (name == "dummy" || name == "disk")
            continue;
        // sndio plays through ALSA here (and its server through a card), with ALSA's messages.
        if ((name == "alsa" || name == "sndio") && !hardware.alsaPlayback)
            continue;
        if (name == "dsp" && !hardware.ossDevice)
            continue;
        drivers.push_back(name);
    }
    return drivers;
}

}  // namespace engine
