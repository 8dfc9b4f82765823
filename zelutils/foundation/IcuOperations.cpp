#include "zelutils/foundation/IcuOperations.h"

#include "platform/foundation/modules/Module.h"
#include "platform/foundation/process/Fatal.h"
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

namespace zel {

namespace detail {

namespace {

const IcuOperations& loadIcuOperations() {
    static const int anchor = 0;
    auto module = foundation::Module::openBeside(&anchor, ZELUTILS_ICU_MODULE_FILE);
    if (!module)
        foundation::fatalError(__FILE__,
                               "ZelUtils cannot do text or date work: " + module.error().description());
    auto entry = module->symbol<const IcuOperations*()>(ZELUTILS_ICU_MODULE_SYMBOL);
    if (!entry)
        foundation::fatalError(__FILE__,
                               "ZelUtils cannot do text or date work: " + entry.error().description());
    const IcuOperations* operations = (*entry)();
    if (!operations || operations->version != icuOperationsVersion ||
        operations->size != sizeof(IcuOperations))
        foundation::fatalError(__FILE__, "ZelUtils cannot do text or date work: " + module->path().string() +
                                             " comes from another build of the library");
    // Results handed out (texts, ranges) never point into the module, but a
    // call on another thread may still be running in it while the process ends.
    std::move(*module).keepForProcess();
    return *operations;
}

} // namespace

const IcuOperations& icuOperations() {
    static const IcuOperations& operations = loadIcuOperations();
    return operations;
}

} // namespace detail

using detail::icuOperations;

ComparisonResult compare(const std::string& text, const std::string& other, CompareOptions options) {
    return icuOperations().compare(text, other, options);
}

ComparisonResult versionCompare(const std::string& text, const std::string& other) {
    return icuOperations().versionCompare(text, other);
}

bool containsWhiteSpace(const std::string& text) {
    return icuOperations().containsWhiteSpace(text);
}

bool isAlphanumeric(const std::string& text) {
    return icuOperations().isAlphanumeric(text);
}

bool isAlphanumeric(const std::string& text, bool ignoreDiacritics) {
    return icuOperations().isAlphanumericIgnoringDiacritics(text, ignoreDiacritics);
}

bool hasOnlyAlphabetic(const std::string& text) {
    return icuOperations().hasOnlyAlphabetic(text);
}

bool containsSpecialCharacter(const std::string& text) {
    return icuOperations().containsSpecialCharacter(text);
}

std::vector<std::vector<std::string>> match(const std::string& text, const std::string& pattern) {
    return icuOperations().match(text, pattern);
}

std::string removeNonAlphanumericCharacters(const std::string& text) {
    return icuOperations().removeNonAlphanumericCharacters(text);
}

std::size_t characterCount(const std::string& text) {
    return icuOperations().characterCount(text);
}

std::string subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to) {
    return icuOperations().subString(text, from, to);
}

std::string capitalizingFirstLetter(const std::string& text) {
    return icuOperations().capitalizingFirstLetter(text);
}

std::optional<Position> indexOf(const std::string& text, const std::string& search, CompareOptions options) {
    return icuOperations().indexOf(text, search, options);
}

std::optional<Position> lastIndexOf(const std::string& text, const std::string& search) {
    return icuOperations().lastIndexOf(text, search);
}

std::optional<PositionRange> range(const std::string& text, const std::string& search, CompareOptions options,
                                   std::optional<PositionRange> within,
                                   const std::optional<std::string>& locale) {
    return icuOperations().range(text, search, options, within, locale);
}

std::vector<PositionRange> ranges(const std::string& text, const std::string& search, CompareOptions options,
                                  const std::optional<std::string>& locale) {
    return icuOperations().ranges(text, search, options, locale);
}

std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                    CompareOptions options, const std::optional<std::string>& locale) {
    return icuOperations().utf16Ranges(text, search, options, locale);
}

std::optional<Utf16Range> nsRange(const std::string& text, PositionRange range) {
    return icuOperations().nsRange(text, range);
}

std::string multiLinedLatexExplanation(const std::string& text, int charCount) {
    return icuOperations().multiLinedLatexExplanation(text, charCount);
}

std::string currentLocaleIdentifier() {
    return icuOperations().currentLocaleIdentifier();
}

std::string languageOnlyLocaleIdentifier() {
    return icuOperations().languageOnlyLocaleIdentifier();
}

bool DateFormatter::setTimeZone(const std::string& identifier) {
    return icuOperations().setTimeZone(*this, identifier);
}

std::string DateFormatter::string(foundation::Date date) const {
    return icuOperations().formatDate(*this, date);
}

std::optional<foundation::Date> DateFormatter::date(const std::string& text) const {
    return icuOperations().parseDate(*this, text);
}

std::optional<std::string> DateComponentsFormatter::string(const DateComponents& components) const {
    return icuOperations().formatComponents(*this, components);
}

std::optional<std::string> DateComponentsFormatter::string(std::chrono::seconds interval) const {
    return icuOperations().formatInterval(*this, interval);
}

std::optional<std::string> getElapsedTime(foundation::Date date) {
    return icuOperations().elapsedTime(date);
}

std::optional<std::string> getElapsedTime(foundation::Date date, const foundation::Clock& clock) {
    return icuOperations().elapsedTimeOnClock(date, clock);
}

} // namespace zel
