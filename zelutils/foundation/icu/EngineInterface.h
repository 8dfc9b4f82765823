#pragma once

#include "platform/foundation/time/Clock.h"
#include "zelutils/foundation/date/DateComponents.h"
#include "zelutils/foundation/text/CompareOptions.h"
#include "zelutils/foundation/text/TextRange.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zel {
class DateComponentsFormatter;
class DateFormatter;
} // namespace zel

namespace zel::detail {

// The text and date operations that stand on ICU, as the library's ICU module
// (libzelutils_icu.so, beside the library) hands them out. The module is
// opened by the first such call, so that a program that loads the library and
// calls none of them (the widget extension does exactly that) never maps ICU.
// Both sides are built together from this one declaration; the version guards
// against a module left over from another build.
struct IcuOperations {
    int version;
    std::size_t size;

    ComparisonResult (*compare)(const std::string&, const std::string&, CompareOptions);
    ComparisonResult (*versionCompare)(const std::string&, const std::string&);

    bool (*containsWhiteSpace)(const std::string&);
    bool (*isAlphanumeric)(const std::string&);
    bool (*isAlphanumericIgnoringDiacritics)(const std::string&, bool);
    bool (*hasOnlyAlphabetic)(const std::string&);
    bool (*containsSpecialCharacter)(const std::string&);

    std::vector<std::vector<std::string>> (*match)(const std::string&, const std::string&);
    std::string (*removeNonAlphanumericCharacters)(const std::string&);

    std::size_t (*characterCount)(const std::string&);
    std::string (*subString)(const std::string&, std::ptrdiff_t, std::ptrdiff_t);
    std::string (*capitalizingFirstLetter)(const std::string&);

    std::optional<Position> (*indexOf)(const std::string&, const std::string&, CompareOptions);
    std::optional<Position> (*lastIndexOf)(const std::string&, const std::string&);
    std::optional<PositionRange> (*range)(const std::string&, const std::string&, CompareOptions,
                                          std::optional<PositionRange>, const std::optional<std::string>&);
    std::vector<PositionRange> (*ranges)(const std::string&, const std::string&, CompareOptions,
                                         const std::optional<std::string>&);
    std::vector<Utf16Range> (*utf16Ranges)(const std::string&, const std::string&, CompareOptions,
                                           const std::optional<std::string>&);
    std::optional<Utf16Range> (*nsRange)(const std::string&, PositionRange);

    std::string (*multiLinedLatexExplanation)(const std::string&, int);

    std::string (*currentLocaleIdentifier)();
    std::string (*languageOnlyLocaleIdentifier)();

    bool (*setTimeZone)(DateFormatter&, const std::string&);
    std::string (*formatDate)(const DateFormatter&, foundation::Date);
    std::optional<foundation::Date> (*parseDate)(const DateFormatter&, const std::string&);

    std::optional<std::string> (*formatComponents)(const DateComponentsFormatter&, const DateComponents&);
    std::optional<std::string> (*formatInterval)(const DateComponentsFormatter&, std::chrono::seconds);

    std::optional<std::string> (*elapsedTime)(foundation::Date);
    std::optional<std::string> (*elapsedTimeOnClock)(foundation::Date, const foundation::Clock&);
};

inline constexpr int icuOperationsVersion = 1;

// The module's operations, opened on the first call. A library installed
// without its module cannot answer any of them: the process stops with a
// message that names the missing file.
const IcuOperations& icuOperations();

} // namespace zel::detail

#define ZELUTILS_ICU_MODULE_FILE "libzelutils_icu.so"
#define ZELUTILS_ICU_MODULE_SYMBOL "zelutils_icu_operations"
