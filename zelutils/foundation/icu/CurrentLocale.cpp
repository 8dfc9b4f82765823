/*
 * Derives a locale identifier from the environment by checking LC_ALL, then LC_TIME, then LANG,
 * and can reduce it to a bare language code for callers that need only the language.
 */
#include "platform/foundation/process/Environment.h"
#include "zelutils/foundation/icu/Operations.h"

#include <unicode/locid.h>

namespace zel::engine {

std::string currentLocaleIdentifier() {
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        auto value = foundation::environmentValue(name);
        if (!value || value->empty())
            continue;
        // "de_AT.UTF-8@euro": the encoding and modifier say nothing about formats.
        const std::string identifier = value->substr(0, value->find_first_of(".@"));
        // A C or POSIX setting stops the search instead of falling through to the next variable,
        // so it yields en_US_POSIX.
        if (identifier == "C" || identifier == "POSIX")
            break;
        return icu::Locale::createCanonical(identifier.c_str()).getName();
    }
    return "en_US_POSIX";
}

std::string languageOnlyLocaleIdentifier() {
    const std::string language = icu::Locale(currentLocaleIdentifier().c_str()).getLanguage();
    // An empty language or und, the undetermined language code, falls back to en.
    return language.empty() || language == "und" ? "en" : language;
}

} // namespace zel::engine
