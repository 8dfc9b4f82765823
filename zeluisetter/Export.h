/*
 * Marks zelui setter types and functions as exported.
 */
#pragma once

#define ZELUI_API __attribute__((visibility("default")))
