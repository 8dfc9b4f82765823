/*
 * Builds attributed text that pairs a string with an inline image and a separating blank, raising
 * the text so it sits level with the image.
 */
#include "zelutils/hud/UtilsAttributedText.h"

namespace zel::Utils {

graphics::AttributedString imageInsertedAttributedText(std::string_view text, const graphics::Image& image,
                                                       const graphics::Font& font, double fontSize,
                                                       bool isTextAtBeginning) {
    // Example: an image 20 high, fontSize 14 and a descender of -3 give (20 - 14) * 0.5 - (-3) *
    // 0.5 = 3 + 1.5 = 4.5.
    const double baselineOffset = (image.size().height - fontSize) * 0.5 - font.descender() * 0.5;
    graphics::AttributedString result(text, {.font = font, .baselineOffset = baselineOffset});
    const std::size_t textLength = result.length();
    const graphics::AttributedString imageText(graphics::TextAttachment{.image = image});
    const graphics::AttributedString separator(textLength > 0 ? " " : "");
    if (isTextAtBeginning) {
        // The image and then the blank are both inserted at the same index, which pushes the image
        // one place right and yields text, blank, image.
        result.insert(imageText, textLength);
        result.insert(separator, textLength);
    } else {
        // With the image at 0, the blank inserted at 1 falls between the image and the text.
        result.insert(imageText, 0);
        result.insert(separator, 1);
    }
    return result;
}

} // namespace zel::Utils
