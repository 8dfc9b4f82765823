#pragma once

#define ZEL_API __attribute__((visibility("default")))
