#include "menus/CMyAnalytics.h"

#include <cstdint>

#include "core/SettingsKeys.h"
#include "engine/Utf8.h"

namespace {

// The character whose code is 'A' + value, in UTF-8; empty when there is no such character (only a damaged
// store gives such values).
std::string LetterAfterA(int value) {
    const std::int64_t code = std::int64_t{'A'} + value;
    if (code < 0 || code > 0x10FFFF)
        return {};
    return engine::utf8::Encode(static_cast<char32_t>(code));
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
