// The shared settings file as another program (or an attacker) may leave it:
// the bytes become the store's file, and the extension reads its credential.
#include "backend/ExtensionContext.h"
#include "platform/foundation/files/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::shared_ptr<foundation::SettingsStore> store() {
    static const auto shared = [] {
        std::string home = (std::filesystem::temp_directory_path() / "credential-fuzz-XXXXXX").string();
        if (!mkdtemp(home.data()))
            std::abort();
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        auto opened = foundation::SettingsStore::named("group.fuzz.credential");
        std::filesystem::create_directories(opened->filePath().parent_path());
        return opened;
    }();
    return shared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = store()->filePath();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    dewdrop::bearerCredential(*store());
    return 0;
}
