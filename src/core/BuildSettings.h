#pragma once
// The addresses and names the build sets (CMake cache variables), read in one place. An empty one means
// the build has none to stand behind: whatever would show or open it is left out.

#include <string>
#include <string_view>

namespace build_settings {

// The maker's name ("" when unset).
std::string_view MakerName();
// The maker's site as a secure web address, "https://" + the host ("" when the host is unset).
std::string MakerSite();
// The host name alone, as the about text names it.
std::string_view MakerHost();
// The maker's support mail address.
std::string_view SupportMail();
// The Creative Commons site; the licence deed is a page of it.
std::string_view LicenceSite();
// The domain of the Wiktionary sites, as the about text names it.
std::string_view WiktionaryDomain();
// The platform the game was built for, as a player names it ("Linux", "Android", "Windows", ...).
std::string_view PlatformName();

}  // namespace build_settings
