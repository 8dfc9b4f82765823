/*
 * Checks how Config and the extension context are derived from the bundle layout: which
 * environment the application's Config entry selects, how broken files become faults instead of
 * crashes, which bundle and settings store are used, and how the stored credential is parsed.
 */
#include "BackendFixture.h"
#include "backend/Config.h"

using namespace dewdrop;
using foundation::PropertyDictionary;

using ConfigTest = backend_testing::ExtensionBundleTest;

TEST_F(ConfigTest, SelectsTheEnvironmentNamedByTheContainingApplication) {
    const auto context = install();
    EXPECT_EQ(context->config->awsBaseUrl(), "https://api.example.com/v1/");
    EXPECT_EQ(context->config->sslCertName(), "backend");
    EXPECT_EQ(context->config->fault(), std::nullopt);
    // Config::shared returns the installed context's own config object, compared by address.
    EXPECT_EQ(&Config::shared(), context->config.get());
    EXPECT_EQ(containingApplicationBundle(context->bundle)->path(), appDirectory);
}

TEST_F(ConfigTest, BrokenConfigurationsAreDefinedFaultsNotCrashes) {
    struct Case {
        const char* name;
        std::function<void(ConfigTest&)> breakIt;
        bool hasConfigs;
    };
    // Each case breaks one file. hasConfigs tells whether an environment dictionary was still
    // found in Config.plist.
    const Case cases[] = {
        {"no Config entry",
         [](ConfigTest& t) {
             t.writeAppInfo({{"CFBundleIdentifier", "com.example.garden"}});
         },
         false},
        {"Config entry not text",
         [](ConfigTest& t) {
             t.writeAppInfo({{"Config", 3}});
         },
         false},
        {"unknown environment",
         [](ConfigTest& t) {
             t.writeAppInfo({{"Config", "Nightly"}});
         },
         false},
        {"no file", [](ConfigTest& t) { std::filesystem::remove(t.extensionDirectory / "Config.plist"); },
         false},
        {"file is garbage",
         [](ConfigTest& t) { testing_support::writeTextFile(t.extensionDirectory / "Config.plist", "{{{"); },
         false},
        {"file is an array", [](ConfigTest& t) { t.writeConfig(foundation::PropertyArray{1}); }, false},
        {"environment not a dictionary",
         [](ConfigTest& t) {
             t.writeConfig(PropertyDictionary{{"Production", "x"}});
         },
         false},
        {"sslCertName missing",
         [](ConfigTest& t) {
             t.writeAppInfo({{"Config", "Staging"}});
         },
         true},
        {"awsBaseUrl not text",
         [](ConfigTest& t) {
             t.writeConfig(PropertyDictionary{
                 {"Production", PropertyDictionary{{"awsBaseUrl", 5}, {"sslCertName", "backend"}}}});
         },
         true},
    };
    for (const auto& c : cases) {
        // SetUp restores the valid files before each case, so the breaks do not accumulate.
        SetUp();
        c.breakIt(*this);
        const auto config = Config::load(*foundation::Bundle::open(extensionDirectory));
        EXPECT_EQ(config->configs().has_value(), c.hasConfigs) << c.name;
        EXPECT_TRUE(config->fault().has_value()) << c.name;
        // Every case leaves at least one of the two settings missing. A fault reported while both
        // values are present would fail here.
        EXPECT_FALSE(config->awsBaseUrl() && config->sslCertName()) << c.name;
    }
}

TEST_F(ConfigTest, AnExtensionOutsideAnyApplicationUsesItsOwnBundle) {
    const auto loose = directory.path() / "Loose.appex";
    std::filesystem::create_directories(loose);
    // Copies Config.plist along with the rest of the extension. Info.plist is then replaced by one
    // selecting Staging, written in binary format.
    std::filesystem::copy(extensionDirectory, loose, std::filesystem::copy_options::recursive);
    foundation::PropertyList::writeFileAtomically(
        loose / "Info.plist",
        PropertyDictionary{{"CFBundleIdentifier", "com.example.loose"}, {"Config", "Staging"}},
        foundation::PropertyList::Format::binary);
    auto bundle = foundation::Bundle::open(loose);
    // With no enclosing application, the bundle is its own container, so the environment, the
    // Staging address and the store name all come from its own Info.plist.
    EXPECT_EQ(containingApplicationBundle(bundle)->path(), bundle->path());
    EXPECT_EQ(Config::load(*bundle)->awsBaseUrl(), "https://staging.example.com/");
    EXPECT_EQ(makeSharedStore(bundle, {})->name(), "group.com.example.loose");
}

TEST_F(ConfigTest, SharedStoreIsTheApplicationGroupOrTheEmptiedTestStore) {
    EXPECT_EQ(install()->sharedStore->name(), "group.com.example.garden");

    auto testStore = foundation::SettingsStore::named("unitTest");
    testStore->set("accessToken", foundation::Data{'"', 'x', '"'});
    // An is_Unit_Testing entry, even with an empty value, selects the unitTest store. The
    // accessToken set just before is gone afterwards.
    const auto testing = install({{"is_Unit_Testing", ""}});
    EXPECT_EQ(testing->sharedStore->name(), "unitTest");
    EXPECT_EQ(testing->sharedStore->value("accessToken"), std::nullopt);

    // An application without identifier: the empty name opens nothing, so the standard store serves.
    writeAppInfo({{"Config", "Production"}});
    EXPECT_EQ(install()->sharedStore, foundation::SettingsStore::standard());
}

TEST_F(ConfigTest, CredentialIsAJsonStringInsideADataValue) {
    install();
    struct Case {
        std::optional<foundation::PropertyValue> stored;
        std::optional<std::string> expected;
    };
    auto data = [](std::string_view text) {
        return foundation::PropertyValue(foundation::Data(text.begin(), text.end()));
    };
    // The empty JSON string counts as a credential. JSON null, bare text, unterminated or object
    // JSON, plain text values, numbers and a missing entry all give none.
    const Case cases[] = {
        {data("\"secret-token\""), "secret-token"},
        {data("\"\""), ""},
        // A bearer credential is visible ASCII; anything else is none, above
        // all a line break that would add header lines to the request.
        {data("\"caf\\u00e9\""), std::nullopt},
        {data("\"token\\r\\nX-Injected: 1\""), std::nullopt},
        {data("\"token\\nX-Injected: 1\""), std::nullopt},
        {data("\"tok\\u0000en\""), std::nullopt},
        {data("\"two words\""), std::nullopt},
        {data("\"tab\\there\""), std::nullopt},
        {data("\"a-Z_0.9~+/=\""), "a-Z_0.9~+/="},
        {data("null"), std::nullopt},
        {data("secret-token"), std::nullopt},
        {data("\"unterminated"), std::nullopt},
        {data("{\"token\":\"x\"}"), std::nullopt},
        {foundation::PropertyValue("\"secret-token\""), std::nullopt}, // plain text, not data
        {foundation::PropertyValue(7), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    auto store = foundation::SettingsStore::named("group.com.example.garden");
    for (const auto& c : cases) {
        if (c.stored)
            store->set("accessToken", *c.stored);
        else
            store->remove("accessToken");
        // The credential is read on each call, so each case sees the value just stored or removed.
        EXPECT_EQ(currentBearerCredential(), c.expected);
    }
}
