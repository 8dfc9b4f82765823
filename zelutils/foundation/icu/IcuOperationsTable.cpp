#include "zelutils/foundation/IcuOperations.h"
#include "zelutils/foundation/date/CurrentLocale.h"
#include "zelutils/foundation/date/DateComponentsFormatter.h"
#include "zelutils/foundation/date/DateFormatter.h"
#include "zelutils/foundation/date/ElapsedTime.h"
#include "zelutils/foundation/text/CharacterClasses.h"
#include "zelutils/foundation/text/LatexExplanation.h"
#include "zelutils/foundation/text/StringCompare.h"
#include "zelutils/foundation/text/StringRegex.h"
#include "zelutils/foundation/text/StringSearch.h"
#include "zelutils/foundation/text/Substrings.h"

namespace {

using namespace zel;

// Every entry is the module's own definition: this file is compiled with the
// operations private to the module.
const detail::IcuOperations operations{
    .version = detail::icuOperationsVersion,
    .size = sizeof(detail::IcuOperations),
    .compare = &zel::compare,
    .versionCompare = &zel::versionCompare,
    .containsWhiteSpace = &zel::containsWhiteSpace,
    .isAlphanumeric = static_cast<bool (*)(const std::string&)>(&zel::isAlphanumeric),
    .isAlphanumericIgnoringDiacritics = static_cast<bool (*)(const std::string&, bool)>(&zel::isAlphanumeric),
    .hasOnlyAlphabetic = &zel::hasOnlyAlphabetic,
    .containsSpecialCharacter = &zel::containsSpecialCharacter,
    .match = &zel::match,
    .removeNonAlphanumericCharacters = &zel::removeNonAlphanumericCharacters,
    .characterCount = &zel::characterCount,
    .subString = &zel::subString,
    .capitalizingFirstLetter = &zel::capitalizingFirstLetter,
    .indexOf = &zel::indexOf,
    .lastIndexOf = &zel::lastIndexOf,
    .range = &zel::range,
    .ranges = &zel::ranges,
    .utf16Ranges = &zel::utf16Ranges,
    .nsRange = &zel::nsRange,
    .multiLinedLatexExplanation = &zel::multiLinedLatexExplanation,
    .currentLocaleIdentifier = &zel::currentLocaleIdentifier,
    .languageOnlyLocaleIdentifier = &zel::languageOnlyLocaleIdentifier,
    .setTimeZone = [](DateFormatter& formatter,
                      const std::string& identifier) { return formatter.setTimeZone(identifier); },
    .formatDate = [](const DateFormatter& formatter,
                     foundation::Date date) { return formatter.string(date); },
    .parseDate = [](const DateFormatter& formatter, const std::string& text) { return formatter.date(text); },
    .formatComponents = [](const DateComponentsFormatter& formatter,
                           const DateComponents& components) { return formatter.string(components); },
    .formatInterval = [](const DateComponentsFormatter& formatter,
                         std::chrono::seconds interval) { return formatter.string(interval); },
    .elapsedTime = static_cast<std::optional<std::string> (*)(foundation::Date)>(&zel::getElapsedTime),
    .elapsedTimeOnClock =
        static_cast<std::optional<std::string> (*)(foundation::Date, const foundation::Clock&)>(
            &zel::getElapsedTime),
};

} // namespace

extern "C" __attribute__((visibility("default"))) const zel::detail::IcuOperations*
zelutils_icu_operations() {
    return &operations;
}
