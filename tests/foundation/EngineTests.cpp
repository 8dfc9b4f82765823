/*
 * Tests the Engine loader, which opens a module file named by an EngineName beside the foundation
 * library and answers its interface table. The tests check how the file and entry names follow
 * from the two name parts, and that repeated or simultaneous asks share one opening, counted by
 * the table's entryCalls. They also check that every unusable module gives an error naming the
 * file and the reason, exactly one error log line, and no mapping left behind. testEngine builds
 * every engine with the same kind and interface version, so the cases differ only in the
 * implementation.
 */
#include "platform/foundation/logging/Log.h"
#include "platform/foundation/modules/Engine.h"
#include "testing/MappedFiles.h"
#include "tests/foundation/FoundationLibrary.h"
#include "tests/foundation/module/TestEngineInterface.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using foundation::Engine;
using foundation::EngineName;

namespace {

// Engine names are views: `implementation` must outlive the engine (literals do).
Engine<TestEngineInterface> testEngine(std::string_view implementation) {
    // The refusal cases below, such as "oldversion", are judged against the version passed here.
    return Engine<TestEngineInterface>(foundationLibrary(), EngineName{"foundationtest", implementation},
                                       testEngineInterfaceVersion);
}

TEST(EngineName, DerivesTheFileAndTheEntryPoint) {
    const EngineName name{"web", "webkit"};
    // The file is "lib" + kind + "_engine_" + implementation + ".so", so "web" and "webkit" give
    // libweb_engine_webkit.so; the entry symbol is the same middle part without the prefix and
    // suffix.
    EXPECT_EQ(name.fileName(), "libweb_engine_webkit.so");
    EXPECT_EQ(name.entrySymbol(), "web_engine_webkit");
}

TEST(Engine, OpensOnceAndAnswersTheSameTableAfterwards) {
    auto engine = testEngine("answer");
    auto table = engine.interface();
    ASSERT_TRUE(table.has_value()) << table.error().description();
    EXPECT_EQ((*table)->answer(), 42);
    // Kept so the second ask can be checked not to run the module's entry point again.
    const int calls = (*table)->entryCalls();

    auto again = engine.interface();
    ASSERT_TRUE(again.has_value());
    // Equal pointers mean the second ask answered the table already held, not a fresh one.
    EXPECT_EQ(*again, *table);
    EXPECT_EQ((*table)->entryCalls(), calls) << "the second call opened the module again";
    EXPECT_TRUE(testing_support::isMapped("libfoundationtest_engine_answer.so"));
}

TEST(Engine, ThreadsAskingAtOnceShareOneOpening) {
    const auto engine = testEngine("threads");
    // Building the engine maps nothing; the file is opened only when interface() is first asked.
    EXPECT_FALSE(testing_support::isMapped("libfoundationtest_engine_threads.so"));
    std::vector<const TestEngineInterface*> tables(8);
    {
        // The jthreads join as this scope ends, so every slot is written before the checks below
        // read them.
        std::vector<std::jthread> threads;
        for (auto& table : tables)
            threads.emplace_back([&] { table = engine.interface().value_or(nullptr); });
    }
    // value_or(nullptr) turns a failed opening into null, so a non-null first slot means the
    // opening worked.
    ASSERT_NE(tables.front(), nullptr);
    for (const auto* table : tables)
        EXPECT_EQ(table, tables.front());
    // Eight threads asking at once still ran the entry point exactly once.
    EXPECT_EQ(tables.front()->entryCalls(), 1);
}

// One refusal case: the implementation name, which also names the test, and a piece of text the
// error's reason must contain.
struct Refusal {
    const char* implementation;
    // In the error's reason.
    const char* reason;

    // Lets gtest show the implementation name in failure messages.
    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.implementation; }
};

class EngineRefusal : public testing::TestWithParam<Refusal> {};

// Each way a module can be unusable gives an error naming the file and the
// reason, one log line, and no crash (a truncated file would raise SIGBUS
// inside the dynamic loader were it opened).
TEST_P(EngineRefusal, GivesAnErrorNamingTheFileAndLogsOnce) {
    const auto& refusal = GetParam();
    foundation::LogCapture log;
    const auto engine = testEngine(refusal.implementation);
    const auto fileName = engine.name().fileName();

    auto table = engine.interface();
    ASSERT_FALSE(table.has_value());
    // The error may carry a full path, so only its ending is compared with the file name.
    EXPECT_TRUE(table.error().library.ends_with(fileName)) << table.error().library;
    EXPECT_NE(table.error().reason.find(refusal.reason), std::string::npos) << table.error().reason;
    // A second ask fails as well; the single log line checked below shows it logs nothing more.
    EXPECT_FALSE(engine.interface().has_value());
    EXPECT_FALSE(testing_support::isMapped(fileName));

    const auto entries = log.entries();
    // Exactly one entry, although interface() was asked twice above.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, foundation::LogType::error);
    EXPECT_NE(entries[0].message.find(fileName), std::string::npos) << entries[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, EngineRefusal,
    testing::Values(Refusal{"missing", "No such file"}, Refusal{"cutinheader", "shorter than an ELF header"},
                    Refusal{"cutinprogramheaders", "program-header table ends past the file"},
                    Refusal{"cutinsegments", "segment ends past the file"},
                    Refusal{"text", "not an ELF file"}, Refusal{"folder", "not a regular file"},
                    Refusal{"nosymbol", "no symbol foundationtest_engine_nosymbol"},
                    Refusal{"oldversion", "interface version 2, not 3"},
                    Refusal{"oldtable", "a module of another build"},
                    Refusal{"../answer", "not a plain file name"},
                    Refusal{"sub/answer", "not a plain file name"}, Refusal{"..", "not a plain file name"}),
    [](const testing::TestParamInfo<Refusal>& info) {
        // gtest names allow only letters, digits and underscores, so "../answer" becomes
        // "___answer", "sub/answer" becomes "sub_answer" and ".." becomes "__".
        std::string name = info.param.implementation;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
