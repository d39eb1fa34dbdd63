/*
 * Hands out names and addresses that are compiled in as macros, so reading them needs no setup and
 * they stay the same for the whole run. A macro that is not defined stops the build; one defined
 * as an empty string passes and reaches the caller as empty text.
 */
#include "core/BuildSettings.h"

#if !defined(VORKAL_MAKER_NAME) || !defined(VORKAL_MAKER_HOST) || !defined(VORKAL_SUPPORT_MAIL) || \
    !defined(VORKAL_LICENCE_SITE) || !defined(VORKAL_WIKTIONARY_DOMAIN)
#error "the maker's name, site and mail, and the licence and Wiktionary sites come from the build settings"
#endif

namespace build_settings {

std::string_view MakerName() {
    return VORKAL_MAKER_NAME;
}

std::string_view MakerHost() {
    return VORKAL_MAKER_HOST;
}

std::string MakerSite() {
    const std::string_view host = MakerHost();
    return host.empty() ? std::string() : "https://" + std::string(host);
}

std::string_view SupportMail() {
    return VORKAL_SUPPORT_MAIL;
}

std::string_view LicenceSite() {
    return VORKAL_LICENCE_SITE;
}

std::string_view WiktionaryDomain() {
    return VORKAL_WIKTIONARY_DOMAIN;
}

// Android is tested before Linux because compilers for Android define __linux__ as well.
std::string_view PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(__linux__)
    return "Linux";
#else
    return "desktop";
#endif
}

}  // namespace build_settings
