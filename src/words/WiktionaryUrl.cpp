/*
 * Builds Wiktionary addresses by joining a site, a fixed path and the percent-encoded word.
 * Neither address function changes case, so any lower-casing with ToLowerAscii must come before
 * the call.
 */
#include "words/WiktionaryUrl.h"

#include <fmt/format.h>

#if !defined(VORKAL_WIKTIONARY_FR) || !defined(VORKAL_WIKTIONARY_EN)
#error "VORKAL_WIKTIONARY_FR and VORKAL_WIKTIONARY_EN come from the build settings"
#endif

namespace wiktionary {

const std::string_view kSiteFR = VORKAL_WIKTIONARY_FR;
const std::string_view kSiteEN = VORKAL_WIKTIONARY_EN;

std::string EnglishArticleUrl(std::string_view word) {
    return std::string(kSiteEN) + "/wiki/" + EscapeUrlSegment(word);
}

std::string FrenchSearchUrl(std::string_view word) {
    // The path is already encoded (%C3%A9 is é); escaping it again would turn each % into %25.
    return std::string(kSiteFR) + "/wiki/Sp%C3%A9cial:Recherche/" + EscapeUrlSegment(word);
}

std::string EscapeUrlSegment(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so UTF-8 bytes stay within 128 to 255 and print as two hex digits: é gives
        // %C3%A9.
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                u == '-' || u == '.' || u == '_' || u == '~';
        if (unreserved)
            out += c;
        else
            out += fmt::format("%{:02X}", u);
    }
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace wiktionary
