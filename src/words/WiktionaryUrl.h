#pragma once
// Addresses on Wiktionary, for the buttons that open a word there (the definition dialog, the dictionary
// page). The sites come from the build settings; the word is percent-encoded, so that it can only ever be
// a path segment of the address.

#include <string>
#include <string_view>

namespace wiktionary {

// The two sites' addresses, as the build sets them.
extern const std::string_view kSiteFR;
extern const std::string_view kSiteEN;

// The English article of `word` (as given: the callers lower-case it).
std::string EnglishArticleUrl(std::string_view word);
// The French site's search for `word` (as given).
std::string FrenchSearchUrl(std::string_view word);

// Percent-encodes every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string EscapeUrlSegment(std::string_view text);
// A to Z in lower case; every other byte as it is.
std::string ToLowerAscii(std::string_view text);

}  // namespace wiktionary
