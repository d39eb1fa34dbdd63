#include "menus/CMyAnalytics.h"

#include <cstdint>

#include "core/SettingsKeys.h"

namespace {

// The character whose code is 'A' + value, in UTF-8; empty when there is no such character (only a damaged
// store gives such values).
std::string LetterAfterA(int value) {
    const std::int64_t code = std::int64_t{'A'} + value;
    std::string text;
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return text;
    const auto c = static_cast<std::uint32_t>(code);
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

const char* LanguageCode(int gridLanguage) {
    switch (gridLanguage) {
        case 0:
            return "fr";
        case 1:
            return "ent";
        case 2:
            return "ens";
        default:
            return "un";
    }
}

}  // namespace

engine::AnalyticsParameters CMyAnalytics::TimeIsUpParameters(int Score, int NbWordsFound, int GridLanguage) {
    return {
        {"points", std::int64_t{Score}},
        {"words", std::int64_t{NbWordsFound}},
        {"rot", settings::Read(settings::kLettersOrientation) <= 0 ? "v" : "r"},
        {"min", LetterAfterA(settings::Read(settings::kWordLengthMin))},
        {"len", LetterAfterA(settings::Read(settings::kGameLength) / 60)},
        {"lng", LanguageCode(GridLanguage)},
    };
}

void CMyAnalytics::FireEventTimeIsUp(int Score, int NbWordsFound, int GridLanguage) {
    // Whether the event got through is the platform's business.
    if (engine::Analytics* analytics = engine::GetServices().analytics)
        analytics->LogEvent(kEventTimeIsUp, TimeIsUpParameters(Score, NbWordsFound, GridLanguage));
}
