/*
 * Exercises the SDL backends of the engine's services against real files: images, sounds, fonts
 * and a fake link opener are written to a scratch folder, then loaded through SdlResources and the
 * classes built on it. The fixture installs a capturing log as the only service, so tests can
 * count log lines as well as check results. A load that fails is expected to give null, silence or
 * a log line, with repeated requests adding no further lines. Tests that change the locale or an
 * environment variable save the old value first and put it back afterwards.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/headless/HeadlessServices.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBrowser.h"
#include "engine/sdl/SdlClock.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlResources.h"
#include "engine/sdl/SdlSpriteData.h"
#include "engine/sdl/SdlTextMeasurer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A scratch resources folder and a capturing log in force for one test.
class SdlServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running in parallel processes out of each
        // other's folders. Clearing the path first matters because an interrupted run may have
        // left files under the same name.
        root = fs::temp_directory_path() /
               ("vorkal_sdl_" + std::to_string(getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "letters");
        fs::create_directories(root / "sounds");
        Services services;
        // The services hold a pointer to the fixture's own log, so TearDown has to reset them
        // before the fixture is destroyed.
        services.log = &log;
        SetServices(services);
    }
    void TearDown() override {
        SetServices({});
        fs::remove_all(root);
    }

    // The fill colour is arbitrary, since the tests compare only width and height. A failed ASSERT
    // returns from this helper alone, and the calling test carries on.
    void WritePng(const fs::path& file, int width, int height) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 95, 218, 147, 255));
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    // A short 16-bit mono PCM WAV of silence.
    void WriteWav(const fs::path& file) {
        // 2205 samples at 22050 per second last a tenth of a second; at two bytes each they take
        // 4410 bytes.
        const std::uint32_t rate = 22050, samples = 2205, dataBytes = samples * 2;
        std::ofstream out(file, std::ios::binary);
        // These write the host's own byte order, which matches the little-endian fields of a WAV
        // file on a little-endian machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        // The size leaves out the first 8 bytes of the file. What remains is "WAVE" (4), the
        // format chunk (8 + 16) and the data header (8), so 36 + 4410 = 4446 here.
        u32(36 + dataBytes);
        out << "WAVEfmt ";
        // A 16-byte format chunk follows: PCM, one channel, the sample rate, 44100 bytes per
        // second, 2 bytes per frame, 16 bits per sample.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out << "data";
        u32(dataBytes);
        out << std::string(dataBytes, '\0');
    }

    fs::path root;
    CapturingLog log;
};

TEST(SdlBrowserTest, OpensOnlyWebAndMailAddresses) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The refused cases cover other schemes, a single slash, a scheme with nothing after it, an
    // embedded line break, a bare path and the empty string. The upper-case HTTPS entry requires
    // the scheme to match whatever its case.
    const Case cases[] = {
        {"https://fr.wiktionary.org/wiki/CHAT", true},
        {"http://www.quorrin.com", true},
        {"HTTPS://en.wiktionary.org/w/index.php?search=caf%C3%A9", true},
        {"mailto:support@quorrin.com?subject=Vorkal", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:/missing-slash", false},
        {"https://", false},
        {"mailto:", false},
        {"https://example.org/\nsecond line", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(SdlClockTest, ShortDateFollowsTheLocaleAndHasNoSemicolon) {
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    EXPECT_EQ(FormatShortDate({2026, 12, 23, 18, 30, 0}), "12/23/26");
    EXPECT_EQ(FormatShortDate({2027, 1, 5, 0, 0, 0}), "01/05/27");
    std::setlocale(LC_TIME, saved.c_str());
    // The caller's locale is back in force and its date order is unknown, so only the absence of a
    // semicolon can be checked.
    EXPECT_EQ(FormatShortDate({2026, 12, 23, 0, 0, 0}).find(';'), std::string::npos);
}

TEST(SdlClockTest, VirtualTicksMoveOnlyWhenAdvanced) {
    SdlClock clock;
    clock.UseVirtualTicks();
    EXPECT_EQ(clock.TickMs(), 0);
    clock.Advance(16);
    clock.Advance(16);
    EXPECT_EQ(clock.TickMs(), 32);
    // Virtual ticks stand at 32 after two steps of 16, yet the date must still be a plausible
    // calendar date rather than one counted from zero.
    const LocalDateTime now = clock.Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

TEST_F(SdlServicesTest, SpritesAreDecodedAndPathsStayInsideTheFolder) {
    WritePng(root / "letters" / "letter_A.png", 12, 20);
    // A sibling of the root holding a real PNG. Because the image exists, a null result below
    // means the path was refused, not that the file was absent.
    const fs::path outside = root.parent_path() / (root.filename().string() + "_outside");
    fs::create_directories(outside);
    WritePng(outside / "secret.png", 4, 4);
    SdlResources resources(root);

    // The extension may be given or left out, and a backslash works as a separator; all three
    // spellings must reach the same 12 by 20 image.
    for (const char* path : {"letters/letter_A", "letters\\letter_A", "letters/letter_A.png"}) {
        std::shared_ptr<Sprite> sprite = resources.LoadSprite(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->width, 12);
        EXPECT_EQ(sprite->height, 20);
        ASSERT_NE(SdlSpriteData::Of(*sprite), nullptr);
        EXPECT_EQ(SdlSpriteData::Of(*sprite)->surface()->w, 12);
    }
    EXPECT_EQ(resources.LoadSprite("letters/letter_Z"), nullptr);
    EXPECT_EQ(resources.LoadSprite("../" + outside.filename().string() + "/secret"), nullptr);
    EXPECT_EQ(resources.LoadSprite((outside / "secret.png").string()), nullptr);
    fs::remove_all(outside);

    // Not an image: refused with a log line, never a crash.
    std::ofstream(root / "letters" / "letter_B.png") << "not a png";
    EXPECT_EQ(resources.LoadSprite("letters/letter_B"), nullptr);
    EXPECT_TRUE(log.Contains("letter_B"));

    // A sprite of another backend is not mistaken for ours.
    Sprite foreign;
    foreign.backendData = std::make_shared<int>(3);
    EXPECT_EQ(SdlSpriteData::Of(foreign), nullptr);
}

TEST_F(SdlServicesTest, SoundPlaysAClipAndMissingClipsAreLoggedOnce) {
    WriteWav(root / "sounds" / "word_valid.wav");
    SdlResources resources(root);
    SdlAudio audio(resources);
    ASSERT_TRUE(audio.deviceOpen()) << "the dummy audio driver always opens";
    EXPECT_TRUE(audio.HasClip("sounds/word_valid"));
    audio.PlayOneShot("sounds/word_valid", 0.5f);

    // One query and two plays of the same missing clip must add up to a single warning.
    EXPECT_FALSE(audio.HasClip("sounds/word_invalid"));
    audio.PlayOneShot("sounds/word_invalid", 1.0f);
    audio.PlayOneShot("sounds/word_invalid", 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("sounds/word_invalid is missing"));
}

TEST_F(SdlServicesTest, WithoutAnAudioDeviceTheGameIsSilent) {
    const char* saved = SDL_getenv("SDL_AUDIODRIVER");
    const std::string previous = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WriteWav(root / "sounds" / "word_valid.wav");
    SdlResources resources(root);
    {
        // The inner scope ends the audio object's life before the driver variable is restored.
        // Opening, querying and playing together may log only one warning.
        SdlAudio audio(resources);
        EXPECT_FALSE(audio.deviceOpen());
        EXPECT_FALSE(audio.HasClip("sounds/word_valid"));
        audio.PlayOneShot("sounds/word_valid", 1.0f);
    }
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Sound is off"));
}

TEST_F(SdlServicesTest, TextIsMeasuredWithTheGameFont) {
    SdlResources resources(VORKAL_RESOURCES_DIR);
    SdlFonts fonts(resources);
    if (!fonts.available())
        GTEST_SKIP() << "no Roboto font in the resources or the system";
    SdlTextMeasurer measurer(fonts);

    EXPECT_EQ(measurer.LineWidth("", 40), 0);
    const float word = measurer.LineWidth("WORD", 40);
    // Loose bounds that hold across font versions: four letters at size 40 must average between 10
    // and 40 units each.
    EXPECT_GT(word, 40);
    EXPECT_LT(word, 160);
    // A proportional font: W is wider than I.
    EXPECT_GT(measurer.LineWidth("WWWW", 40), measurer.LineWidth("IIII", 40));
    // Twice the size, about twice the width; a fractional size lies between its neighbours.
    EXPECT_NEAR(measurer.LineWidth("WORD", 80), 2 * word, 0.1f * word);
    // Equality is allowed, so a measurer that rounds 40.4 down to 40 passes too.
    EXPECT_GE(measurer.LineWidth("WORD", 40.4f), word);
    const float line = measurer.LineHeight(40);
    EXPECT_GT(line, 40);
    EXPECT_LT(line, 60);
    // The bytes are UTF-8 for a word with two accented letters, which must measure as text.
    EXPECT_GT(measurer.LineWidth("\xC3\xA9t\xC3\xA9", 40), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A font file that cannot be read is tried and logged once, not on every text request; a styled face
// that cannot be read gives way to the regular one.
TEST_F(SdlServicesTest, AnUnreadableFontIsLoggedOnceAndNotTriedAgain) {
    fs::create_directories(root / "fonts");
    std::ofstream(root / "fonts" / "Roboto-Regular.ttf") << "not a font";
    {
        SdlResources resources(root);
        SdlFonts fonts(resources);
        // The font counts as available while its file is merely present; only the failed read in
        // the first Get turns this false.
        ASSERT_TRUE(fonts.available());
        // The repeated 20 and the new sizes check that the failure is remembered for the face as a
        // whole, not per size. With the bold request below, five calls yield one error.
        for (int size : {20, 20, 31, 44})
            EXPECT_EQ(fonts.Get(size), nullptr);
        EXPECT_EQ(fonts.Get(20, true), nullptr);
        EXPECT_FALSE(fonts.available());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("text is not drawn this run"));
    }

    const fs::path system = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
    if (!fs::is_regular_file(system))
        GTEST_SKIP() << "no readable Roboto font for the styled-face case";
    fs::copy_file(system, root / "fonts" / "Roboto-Regular.ttf", fs::copy_options::overwrite_existing);
    std::ofstream(root / "fonts" / "Roboto-Bold.ttf") << "not a font either";
    // Drops the error from the first half so that the count below covers the styled face alone.
    log.lines.clear();
    SdlResources resources(root);
    SdlFonts fonts(resources);
    TTF_Font* regular = fonts.Get(20);
    ASSERT_NE(regular, nullptr);
    // The fallback returns the very same font pointer as the regular face, and asking again must
    // not log a second error.
    EXPECT_EQ(fonts.Get(20, true), regular);
    EXPECT_EQ(fonts.Get(20, true), regular);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("using the regular face this run"));
}

// Without an xdg-open on the search path, a link is reported as not opened instead of silently lost.
TEST_F(SdlServicesTest, ALinkWithNoProgramToOpenItIsReported) {
    fs::create_directories(root / "bin");
    // The search list is colon-separated like PATH. The "none" folder is never created, so a
    // missing entry must be passed over, here and when it comes first below.
    EXPECT_FALSE(HasLinkOpener((root / "bin").string() + ":" + (root / "none").string()));
    const fs::path opener = root / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\n";
    EXPECT_FALSE(HasLinkOpener((root / "bin").string()));  // not executable
    fs::permissions(opener, fs::perms::owner_all);
    EXPECT_TRUE(HasLinkOpener((root / "none").string() + ":" + (root / "bin").string()));

    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // With PATH naming only a missing folder, an opener installed on the machine cannot be found,
    // so the test does not launch a real browser.
    setenv("PATH", (root / "none").c_str(), 1);
    SdlBrowser browser;
    browser.OpenUrl("https://example.org/");
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_TRUE(log.Contains("no program to open links is installed"));
}

}  // namespace
