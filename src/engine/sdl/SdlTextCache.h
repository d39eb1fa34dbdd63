#pragma once
// Textures of text runs, rendered white with SDL_ttf (the run's colour is applied when drawing) and shared
// by every label that shows the same run at the same pixel size and face. A texture not drawn for a second
// of frames is released, so a label whose text changes frees the old text's textures soon after.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class SdlFonts;

class SdlTextCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Pixels from the texture's top to the baseline.
        int ascent = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : m_Renderer(renderer), m_Fonts(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The run's texture at a whole pixel size; a run with no texture when the text is empty or the font is
    // missing.
    Run Get(std::string_view text, int pixelSize, bool bold, bool italic);
    // The ascent of the face at that size (for lines without a drawable run).
    int Ascent(int pixelSize, bool bold, bool italic);
    // Releases what was not used since the last call.
    void EndFrame();
    std::size_t size() const { return m_Runs.size(); }

private:
    static constexpr std::uint64_t kKeptFrames = 60;

    struct Entry {
        Run run;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* m_Renderer;
    SdlFonts& m_Fonts;
    std::unordered_map<std::string, Entry> m_Runs;
    std::uint64_t m_Frame = 1;
    std::string m_Key;
    bool m_FailureLogged = false;
};

}  // namespace engine
