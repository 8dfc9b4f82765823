#pragma once

#include "platform/graphics/backend/DrawingBackend.h"
#include "platform/graphics/cairo/Handle.h"

namespace graphics::cairo {

// An SVG document parsed by librsvg.
class RsvgDocument final : public backend::VectorDocument {
public:
    static std::expected<std::shared_ptr<backend::VectorDocument>, std::string> parse(std::string_view document);
    static std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
    read(const std::filesystem::path& file);

    explicit RsvgDocument(RsvgHandleHolder handle)
        : m_handle(std::move(handle)) {}

    std::optional<Size> intrinsicSize() const override;
    std::expected<void, std::string> render(backend::Canvas& canvas, const Rect& viewport) const override;

private:
    RsvgHandleHolder m_handle;
};

} // namespace graphics::cairo
