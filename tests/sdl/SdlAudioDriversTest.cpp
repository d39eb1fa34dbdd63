/*
 * Checks which of the compiled-in SDL audio drivers are tried for a given set of sound hardware.
 */
#include "engine/sdl/SdlAudioDrivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SdlAudioDriversTest, CardDriversOnlyWithACardAndNeverTheSilentOnes) {
    const std::vector<std::string> compiled{"pipewire", "pulseaudio", "alsa", "sndio",
                                            "dsp",      "jack",       "disk", "dummy"};
    struct Case {
        engine::SoundHardware hardware;
        std::vector<std::string> tried;
    };
    // The four cases cover both flags in full: the first adds alsa and sndio, the second dsp, and
    // disk and dummy are never expected. The order stays that of compiled.
    const Case cases[] = {
        {{false, false}, {"pipewire", "pulseaudio", "jack"}},
        {{true, false}, {"pipewire", "pulseaudio", "alsa", "sndio", "jack"}},
        {{false, true}, {"pipewire", "pulseaudio", "dsp", "jack"}},
        {{true, true}, {"pipewire", "pulseaudio", "alsa", "sndio", "dsp", "jack"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::AudioDriversToTry(compiled, c.hardware), c.tried)
            << "ALSA " << c.hardware.alsaPlayback << ", OSS " << c.hardware.ossDevice;
    }
    // With nothing compiled in there is nothing to try, even with both flags set.
    EXPECT_TRUE(engine::AudioDriversToTry({}, {true, true}).empty());
}

}  // namespace
