// Documented results of a few ZelUtils operations, seen from an outside program.

#include "Check.h"
#include "zelutils/foundation/date/DateComponents.h"
#include "zelutils/foundation/text/StringCompare.h"
#include "zelutils/foundation/text/Substrings.h"

// Each check calls one operation with inputs whose result is fixed, and the process exits with the
// number of checks that failed.
int main() {
    using zel::CalendarUnit;
    using zel::CompareOptions;
    using zel::ComparisonResult;

    // Versions compare component by component as numbers, and missing trailing components count as
    // zero, so 1.2 equals 1.2.0 and 1.9 precedes 1.10.
    check(zel::versionCompare("1.2", "1.2.0") == ComparisonResult::same, "1.2 == 1.2.0");
    check(zel::versionCompare("1.9", "1.10") == ComparisonResult::ascending, "1.9 < 1.10");
    check(zel::versionCompare("10", "2") == ComparisonResult::descending, "10 > 2");

    // "é" as "e" and a combining accent is one character, and equal to the precomposed one.
    check(zel::characterCount("e\u0301clair") == 6, "characters of an éclair");
    check(zel::compare("e\u0301", "\u00e9") == ComparisonResult::same, "canonically equivalent");
    // With the numeric option, 9 compares below 10 by value, although the character 9 sorts after
    // 1.
    check(zel::compare("file9", "File10", CompareOptions::caseInsensitive | CompareOptions::numeric) ==
              ComparisonResult::ascending,
          "file9 before File10, ignoring case, numbers by value");

    check(zel::subString("monstera", 1, 4) == "ons", "subString inside");
    // An end index past the text is clamped, so 2 to 99 on "fern" gives "rn".
    check(zel::subString("fern", 2, 99) == "rn", "subString clamped to the text");
    check(zel::capitalizingFirstLetter("\u00e9lan") == "\u00c9lan", "capitalised first letter");

    // CalendarUnit values combine with | into a set that answers contains.
    const zel::CalendarUnits units = CalendarUnit::minute | CalendarUnit::second;
    check(units.contains(CalendarUnit::second) && !units.contains(CalendarUnit::hour), "calendar unit set");

    std::printf("ZelUtils: %d failure(s)\n", failures);
    return failures;
}
