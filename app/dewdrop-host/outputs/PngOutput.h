#pragma once

#include "app/dewdrop-host/core/ExtensionChannel.h"
#include "app/dewdrop-host/core/ShownWidget.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace dewdrophost {

// One PNG file per kind, `<folder>/<kind>.png`, drawn by the extension from
// the entry shown. The extension replaces the file atomically (written
// beside it, then renamed), so a reader sees the old picture or the new one,
// never a part. One drawing per kind is out at a time; entries shown
// meanwhile are drawn after it, the latest only.
class PngOutput final : public HostOutput, public std::enable_shared_from_this<PngOutput> {
public:
    static std::shared_ptr<PngOutput> create(ExtensionChannel& extension, std::filesystem::path folder,
                                             double scale);

    void show(const ShownWidget& widget) override;

    std::filesystem::path imagePath(const std::string& kind) const;
    // Called with the kind each time its picture was replaced.
    void setDrawnHandler(std::function<void(const std::string& kind)> handler) {
        m_drawnHandler = std::move(handler);
    }
    // How many drawings finished, and how many of them failed.
    unsigned drawnCount() const { return m_drawn; }
    unsigned failedCount() const { return m_failed; }

private:
    PngOutput(ExtensionChannel& extension, std::filesystem::path folder, double scale)
        : m_extension(extension)
        , m_folder(std::move(folder))
        , m_scale(scale) {}
    void draw(const std::string& kind, const foundation::JsonValue& entry);
    void drawn(const std::string& kind, bool succeeded);

    struct KindDrawing {
        bool inFlight = false;
        std::optional<foundation::JsonValue> next;
    };

    ExtensionChannel& m_extension;
    std::filesystem::path m_folder;
    double m_scale;
    std::map<std::string, KindDrawing> m_drawings;
    std::function<void(const std::string&)> m_drawnHandler;
    unsigned m_drawn = 0;
    unsigned m_failed = 0;
};

} // namespace dewdrophost
