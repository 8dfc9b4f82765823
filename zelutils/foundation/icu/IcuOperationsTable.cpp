/*
 * Publishes the engine's operations as one constant table of function pointers, which the exported
 * C entry point zelutils_engine_icu returns. Alongside the pointers, the header records
 * icuEngineVersion and the size of IcuOperations. Each pointer refers to an engine function
 * declared in Operations.h.
 */
#include "zelutils/foundation/icu/EngineInterface.h"
#include "zelutils/foundation/icu/Operations.h"

namespace {

using namespace zel;

// Designated initialisers must follow the field order of IcuOperations, and any field left out
// would be a null pointer.
const detail::IcuOperations operations{
    .header = {detail::icuEngineVersion, sizeof(detail::IcuOperations)},
    .compare = &engine::compare,
    .versionCompare = &engine::versionCompare,
    .containsWhiteSpace = &engine::containsWhiteSpace,
    .isAlphanumeric = static_cast<bool (*)(const std::string&)>(&engine::isAlphanumeric),
    .isAlphanumericIgnoringDiacritics =
        static_cast<bool (*)(const std::string&, bool)>(&engine::isAlphanumeric),
    .hasOnlyAlphabetic = &engine::hasOnlyAlphabetic,
    .containsSpecialCharacter = &engine::containsSpecialCharacter,
    .match = &engine::match,
    .removeNonAlphanumericCharacters = &engine::removeNonAlphanumericCharacters,
    .characterCount = &engine::characterCount,
    .subString = &engine::subString,
    .capitalizingFirstLetter = &engine::capitalizingFirstLetter,
    .indexOf = &engine::indexOf,
    .lastIndexOf = &engine::lastIndexOf,
    .range = &engine::range,
    .ranges = &engine::ranges,
    .utf16Ranges = &engine::utf16Ranges,
    .nsRange = &engine::nsRange,
    .multiLinedLatexExplanation = &engine::multiLinedLatexExplanation,
    .currentLocaleIdentifier = &engine::currentLocaleIdentifier,
    .languageOnlyLocaleIdentifier = &engine::languageOnlyLocaleIdentifier,
    .isKnownTimeZone = &engine::isKnownTimeZone,
    .formatDate = &engine::formatDate,
    .parseDate = &engine::parseDate,
    .formatComponents = &engine::formatComponents,
    .formatInterval = &engine::formatInterval,
    .elapsedTime = static_cast<std::optional<std::string> (*)(foundation::Date)>(&engine::elapsedTime),
    .elapsedTimeOnClock =
        static_cast<std::optional<std::string> (*)(foundation::Date, const foundation::Clock&)>(
            &engine::elapsedTime),
};

} // namespace

// extern "C" keeps the symbol name unmangled and default visibility exports it, so it can be
// looked up by that name. The table has static storage, so the returned pointer stays valid for as
// long as the library stays loaded.
extern "C" __attribute__((visibility("default"))) const zel::detail::IcuOperations* zelutils_engine_icu() {
    return &operations;
}
