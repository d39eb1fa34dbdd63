#include "engine/headless/HeadlessServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/platform/ResourcePath.h"
#include "engine/render/Sprite.h"
#include "engine/store/InMemoryStore.h"

namespace engine {

namespace {

// Reads the width and height of a PNG from its header; false when it is not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), header))
        return false;
    auto be32 = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                                header[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

}  // namespace

std::filesystem::path FolderResources::Locate(std::string_view path,
                                              std::initializer_list<const char*> extensions) const {
    const std::optional<std::string> relative = ResourceRelativePath(path);
    if (!relative)
        return {};
    std::error_code ec;
    std::filesystem::path base = m_Root / *relative;
    if (std::filesystem::is_regular_file(base, ec))
        return base;
    for (const char* ext : extensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return {};
}

std::optional<std::string> FolderResources::LoadText(std::string_view path) {
    std::filesystem::path file = Locate(path, {".txt", ".bytes"});
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::shared_ptr<Sprite> FolderResources::LoadSprite(std::string_view path) {
    std::filesystem::path file = Locate(path, {".png"});
    if (file.empty())
        return nullptr;
    int width = 0, height = 0;
    if (!ReadPngSize(file, width, height))
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(path);
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

void CapturingLog::Write(LogLevel level, std::string_view line) {
    lines.push_back({level, std::string(line)});
    if (echo) {
        const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
}

bool CapturingLog::Contains(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t CapturingLog::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(m_Engine);
}

std::string ManualClock::ShortDate(const LocalDateTime& when) {
    return fmt::format("{:02}/{:02}/{:04}", when.day, when.month, when.year);
}

bool RecordingAudio::HasClip(std::string_view clipPath) {
    return std::find(missingClips.begin(), missingClips.end(), clipPath) == missingClips.end();
}

void RecordingAudio::PlayOneShot(std::string_view clipPath, float volume) {
    if (suspended)
        return;
    played.push_back({std::string(clipPath), volume});
}

float FixedTextMeasurer::LineWidth(std::string_view text, float fontSize) {
    std::size_t codePoints = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ++codePoints;
    }
    return 0.5f * fontSize * static_cast<float>(codePoints);
}

HeadlessServices::HeadlessServices(std::filesystem::path resourcesRoot)
    : m_Store(std::make_unique<InMemoryStore>()),
      m_Resources(std::make_unique<FolderResources>(std::move(resourcesRoot))) {}

HeadlessServices::~HeadlessServices() {
    if (m_Installed)
        SetServices({});
}

void HeadlessServices::Install() {
    Services services;
    services.store = m_Store.get();
    services.resources = m_Resources.get();
    services.log = &log;
    services.random = &random;
    services.clock = &clock;
    services.device = &device;
    services.audio = &audio;
    services.browser = &browser;
    services.analytics = &analytics;
    services.review = &review;
    services.activity = &activity;
    services.textMeasurer = &textMeasurer;
    SetServices(services);
    m_Installed = true;
}

void HeadlessServices::UseStore(std::unique_ptr<KeyValueStore> store) {
    m_Store = std::move(store);
    if (m_Installed)
        Install();
}

void HeadlessServices::UseResources(std::unique_ptr<Resources> resources) {
    m_Resources = std::move(resources);
    if (m_Installed)
        Install();
}

}  // namespace engine
