#pragma once
// The platform services the game sees: one set of interfaces, installed by the backend at start-up and
// reached through engine::GetServices(). Game code never constructs a backend.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Sprite;

// Persistent integers and texts. Every read passes its own default.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Runs `writes` as one transaction: every write made inside it lands, or none does (a full disk, the
    // process killed halfway). Reads inside see the writes already made. A call inside another joins it.
    // Returns whether it was kept; a failure is logged once, naming `what` ("the game's result").
    virtual bool RunTransaction(std::string_view what, const std::function<void()>& writes) = 0;
};

// Resources by path ("grids-fr/allgrids_3", "dic-fr-full\\dic_ABC", "letters/letter_A").
// A backslash between folder and file name is the same as a slash.
class Resources {
public:
    virtual ~Resources() = default;
    // The whole text of the resource, or nothing when it does not exist.
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
    // The sprite at the path, or null when it does not exist or is not an image. A backend may hand the
    // same sprite to every caller of one path (decoded once), so callers never change a sprite.
    virtual std::shared_ptr<Sprite> LoadSprite(std::string_view path) = 0;
    // True while a resource that LoadText did not find is being fetched (the browser build fetches some
    // when first asked for them): LoadText finds it once this turns false, unless it could not be had.
    virtual bool Pending(std::string_view path) {
        (void)path;
        return false;
    }
};

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

// Uniform random integers.
class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; only differences mean something.
    virtual std::int64_t TickMs() = 0;
    virtual LocalDateTime Now() = 0;
    // The device locale's short numeric date of the given day (e.g. "23/12/2026" or "12/23/26").
    virtual std::string ShortDate(const LocalDateTime& when) = 0;
};

// Pixels the screen's edges keep from controls (a notch, rounded corners, the system's bars).
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Device {
public:
    virtual ~Device() = default;
    // ISO 639-1 code of the device language, lower case ("en", "fr", ...).
    virtual std::string Language() = 0;
    // Screen size in pixels.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // The screen's pixel density in dots per inch; 160 (one pixel a density-independent pixel) when the
    // device does not know it.
    virtual float Dpi() { return kDefaultDpi; }
    // The edges of the screen, in pixels, where controls must not go; none by default.
    virtual SafeAreaInsets SafeArea() { return {}; }

    static constexpr float kDefaultDpi = 160;
};

// One-shot sound clips, named by resource path ("sounds/word_valid").
class Audio {
public:
    virtual ~Audio() = default;
    // Whether the clip can be played (it exists and there is an output).
    virtual bool HasClip(std::string_view clipPath) = 0;
    virtual void PlayOneShot(std::string_view clipPath, float volume) = 0;
    // While the app is away: what plays is held, and new clips are not started.
    virtual void SetSuspended(bool suspended) { (void)suspended; }
};

// Opens a web or mail address in the system browser or mail client.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(std::string_view url) = 0;
};

// A parameter's value keeps its kind: a whole number is sent as a number, a text as a text.
using AnalyticsValue = std::variant<std::int64_t, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    virtual void RequestReview() = 0;
};

// The app as a whole: moving it to the background (the back key on the main menu).
class Activity {
public:
    virtual ~Activity() = default;
    virtual void MoveTaskToBack() = 0;
};

// The system clipboard: the game puts a short text there for the player to paste elsewhere (a result to
// share). Nothing is sent anywhere.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's text; false (logged by the backend) when the system refused it.
    virtual bool SetText(std::string_view text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual std::string GetText() = 0;
};

struct TextSize {
    float width = 0;
    float height = 0;
};

// Measures laid-out text. `text` is plain text (tags already removed) of one style run set; the measurer
// breaks lines at spaces to fit `wrapWidth` (no wrapping when wrapWidth <= 0).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of a single line of text at the font size (no wrapping).
    virtual float LineWidth(std::string_view text, float fontSize) = 0;
    // Height of one line at the font size.
    virtual float LineHeight(float fontSize) = 0;
};

struct Services {
    KeyValueStore* store = nullptr;
    Resources* resources = nullptr;
    Log* log = nullptr;
    Random* random = nullptr;
    Clock* clock = nullptr;
    Device* device = nullptr;
    Audio* audio = nullptr;
    Browser* browser = nullptr;
    Analytics* analytics = nullptr;
    ReviewPrompt* review = nullptr;
    Activity* activity = nullptr;
    TextMeasurer* textMeasurer = nullptr;
    Clipboard* clipboard = nullptr;
};

// The services in force. Set by the backend (or a test fixture) before any scene runs.
Services& GetServices();
void SetServices(const Services& services);

// One-line log helpers.
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

}  // namespace engine
