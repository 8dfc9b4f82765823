#pragma once

// Libraries are built with hidden visibility; what another library or a
// program may call is marked with this on purpose.
#define PLATFORM_API __attribute__((visibility("default")))
