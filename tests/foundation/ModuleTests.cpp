/*
 * Tests Module: opening a library by path or beside an already loaded library, looking up typed
 * symbols, error descriptions naming the library and the reason, and unmapping on destruction
 * unless the module is kept for the process.
 */
#include "platform/foundation/modules/Module.h"
#include "testing/MappedFiles.h"
#include "tests/foundation/FoundationLibrary.h"

#include <gtest/gtest.h>
#include <string>

using foundation::Module;

TEST(Module, OpensBesideTheCallingLibraryAndFindsTypedSymbols) {
    // foundationLibrary() is an address inside platform_foundation, so the file is looked for in
    // that library's folder.
    auto module = Module::openBeside(foundationLibrary(), "libfoundation_test_module.so");
    ASSERT_TRUE(module.has_value()) << module.error().description();
    // symbol<int()> answers a callable of that type, or an error.
    auto answer = module->symbol<int()>("foundation_test_answer");
    ASSERT_TRUE(answer.has_value()) << answer.error().description();
    EXPECT_EQ((*answer)(), 42);

    // Moving hands the mapping over; the moved-to module still resolves.
    Module moved = std::move(*module);
    EXPECT_TRUE(moved.symbol<int()>("foundation_test_answer").has_value());
}

TEST(Module, ErrorsNameTheLibraryAndTheReason) {
    auto missing = Module::open("/nonexistent/libnothing.so");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().library, "/nonexistent/libnothing.so");
    EXPECT_NE(missing.error().description().find("cannot load /nonexistent/libnothing.so: "),
              std::string::npos);
    EXPECT_FALSE(missing.error().reason.empty());

    auto module = Module::openBeside(foundationLibrary(), "libfoundation_test_module.so");
    ASSERT_TRUE(module.has_value());
    auto absent = module->symbol<int()>("no_such_symbol");
    ASSERT_FALSE(absent.has_value());
    EXPECT_NE(absent.error().reason.find("no_such_symbol"), std::string::npos);
}

TEST(Module, BesideTakesOnlyPlainFileNames) {
    // An empty name, "." and "..", a relative path with a folder and an absolute path are all
    // refused.
    for (const char* name : {"", ".", "..", "../lib/libfoundation_test_module.so", "/usr/lib/libc.so.6"}) {
        auto module = Module::openBeside(foundationLibrary(), name);
        EXPECT_FALSE(module.has_value()) << name;
    }
}

TEST(Module, ClosingUnmapsUnlessKeptForTheProcess) {
    const auto mapped = [] { return testing_support::isMapped("libfoundation_test_module.so"); };
    {
        auto module = Module::openBeside(foundationLibrary(), "libfoundation_test_module.so");
        ASSERT_TRUE(module.has_value());
        EXPECT_TRUE(mapped());
    }
    // Destroying the only Module for the file unmapped it.
    EXPECT_FALSE(mapped());

    {
        auto module = Module::openBeside(foundationLibrary(), "libfoundation_test_module.so");
        ASSERT_TRUE(module.has_value());
        // keepForProcess consumes the module, so the mapping outlives this scope.
        std::move(*module).keepForProcess();
    }
    EXPECT_TRUE(mapped());
}
