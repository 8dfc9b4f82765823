#include "platform/graphics/StandardImages.h"

#include "platform/graphics/SymbolCatalog.h"

namespace graphics {

// The catalogue always holds its own drawings; only theme icons can be missing.
Image checkmarkImage() {
    return *SymbolCatalog::render("checkmark", {});
}

Image removeImage() {
    return *SymbolCatalog::render("minus", {});
}

} // namespace graphics
