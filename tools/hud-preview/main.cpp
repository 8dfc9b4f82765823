#include "AlertPreviews.h"

#include <cstdio>

// Writes the preview pictures into the folder given as the one argument.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    auto written = writeAlertPreviews(argv[1]);
    if (!written) {
        std::fprintf(stderr, "hud-preview: %s\n", written.error().c_str());
        return 1;
    }
    for (const auto& file : *written)
        std::printf("%s\n", file.c_str());
    return 0;
}
