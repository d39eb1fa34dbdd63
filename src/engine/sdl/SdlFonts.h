#pragma once
// The game's font (Roboto) opened with SDL_ttf at each pixel size and style in use. Files come from the
// resources (fonts/Roboto-Regular.ttf, -Bold, -Italic, -BoldItalic), read through SDL's file layer like
// all game data; a missing style falls back to the regular face, and a missing regular face to the
// system's copy of the same font. A face that cannot be opened is logged once and not tried again this run
// (a styled one then falls back to the regular face). Fonts are closed before SDL_ttf is shut down.
//
// Each face's file is read into memory once and every size opens that copy: FreeType loads glyphs as text
// first needs them, and through a file stream each glyph cost a seek and a read, a few milliseconds in
// the frames that show new text.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class SdlResources;

class SdlFonts {
public:
    // The resources must outlive the fonts.
    explicit SdlFonts(const SdlResources& resources);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Whether a regular face was found and is readable so far (without one, nothing can be measured or
    // drawn).
    bool available() const { return !m_Files[0].empty(); }
    // The font at a whole pixel size (at least 1), or null when there is no font file.
    TTF_Font* Get(int pixelSize, bool bold = false, bool italic = false);
    // The same for one face (0 regular, 1 bold, 2 italic, 3 bold italic); null when it cannot be opened.
    TTF_Font* Open(int pixelSize, int face);
    const std::string& RegularFile() const { return m_Files[0]; }
    // Closes every open size and forgets the files read (the system is short of memory); they are read
    // and opened again when next asked for.
    void CloseAll();

private:
    struct FreeWithSdl {
        void operator()(void* data) const { SDL_free(data); }
    };
    struct FileInMemory {
        std::unique_ptr<void, FreeWithSdl> data;
        std::size_t size = 0;
    };
    // The face's file in memory, read on first use; null data when it cannot be read.
    const FileInMemory& FileOf(int face);

    const SdlResources& m_Resources;
    bool m_Started = false;
    // Regular, bold, italic, bold italic: the names SDL opens them by.
    std::string m_Files[4];
    FileInMemory m_Read[4];
    // Closed before the files they read from are freed.
    std::map<std::tuple<int, int>, TTF_Font*> m_Open;
};

}  // namespace engine
