/*
 * Draws each widget kind's entry to a PNG by writing the entry as JSON into a hidden file in the
 * folder, then sending the extension a render command that names that file, the image path and the
 * scale. show starts a drawing unless one for the kind is still out, in which case it keeps only
 * the newest entry. The reply reaches drawn, which counts it, calls the drawn handler on success
 * and starts the kept entry if there is one. Instances come only from create, so the reply
 * callback can hold a weak pointer.
 */
#include "app/dewdrop-host/outputs/PngOutput.h"

#include "app/dewdrop-host/core/HostLog.h"
#include "app/dewdrop-host/core/KindName.h"
#include "platform/foundation/files/FileSystem.h"

#include <cerrno>
#include <cstring>

namespace dewdrophost {

namespace fs = std::filesystem;

std::shared_ptr<PngOutput> PngOutput::create(ExtensionChannel& extension, fs::path folder, double scale) {
    // The constructor is private, so the instance is built with new and owned by a shared_ptr from
    // the start, which weak_from_this in draw needs.
    return std::shared_ptr<PngOutput>(new PngOutput(extension, std::move(folder), scale));
}

fs::path PngOutput::imagePath(const std::string& kind) const {
    return m_folder / (kind + ".png");
}

void PngOutput::show(const ShownWidget& widget) {
    // The kind names files: only a plain name may (the configuration checks
    // it too, this is the place it matters).
    if (!widget.entry || !isKindName(widget.kind))
        return;
    auto& drawing = m_drawings[widget.kind];
    if (drawing.inFlight) {
        // Overwrites any entry already waiting, so only the latest one is drawn when the current
        // drawing ends.
        drawing.next = *widget.entry;
        return;
    }
    draw(widget.kind, *widget.entry);
}

void PngOutput::draw(const std::string& kind, const foundation::JsonValue& entry) {
    const fs::path entryFile = m_folder / ("." + kind + ".entry.json");
    const std::string bytes = entry.dump(-1, ' ', false, foundation::JsonValue::error_handler_t::replace);
    if (!foundation::createDirectories(m_folder, fs::perms::owner_all) ||
        !foundation::writeFileAtomically(entryFile, foundation::Data(bytes.begin(), bytes.end()),
                                         fs::perms::owner_read | fs::perms::owner_write)) {
        hostLog().log(foundation::LogType::error, "cannot write %{public}@: %{public}@",
                      {entryFile.string(), std::strerror(errno)});
        // A failed write counts as failed but not as drawn, and leaves inFlight false, so the next
        // show tries again at once.
        ++m_failed;
        return;
    }
    m_drawings[kind].inFlight = true;
    // The callback holds the output only weakly: a reply arriving after the output is destroyed is
    // dropped without calling drawn.
    std::weak_ptr<PngOutput> weak = weak_from_this();
    m_extension.send(foundation::JsonValue{{"command", "render"},
                                           {"kind", kind},
                                           {"entry", entryFile.string()},
                                           {"out", imagePath(kind).string()},
                                           {"scale", m_scale}},
                     [weak, kind](std::expected<foundation::JsonValue, std::string> answer) {
                         auto output = weak.lock();
                         if (!output)
                             return;
                         if (!answer)
                             hostLog().log(foundation::LogType::error, "cannot draw %{public}@: %{public}@",
                                           {kind, answer.error()});
                         output->drawn(kind, answer.has_value());
                     });
}

void PngOutput::drawn(const std::string& kind, bool succeeded) {
    ++m_drawn;
    if (!succeeded)
        ++m_failed;
    else if (m_drawnHandler)
        m_drawnHandler(kind);
    auto& drawing = m_drawings[kind];
    drawing.inFlight = false;
    if (auto next = std::exchange(drawing.next, std::nullopt))
        draw(kind, *next);
}

} // namespace dewdrophost
