#pragma once

// What programs may call is marked with this on purpose (the library is built
// with hidden visibility).
#define ZEL_API __attribute__((visibility("default")))
