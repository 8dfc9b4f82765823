/*
 * Declares the engine functions that the table in IcuOperationsTable.cpp points to. The table
 * takes the address of each function, so any change to a signature here must match the pointer
 * type of the corresponding IcuOperations field.
 */
#pragma once

// The ICU engine's own definitions of the library's text and date operations,
// under names of their own: the library's public functions forward to them
// through the engine's table (EngineInterface.h), so each public function of
// ZelUtils has exactly one definition, in the library.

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
// Forward declarations are enough because the formatters are passed only by reference.
class DateComponentsFormatter;
class DateFormatter;
} // namespace zel

namespace zel::engine {

// Default arguments such as this one and those of range apply only to direct calls; they do not
// carry through the table's function pointers.
ComparisonResult compare(const std::string& text, const std::string& other,
                         CompareOptions options = CompareOptions::none);
ComparisonResult versionCompare(const std::string& text, const std::string& other);

bool containsWhiteSpace(const std::string& text);
bool isAlphanumeric(const std::string& text);
// Both isAlphanumeric overloads are in the table, under isAlphanumeric and
// isAlphanumericIgnoringDiacritics.
bool isAlphanumeric(const std::string& text, bool ignoreDiacritics);
bool hasOnlyAlphabetic(const std::string& text);
bool containsSpecialCharacter(const std::string& text);

std::vector<std::vector<std::string>> match(const std::string& text, const std::string& pattern);
std::string removeNonAlphanumericCharacters(const std::string& text);

std::size_t characterCount(const std::string& text);
std::string subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to);
std::string capitalizingFirstLetter(const std::string& text);

std::optional<Position> indexOf(const std::string& text, const std::string& search, CompareOptions options);
std::optional<Position> lastIndexOf(const std::string& text, const std::string& search);
std::optional<PositionRange> range(const std::string& text, const std::string& search, CompareOptions options,
                                   std::optional<PositionRange> within = std::nullopt,
                                   const std::optional<std::string>& locale = std::nullopt);
std::vector<PositionRange> ranges(const std::string& text, const std::string& search, CompareOptions options,
                                  const std::optional<std::string>& locale);
std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                    CompareOptions options, const std::optional<std::string>& locale);
std::optional<Utf16Range> nsRange(const std::string& text, PositionRange range);

// Forwards to the detail version with the ASCII shortcut segmentation; a charCount of zero or
// below gives one unbroken piece.
std::string multiLinedLatexExplanation(const std::string& text, int charCount);

// Checks LC_ALL, LC_TIME and LANG in turn; gives en_US_POSIX when none is set or the first
// non-empty one is C or POSIX.
std::string currentLocaleIdentifier();
// The language of currentLocaleIdentifier, or en when that has none or it is und.
std::string languageOnlyLocaleIdentifier();

bool isKnownTimeZone(const std::string& identifier);
// Gives an empty string when the formatter's pattern cannot be built.
std::string formatDate(const DateFormatter& formatter, foundation::Date date);
// Gives nullopt unless the whole text fits the pattern.
std::optional<foundation::Date> parseDate(const DateFormatter& formatter, const std::string& text);

// Gives nullopt when no allowed unit carries a value or ICU fails.
std::optional<std::string> formatComponents(const DateComponentsFormatter& formatter,
                                            const DateComponents& components);
std::optional<std::string> formatInterval(const DateComponentsFormatter& formatter,
                                          std::chrono::seconds interval);

// Uses the current clock; the overload below takes any clock, which lets the caller control what
// now is.
std::optional<std::string> elapsedTime(foundation::Date date);
std::optional<std::string> elapsedTime(foundation::Date date, const foundation::Clock& clock);

} // namespace zel::engine
