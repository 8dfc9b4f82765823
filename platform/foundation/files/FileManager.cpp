/*
 * Builds the documents path inside the program's container and creates it, with any missing
 * parents, owner-only; a failure becomes a message naming the path.
 */
#include "platform/foundation/files/FileManager.h"

#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/files/SettingsStore.h"

namespace foundation {

std::expected<std::filesystem::path, std::string> FileManager::documentsDirectory() {
    auto documents = SettingsStore::applicationContainer() / "Documents";
    if (!createDirectories(documents, std::filesystem::perms::owner_all))
        return std::unexpected("cannot create the documents folder " + documents.string());
    return documents;
}

} // namespace foundation
