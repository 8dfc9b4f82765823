#pragma once

#include <cstdio>
#include <source_location>

// Counts and reports the checks that fail; the program's exit code is the count.
inline int failures = 0;

inline void check(bool passed, const char* what,
                  std::source_location where = std::source_location::current()) {
    if (passed)
        return;
    std::fprintf(stderr, "%s:%u: failed: %s\n", where.file_name(), unsigned(where.line()), what);
    ++failures;
}
