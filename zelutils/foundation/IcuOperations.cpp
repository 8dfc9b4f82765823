/*
 * Binds the public text and date functions to the table of function pointers that the ICU engine
 * supplies. icuOperations loads the engine and looks the table up once. forward reads one entry of
 * that table and calls it, or returns a value-initialised result when there is no table. compare
 * and versionCompare skip forward so they can fall back to byteOrder, and versionCompare first
 * tries an ASCII shortcut. The formatter members pass the formatter itself, so the engine works
 * from that formatter's settings.
 */
#include "platform/foundation/modules/Engine.h"
#include "zelutils/foundation/date/CurrentLocale.h"
#include "zelutils/foundation/date/DateComponentsFormatter.h"
#include "zelutils/foundation/date/DateFormatter.h"
#include "zelutils/foundation/date/ElapsedTime.h"
#include "zelutils/foundation/icu/AsciiVersionOrder.h"
#include "zelutils/foundation/icu/EngineInterface.h"
#include "zelutils/foundation/text/CharacterClasses.h"
#include "zelutils/foundation/text/LatexExplanation.h"
#include "zelutils/foundation/text/StringCompare.h"
#include "zelutils/foundation/text/StringRegex.h"
#include "zelutils/foundation/text/StringSearch.h"
#include "zelutils/foundation/text/Substrings.h"

#include <utility>

// The public text and date operations of ZelUtils, each forwarding to the ICU
// engine's definition. Without the engine (the process logs why, once) each
// answers the empty value of its result (false, 0, an empty text or list,
// none), and comparisons order the texts' bytes; the headers say so.

namespace zel {

namespace {

// Function-local statics are initialised once, even when several threads make the first call
// together. After that, every call returns the same pointer.
const detail::IcuOperations* icuOperations() {
    static const int anchor = 0;
    // The address of a function-local static is passed as the engine's first argument, together
    // with the engine name and version.
    static const foundation::Engine<detail::IcuOperations> engine(&anchor, detail::icuEngineName,
                                                                  detail::icuEngineVersion);
    // Asked once: the engine answers the same ever after, and version sorts
    // ask here for every pair they compare.
    static const detail::IcuOperations* const operations = engine.interface().value_or(nullptr);
    // Null when the engine gave no interface. Because the result is cached, a failed load stays
    // failed for the life of the process.
    return operations;
}

// operation points to a member of IcuOperations whose type is a function pointer. Parameters come
// from that member's type, and the caller's arguments are converted to them at the call.
template <typename Result, typename... Parameters, typename... Arguments>
Result forward(Result (*detail::IcuOperations::*operation)(Parameters...), Arguments&&... arguments) {
    const auto* operations = icuOperations();
    // Result{} is false, 0, an empty string or vector, or an empty optional, depending on the
    // entry.
    if (!operations)
        return Result{};
    // operations->*operation yields the stored function pointer, which is then called.
    return (operations->*operation)(std::forward<Arguments>(arguments)...);
}

// std::string::compare orders character by character. Example: "apple" against "apricot" differs
// at index 2, where 'p' is before 'r', so the result is ascending.
ComparisonResult byteOrder(const std::string& text, const std::string& other) {
    const int order = text.compare(other);
    return order < 0   ? ComparisonResult::ascending
           : order > 0 ? ComparisonResult::descending
                       : ComparisonResult::same;
}

} // namespace

ComparisonResult compare(const std::string& text, const std::string& other, CompareOptions options) {
    const auto* operations = icuOperations();
    // Without the engine, options are ignored and the order is purely byte order.
    return operations ? operations->compare(text, other, options) : byteOrder(text, other);
}

ComparisonResult versionCompare(const std::string& text, const std::string& other) {
    const auto* operations = icuOperations();
    // Without the engine, numbers are not read as numbers. Example: "a2" against "a10" compares
    // '2' with '1' and gives descending.
    if (!operations)
        return byteOrder(text, other);
    // Decided here when ASCII decides it: a sort asks for millions of these.
    if (const auto order = detail::asciiVersionOrder(text, other))
        return *order;
    // Reached only when asciiVersionOrder returned none for this pair.
    return operations->versionCompare(text, other);
}

bool containsWhiteSpace(const std::string& text) {
    return forward(&detail::IcuOperations::containsWhiteSpace, text);
}

bool isAlphanumeric(const std::string& text) {
    return forward(&detail::IcuOperations::isAlphanumeric, text);
}

// The flag selects a separate engine entry; it is not passed to isAlphanumeric above.
bool isAlphanumeric(const std::string& text, bool ignoreDiacritics) {
    return forward(&detail::IcuOperations::isAlphanumericIgnoringDiacritics, text, ignoreDiacritics);
}

bool hasOnlyAlphabetic(const std::string& text) {
    return forward(&detail::IcuOperations::hasOnlyAlphabetic, text);
}

bool containsSpecialCharacter(const std::string& text) {
    return forward(&detail::IcuOperations::containsSpecialCharacter, text);
}

std::vector<std::vector<std::string>> match(const std::string& text, const std::string& pattern) {
    return forward(&detail::IcuOperations::match, text, pattern);
}

std::string removeNonAlphanumericCharacters(const std::string& text) {
    return forward(&detail::IcuOperations::removeNonAlphanumericCharacters, text);
}

// Without the engine this is 0 even for a non-empty text.
std::size_t characterCount(const std::string& text) {
    return forward(&detail::IcuOperations::characterCount, text);
}

std::string subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to) {
    return forward(&detail::IcuOperations::subString, text, from, to);
}

