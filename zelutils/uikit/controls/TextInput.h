#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "platform/ui/controls/search/SearchBar.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/controls/text/TextView.h"
#include "zelutils/Export.h"

#include <memory>
#include <string>

namespace zel {

// The search bar's own text field.
ZEL_API std::shared_ptr<ui::TextField> textField(const ui::SearchBar& searchBar);

// Makes a 17 × 17 custom button with the image (aspect fit) the field's
// right-hand view, shown while editing, whose touch-up-inside sends the
// field "clear:". Also reachable as the field's "modifyClearButtonWith:".
ZEL_API void modifyClearButton(ui::TextField& field, const graphics::Image& with);

// The clear button's action (the field's "clear:"): asks the delegate
// whether to clear; on yes empties the text and sends editing-changed. No
// delegate, or one that does not answer, leaves the text as it is.
ZEL_API void clear(ui::TextField& field, const std::shared_ptr<ui::Object>& sender);

// The tag of a text view's placeholder label.
ZEL_API long getPlaceholderTag();

// Adds a placeholder label (tag 100) sized to fit its text, hidden when the
// text view already holds text, and lays it out. Its visibility is not
// updated afterwards: callers find it by tag and show or hide it.
ZEL_API void setPlaceholder(ui::TextView& textView, const std::string& text, const graphics::Font& font,
                            const graphics::Color& textColor);

// Places the tagged placeholder label on the text container's first line:
// x = left inset + line-fragment padding, y = top inset − 2, as wide as the
// view less both, at its own height. Without a tagged label nothing happens.
// Once ZelUtils is loaded this runs every time any text view's bounds are set.
ZEL_API void layoutPlaceholder(ui::TextView& textView);

// Moves the content to the vertical middle through the top content inset
// (0 when the content is taller than the view).
ZEL_API void centerVertically(ui::TextView& textView);

} // namespace zel
