#pragma once

// What programs may call is marked with this on purpose (the library is built
// with hidden visibility). The library's ICU module compiles the same
// operations for itself: there they stay private to the module, so that its
// own calls never reach the library's forwarding definitions of the same name.
#ifdef ZELUTILS_ICU_MODULE
#define ZEL_API __attribute__((visibility("hidden")))
#else
#define ZEL_API __attribute__((visibility("default")))
#endif