std::string capitalizingFirstLetter(const std::string& text) {
    return forward(&detail::IcuOperations::capitalizingFirstLetter, text);
}

std::optional<Position> indexOf(const std::string& text, const std::string& search, CompareOptions options) {
    return forward(&detail::IcuOperations::indexOf, text, search, options);
}

std::optional<Position> lastIndexOf(const std::string& text, const std::string& search) {
    return forward(&detail::IcuOperations::lastIndexOf, text, search);
}

std::optional<PositionRange> range(const std::string& text, const std::string& search, CompareOptions options,
                                   std::optional<PositionRange> within,
                                   const std::optional<std::string>& locale) {
    return forward(&detail::IcuOperations::range, text, search, options, within, locale);
}

std::vector<PositionRange> ranges(const std::string& text, const std::string& search, CompareOptions options,
                                  const std::optional<std::string>& locale) {
    return forward(&detail::IcuOperations::ranges, text, search, options, locale);
}

std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                    CompareOptions options, const std::optional<std::string>& locale) {
    return forward(&detail::IcuOperations::utf16Ranges, text, search, options, locale);
}

// Converts a range given in Position terms into UTF-16 units, the form that attributed strings
// index by.
std::optional<Utf16Range> nsRange(const std::string& text, PositionRange range) {
    return forward(&detail::IcuOperations::nsRange, text, range);
}

std::string multiLinedLatexExplanation(const std::string& text, int charCount) {
    return forward(&detail::IcuOperations::multiLinedLatexExplanation, text, charCount);
}

std::string currentLocaleIdentifier() {
    return forward(&detail::IcuOperations::currentLocaleIdentifier);
}

std::string languageOnlyLocaleIdentifier() {
    return forward(&detail::IcuOperations::languageOnlyLocaleIdentifier);
}

bool DateFormatter::setTimeZone(const std::string& identifier) {
    // An unknown zone, or no engine at all, returns false and leaves m_timeZone as it was.
    if (!forward(&detail::IcuOperations::isKnownTimeZone, identifier))
        return false;
    m_timeZone = identifier;
    return true;
}

std::string DateFormatter::string(foundation::Date date) const {
    // The formatter is passed whole, so the engine formats with the time zone and other settings
    // stored in it.
    return forward(&detail::IcuOperations::formatDate, *this, date);
}

std::optional<foundation::Date> DateFormatter::date(const std::string& text) const {
    return forward(&detail::IcuOperations::parseDate, *this, text);
}

std::optional<std::string> DateComponentsFormatter::string(const DateComponents& components) const {
    return forward(&detail::IcuOperations::formatComponents, *this, components);
}

// The interval goes to a separate engine entry from the components overload above.
std::optional<std::string> DateComponentsFormatter::string(std::chrono::seconds interval) const {
    return forward(&detail::IcuOperations::formatInterval, *this, interval);
}

std::optional<std::string> getElapsedTime(foundation::Date date) {
    return forward(&detail::IcuOperations::elapsedTime, date);
}

// Takes the clock to measure against instead of the one used by the overload above.
std::optional<std::string> getElapsedTime(foundation::Date date, const foundation::Clock& clock) {
    return forward(&detail::IcuOperations::elapsedTimeOnClock, date, clock);
}

} // namespace zel
