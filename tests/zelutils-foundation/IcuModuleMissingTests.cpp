#include "testing/TemporaryDirectory.h"

#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The library installed without its module: the first text operation cannot
// be answered and stops the process with a message that names the missing
// file, instead of answering wrongly. The folder holds a copy of the library
// and links to everything else beside it (it finds its neighbours by its own
// folder); this program does not link the library, so the copy is the only one
// loaded.
TEST(ZelUtilsIcuLoadingDeathTest, WithoutItsModuleTheFirstTextOperationStopsNamingIt) {
    testing_support::TemporaryDirectory folder;
    const std::filesystem::path library(ZELUTILS_LIBRARY);
    for (const auto& neighbour : std::filesystem::directory_iterator(library.parent_path())) {
        const auto name = neighbour.path().filename();
        if (name != "libzelutils_icu.so" && name.string().rfind("libZelUtils.so", 0) != 0)
            std::filesystem::create_symlink(neighbour.path(), folder.path() / name);
    }
    const auto copy = folder.path() / "libZelUtils.so.1";
    std::filesystem::copy_file(library, copy);
    EXPECT_DEATH(
        {
            void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return;
            using CharacterCount = std::size_t(const std::string&);
            auto* characterCount = reinterpret_cast<CharacterCount*>(dlsym(
                library, "_ZN3zel14characterCountERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"));
            if (characterCount)
                characterCount("fern");
        },
        "libzelutils_icu\\.so");
}

} // namespace
