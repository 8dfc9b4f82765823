#pragma once

#include "platform/foundation/modules/Engine.h"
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

// The text and date operations that stand on ICU, as the library's ICU engine
// (libzelutils_engine_icu.so beside the library, entry point
// zelutils_engine_icu) hands them out: its own definitions (Operations.h),
// which the library's public functions forward to. The engine is opened by
// the first such call, so that a program that loads the library and calls
// none of them (the widget extension does exactly that) never maps ICU.
struct IcuOperations {
    foundation::EngineTableHeader header;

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

    bool (*isKnownTimeZone)(const std::string&);
    std::string (*formatDate)(const DateFormatter&, foundation::Date);
    std::optional<foundation::Date> (*parseDate)(const DateFormatter&, const std::string&);

    std::optional<std::string> (*formatComponents)(const DateComponentsFormatter&, const DateComponents&);
    std::optional<std::string> (*formatInterval)(const DateComponentsFormatter&, std::chrono::seconds);

    std::optional<std::string> (*elapsedTime)(foundation::Date);
    std::optional<std::string> (*elapsedTimeOnClock)(foundation::Date, const foundation::Clock&);
};

inline constexpr std::uint32_t icuEngineVersion = 2;
inline constexpr foundation::EngineName icuEngineName{"zelutils", "icu"};

} // namespace zel::detail
