/*
 * A fixture that lays out an installed application with the extension nested inside, writes their
 * Info and Config property lists, and installs the extension's context built from that layout.
 * SetUp writes a default Production configuration. A test then overwrites one file with the write
 * helpers and calls install to rebuild the context from disk. TearDown clears the installed
 * context, so no test sees another's.
 */
#pragma once

#include "backend/ExtensionContext.h"
#include "platform/foundation/formats/PropertyList.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace backend_testing {

// Lays out a companion app with the extension inside it, as installed:
// <tmp>/Garden.app/PlugIns/Dewdrop.appex, with a private XDG_DATA_HOME, and
// installs the extension's context for the test.
class ExtensionBundleTest : public ::testing::Test {
public:
    // SetUp can be called again within a test to restore the default files, as ConfigTests does
    // for each case. create_directories does not fail when the directories already exist.
    void SetUp() override {
        appDirectory = directory.path() / "Garden.app";
        extensionDirectory = appDirectory / "PlugIns" / "Dewdrop.appex";
        std::filesystem::create_directories(extensionDirectory);
        // Config Production selects the Production dictionary of Config.plist. The Staging
        // dictionary below has no sslCertName.
        writeAppInfo({{"CFBundleIdentifier", "com.example.garden"}, {"Config", "Production"}});
        writeExtensionInfo(
            {{"CFBundleIdentifier", "com.example.garden.widget"}, {"CFBundleShortVersionString", "3.2.1"}});
        writeConfig(foundation::PropertyDictionary{
            {"Production", foundation::PropertyDictionary{{"awsBaseUrl", "https://api.example.com/v1/"},
                                                          {"sslCertName", "backend"}}},
            {"Staging", foundation::PropertyDictionary{{"awsBaseUrl", "https://staging.example.com/"}}},
        });
    }

    void TearDown() override { dewdrop::ExtensionContext::install(nullptr); }

    void writeAppInfo(const foundation::PropertyDictionary& info) {
        foundation::PropertyList::writeFileAtomically(appDirectory / "Info.plist", info,
                                                      foundation::PropertyList::Format::xml);
    }
    void writeExtensionInfo(const foundation::PropertyDictionary& info) {
        foundation::PropertyList::writeFileAtomically(extensionDirectory / "Info.plist", info,
                                                      foundation::PropertyList::Format::xml);
    }
    void writeConfig(const foundation::PropertyValue& config) {
        foundation::PropertyList::writeFileAtomically(extensionDirectory / "Config.plist", config,
                                                      foundation::PropertyList::Format::xml);
    }

    // Builds and installs the context of the extension as it is on disk now.
    std::shared_ptr<const dewdrop::ExtensionContext>
    install(std::map<std::string, std::string> environment = {}) {
        auto context =
            dewdrop::ExtensionContext::make(foundation::Bundle::open(extensionDirectory), environment);
        dewdrop::ExtensionContext::install(context);
        return context;
    }

    // Stores the credential the way the companion app does.
    void storeCredentialData(std::string_view bytes) {
        // This group name is the one ConfigTests expects as the installed context's shared store.
        auto store = foundation::SettingsStore::named("group.com.example.garden");
        store->set("accessToken", foundation::Data(bytes.begin(), bytes.end()));
    }

    testing_support::TemporaryDirectory directory;
    // Member order matters. directory is built first, so its path exists when XDG_DATA_HOME points
    // at it, and the variable is restored before the directory is destroyed.
    testing_support::ScopedEnvironmentVariable dataHome{"XDG_DATA_HOME", directory.path().c_str()};
    std::filesystem::path appDirectory;
    std::filesystem::path extensionDirectory;
};

} // namespace backend_testing
