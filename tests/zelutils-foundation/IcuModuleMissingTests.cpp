#include "platform/foundation/logging/Log.h"
#include "testing/TemporaryDirectory.h"

#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The library installed without its ICU engine: text operations answer what
// their headers promise for that case (a character count of 0), nothing
// stops, and the process logs why exactly once, naming the missing file. The
// folder holds a copy of the library and links to everything else beside it
// (it finds its engine by its own folder); this program does not link the
// library, so the copy is the only one loaded.
TEST(ZelUtilsIcuLoading, WithoutItsEngineTextOperationsAnswerEmptyAndTheProcessLogsOnce) {
    testing_support::TemporaryDirectory folder;
    const std::filesystem::path library(ZELUTILS_LIBRARY);
    for (const auto& neighbour : std::filesystem::directory_iterator(library.parent_path())) {
        const auto name = neighbour.path().filename();
        if (name != "libzelutils_engine_icu.so" && name.string().rfind("libZelUtils.so", 0) != 0)
            std::filesystem::create_symlink(neighbour.path(), folder.path() / name);
    }
    const auto copy = folder.path() / "libZelUtils.so.1";
    std::filesystem::copy_file(library, copy);

    foundation::LogCapture log;
    void* loaded = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(loaded, nullptr) << dlerror();
    using CharacterCount = std::size_t(const std::string&);
    auto* characterCount = reinterpret_cast<CharacterCount*>(
        dlsym(loaded, "_ZN3zel14characterCountERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"));
    ASSERT_NE(characterCount, nullptr);
    EXPECT_EQ(characterCount("fern"), 0u);
    EXPECT_EQ(characterCount("moss"), 0u);

    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].message.find("libzelutils_engine_icu.so"), std::string::npos) << entries[0].message;
}

} // namespace
