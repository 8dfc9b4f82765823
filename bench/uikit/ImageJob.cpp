// One image job of ZelUtils as a whole process, for image_bench to time
// beside ImageMagick's convert doing the same to the same file:
//
//     uikit_image_job decode|orient|resize IN.png [WIDTHxHEIGHT]
//
// "decode" reads the PNG only (the baseline both sides pay); "orient" reads it
// as a photo stored turned (orientation right) and redraws it upright with
// zel::fixedOrientation; "resize" stretches it with zel::imageResized. Nothing
// is written: convert's side writes to null: as well.

#include "platform/graphics/Image.h"
#include "zelutils/uikit/image/ImageUtilities.h"

#include <cstdio>
#include <cstring>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s decode|orient|resize IN.png [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    const std::string_view job = argv[1];
    auto image = graphics::Image::readPNG(argv[2]);
    if (!image) {
        std::fprintf(stderr, "%s\n", image.error().c_str());
        return 1;
    }
    if (job == "decode")
        return 0;
    if (job == "orient")
        return zel::fixedOrientation(image->withOrientation(graphics::ImageOrientation::right)) ? 0 : 1;
    if (job == "resize" && argc > 3) {
        double width = 0;
        double height = 0;
        if (std::sscanf(argv[3], "%lfx%lf", &width, &height) != 2)
            return 2;
        return zel::imageResized(*image, {width, height}) ? 0 : 1;
    }
    return 2;
}
