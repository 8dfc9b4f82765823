/*
 * Tests the device and bundle helpers. These cover the table from hardware identifiers to
 * marketing names and the simulator path driven by SIMULATOR_MODEL_IDENTIFIER. They also check
 * that this machine's name is cached once per process across threads, that vibrate is recorded as
 * a played system sound, and that sound completions are delivered through the main run loop. The
 * bundle tests rewrite one Info.plist in a temporary directory for each case and reopen the bundle
 * to check the name and version readers.
 */
#include "platform/device/SystemSound.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "testing/CaseNames.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/foundation/device/BundleInfo.h"
#include "zelutils/foundation/device/DeviceModels.h"
#include "zelutils/foundation/device/UIDevice.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <thread>

namespace {

using testing_support::ScopedEnvironmentVariable;

// One table row: the identifier passed to modelName and the name expected back.
struct ModelCase {
    const char* identifier;
    const char* name;
};

class DeviceModels : public testing::TestWithParam<ModelCase> {};

TEST_P(DeviceModels, MapIdentifiersToMarketingNames) {
    EXPECT_EQ(zel::UIDevice::modelName(GetParam().identifier), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceModels,
                         testing::Values(
                             // The first number alone does not decide the family.
                             ModelCase{"iPad5,1", "iPad Mini 4"}, ModelCase{"iPad5,3", "iPad Air 2"},
                             ModelCase{"iPad6,11", "iPad 5"}, ModelCase{"iPad6,3", "iPad Pro (9.7-inch)"},
                             ModelCase{"iPad11,4", "iPad Air (3rd generation)"},
                             ModelCase{"iPad8,8", "iPad Pro (12.9-inch) (3rd generation)"},
                             ModelCase{"iPhone7,1", "iPhone 6 Plus"}, ModelCase{"iPhone7,2", "iPhone 6"},
                             ModelCase{"iPhone8,4", "iPhone SE"},
                             ModelCase{"iPhone12,8", "iPhone SE (2nd generation)"},
                             ModelCase{"iPhone10,6", "iPhone X"}, ModelCase{"iPhone13,1", "iPhone 12 mini"},
                             ModelCase{"iPod5,1", "iPod Touch 5"}, ModelCase{"AppleTV6,2", "Apple TV 4K"},
                             ModelCase{"AudioAccessory1,1", "HomePod"},
                             // Exact, case-sensitive matching; anything else comes back unchanged.
                             ModelCase{"iPhone14,2", "iPhone14,2"}, ModelCase{"iphone12,1", "iphone12,1"},
                             ModelCase{"iPhone12,1 ", "iPhone12,1 "}, ModelCase{"", ""}),
                         [](const auto& info) {
                             // Names each generated test after its identifier, so a failure points
                             // at its row.
                             return testing_support::readableName({info.param.identifier});
                         });

TEST(DeviceModelsSimulator, NamesTheSimulatedModel) {
    struct Case {
        const char* machine;
        const char* variable;
        const char* name;
    };
    for (const auto& [machine, variable, name] : {
             // x86_64 and i386 mark a simulator. The name is "Simulator " plus the variable's
             // model name, the raw variable when it is unknown, or "iOS" when the variable is
             // unset.
             Case{"x86_64", "iPhone12,1", "Simulator iPhone 11"},
             Case{"i386", "iPad7,3", "Simulator iPad Pro (10.5-inch)"},
             Case{"x86_64", nullptr, "Simulator iOS"},
             Case{"x86_64", "iPhone99,9", "Simulator iPhone99,9"},
             // A variable that names a simulator again ends the lookup instead of looping.
             Case{"x86_64", "x86_64", "Simulator x86_64"},
         }) {
        // Declared inside the loop, so it is undone at the end of each pass and cases do not leak
        // into each other.
        ScopedEnvironmentVariable simulated("SIMULATOR_MODEL_IDENTIFIER", variable);
        EXPECT_EQ(zel::UIDevice::modelName(machine), name);
    }
}

TEST(DeviceModelsSimulator, ThisMachineIsNamedOnceFromUname) {
    // Zero-initialized; uname fills machine, the identifier the no-argument modelName is compared
    // against.
    struct utsname system {};
    ASSERT_EQ(uname(&system), 0);
    const std::string expected = zel::UIDevice::modelName(std::string(system.machine));
    // One slot per thread. Each thread stores the address of the string it got, so equal addresses
    // show all eight threads received the same cached object.
    std::vector<const std::string*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &zel::UIDevice::modelName(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(*seen.front(), expected);
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [&](auto* name) { return name == seen.front(); }));
    // Kept for the process: a later change of the variable is not seen.
    ScopedEnvironmentVariable simulated("SIMULATOR_MODEL_IDENTIFIER", "iPhone12,1");
    EXPECT_EQ(zel::UIDevice::modelName(), expected);
}

TEST(Vibrate, PlaysTheVibrationSystemSound) {
    // The count before the call is taken because the record may already hold sounds played by
    // earlier tests.
    const auto before = device::SystemSound::playedSounds().size();
    zel::UIDevice::vibrate();
    const auto played = device::SystemSound::playedSounds();
    ASSERT_EQ(played.size(), before + 1);
    // The last entry must be the vibration sound's identifier.
    EXPECT_EQ(played.back(), 4095u);
}

TEST(SystemSound, CompletesOnTheMainQueue) {
    bool completed = false;
    device::SystemSound::play(1104, [&] { completed = true; });
    // The completion must not run inside play itself.
    EXPECT_FALSE(completed);
    // It runs only once the main run loop is pumped; runUntil must see the flag set within five
    // seconds.
    EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return completed; }, std::chrono::seconds(5)));
}

