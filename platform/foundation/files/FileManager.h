#pragma once

#include "platform/foundation/Export.h"

#include <expected>
#include <filesystem>
#include <string>

namespace foundation {

// Well-known folders of the running program.
//
//     auto documents = foundation::FileManager::documentsDirectory();
//     if (documents) { /* *documents / "clip.mp4" */ }
class PLATFORM_API FileManager {
public:
    // The program's documents folder, in its own container beside its
    // settings stores ($XDG_DATA_HOME/containers/apps/<identifier>/Documents),
    // made (mode 0700) when missing. The error says why it cannot be had.
    static std::expected<std::filesystem::path, std::string> documentsDirectory();
};

} // namespace foundation