class BundleInformation : public testing::Test {
protected:
    // Each call overwrites Info.plist in the same directory, and entries is placed raw inside the
    // dict. This way a loop case's bundle holds only its own keys.
    std::shared_ptr<foundation::Bundle> bundleWith(const std::string& entries) {
        testing_support::writeTextFile(m_directory.path() / "Info.plist",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<plist version=\"1.0\"><dict>" +
                                           entries + "</dict></plist>\n");
        return foundation::Bundle::open(m_directory.path());
    }

    testing_support::TemporaryDirectory m_directory;
};

TEST_F(BundleInformation, NamesPreferTheDisplayNameThenTheBundleName) {
    struct Case {
        const char* entries;
        const char* best;
        const char* bundleName;
    };
    // The best name falls back from display name to bundle name to empty. Non-text values, such as
    // an integer or true, count as absent.
    for (const auto& [entries, best, bundleName] : {
             Case{"<key>CFBundleDisplayName</key><string>Dewdrop</string>"
                  "<key>CFBundleName</key><string>DewdropApp</string>",
                  "Dewdrop", "DewdropApp"},
             Case{"<key>CFBundleName</key><string>DewdropApp</string>", "DewdropApp", "DewdropApp"},
             Case{"", "", ""},
             // Only text counts: a number falls through to the next choice.
             Case{"<key>CFBundleDisplayName</key><integer>7</integer>"
                  "<key>CFBundleName</key><string>DewdropApp</string>",
                  "DewdropApp", "DewdropApp"},
             Case{"<key>CFBundleName</key><true/>", "", ""},
         }) {
        const auto bundle = bundleWith(entries);
        ASSERT_TRUE(bundle);
        // Streaming entries labels the failing case.
        EXPECT_EQ(zel::Bundle::bestMatchingAppName(*bundle), best) << entries;
        EXPECT_EQ(zel::Bundle::getBundleName(*bundle), bundleName) << entries;
    }
}

TEST_F(BundleInformation, VersionIsTextOnly) {
    // Unlike the names, which fall back to an empty string, the version is nullopt when the key is
    // missing or holds a real number.
    EXPECT_EQ(
        zel::Bundle::version(*bundleWith("<key>CFBundleShortVersionString</key><string>2.4.1</string>")),
        "2.4.1");
    EXPECT_EQ(zel::Bundle::version(*bundleWith("<key>CFBundleShortVersionString</key><real>2.4</real>")),
              std::nullopt);
    EXPECT_EQ(zel::Bundle::version(*bundleWith("")), std::nullopt);
}

} // namespace
