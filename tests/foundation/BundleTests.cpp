/*
 * Tests Bundle against a sample extension that SetUp builds on disk: a binary Info.plist, loose
 * resource files and two .lproj string tables. It also tests parseStringsTable directly on UTF-8
 * text and on UTF-16 bytes. Each TEST_F gets a fresh temporary directory, so a test can reopen the
 * bundle or change locale variables without affecting the others.
 */
#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/formats/PropertyList.h"
#include "platform/foundation/formats/StringsTable.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace foundation;
using testing_support::ScopedEnvironmentVariable;
using testing_support::writeTextFile;

namespace {

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto root = directory.path() / "Sample.appex";
        std::filesystem::create_directories(root);
        // Written in the binary format, so open must read binary property lists, not only XML.
        PropertyList::writeFileAtomically(root / "Info.plist",
                                          PropertyDictionary{{"CFBundleIdentifier", "com.example.sample"},
                                                             {"CFBundleShortVersionString", "2.4.1"},
                                                             {"CFBundleDevelopmentRegion", "en"},
                                                             {"Numbers", PropertyArray{1, 2}}},
                                          PropertyList::Format::binary);
        writeTextFile(root / "pin.der", "x");
        writeTextFile(root / "other.der", "y");
        // Differs from the other two only in the case of its extension, for the case-sensitive
        // lookup below.
        writeTextFile(root / "upper.DER", "z");
        writeTextFile(root / "Config.plist", "<plist/>");
        writeTextFile(root / "en.lproj" / "Localizable.strings",
                      "/* greeting */\n\"hello\" = \"Hello\";\n\"count\" = \"%lld plants\";\n");
        // German has no "count" entry, unlike English.
        writeTextFile(root / "de.lproj" / "Localizable.strings", "\"hello\" = \"Hallo\";\n");
        // Opened only after every file exists; the tests assert it is non-null before use.
        bundle = Bundle::open(root);
    }

    // Declared before bundle, so it is destroyed after it and the folder outlives the open bundle.
    testing_support::TemporaryDirectory directory;
    std::shared_ptr<Bundle> bundle;
};

} // namespace

TEST_F(BundleTest, ReadsItsInformationTableAndResources) {
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->identifier(), "com.example.sample");
    EXPECT_EQ(bundle->infoValue("Numbers"), PropertyValue(PropertyArray{1, 2}));
    EXPECT_EQ(bundle->infoValue("Missing"), std::nullopt);
    EXPECT_EQ(bundle->pathForResource("pin", "der"), bundle->path() / "pin.der");
    // With an empty extension the name is taken as the whole file name.
    EXPECT_EQ(bundle->pathForResource("Config.plist", ""), bundle->path() / "Config.plist");
    EXPECT_EQ(bundle->pathForResource("missing", "der"), std::nullopt);
    // Refused even though the path resolves to the existing pin.der inside the bundle.
    EXPECT_EQ(bundle->pathForResource("../Sample.appex/pin", "der"), std::nullopt);
    // Results come back sorted (other before pin), and "der" does not match upper.DER.
    EXPECT_EQ(bundle->pathsForResources("der"),
              (std::vector<std::filesystem::path>{bundle->path() / "other.der", bundle->path() / "pin.der"}));
    EXPECT_EQ(bundle->pathsForResources("DER"),
              (std::vector<std::filesystem::path>{bundle->path() / "upper.DER"}));
    EXPECT_EQ(bundle->localizations(), (std::vector<std::string>{"de", "en"}));
}

TEST_F(BundleTest, OpeningSomethingThatIsNotADirectoryGivesNone) {
    EXPECT_EQ(Bundle::open(directory.path() / "missing"), nullptr);
    EXPECT_EQ(Bundle::open(bundle->path() / "pin.der"), nullptr);
    // A directory without Info.plist is a bundle without identifier.
    auto bare = Bundle::open(directory.path());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->identifier(), std::nullopt);
}

TEST_F(BundleTest, LooksUpTextsInThePreferredLocalization) {
    // Each of these would otherwise outrank LANG, so they are unset and LANG alone decides.
    ScopedEnvironmentVariable language("LANGUAGE", nullptr);
    ScopedEnvironmentVariable all("LC_ALL", nullptr);
    ScopedEnvironmentVariable messages("LC_MESSAGES", nullptr);
    {
        ScopedEnvironmentVariable lang("LANG", "de_DE.UTF-8");
        // A new Bundle is opened under each LANG setting.
        auto german = Bundle::open(bundle->path());
        EXPECT_EQ(german->preferredLocalization(), "de");
        EXPECT_EQ(german->localizedString("hello", "Hi"), "Hallo");
        // The German table lacks the key, so the given value comes back, not the English text.
        EXPECT_EQ(german->localizedString("count", "%lld Pflanzen"), "%lld Pflanzen");
    }
    ScopedEnvironmentVariable lang("LANG", "fr_FR.UTF-8");
    auto fallback = Bundle::open(bundle->path());
    // No fr.lproj exists, so the CFBundleDevelopmentRegion value is chosen.
    EXPECT_EQ(fallback->preferredLocalization(), "en"); // the development region
    EXPECT_EQ(fallback->localizedString("hello", "Hi"), "Hello");
    EXPECT_EQ(fallback->localizedString("missing", "Default"), "Default");
    // With an empty default the key itself is returned.
    EXPECT_EQ(fallback->localizedString("missing", ""), "missing");
    EXPECT_EQ(fallback->localizedString("hello", "Hi", "NoSuchTable"), "Hi");
}

TEST(StringsTable, ParsesTheTableSyntax) {
    struct Case {
        std::string_view text;
        std::optional<std::map<std::string, std::string>> expected;
    };
    using Table = std::map<std::string, std::string>;
    // Keys may be quoted or bare; a lone quoted string maps to itself. An empty optional means the
    // whole text is rejected. \U00e9 is decoded to its UTF-8 bytes C3 A9.
    const Case cases[] = {
        {"", Table{}},
        {"\"a\" = \"b\";", Table{{"a", "b"}}},
        {"// line comment\n\"a\"=\"b\" ; /* block */ \"c\" = \"d\";", Table{{"a", "b"}, {"c", "d"}}},
        {"\"esc\" = \"q\\\"uote\\n\\\\ \\U00e9\";", Table{{"esc", "q\"uote\n\\ \xC3\xA9"}}},
        {"plain_key = \"v\";", Table{{"plain_key", "v"}}},
        {"\"same\";", Table{{"same", "same"}}},
        {"\"a\" = \"b\"", std::nullopt}, // missing semicolon
        {"\"a\" = \"b;", std::nullopt},  // unterminated text
        {"\"a\" \"b\";", std::nullopt},  // missing equals sign
        {"/* never closed", std::nullopt},
        {"\"a\" = \"\\U00\";", std::nullopt}, // short escape
        // A character beyond the basic plane is written as two escaped UTF-16 units.
        {"\"sprout\" = \"\\UD83C\\uDF31!\";", Table{{"sprout", "\xF0\x9F\x8C\xB1!"}}},
        // A surrogate without its partner cannot be kept: U+FFFD stands for it.
        {"\"lone\" = \"\\UD83Cx\\UDF31\";", Table{{"lone", "\xEF\xBF\xBDx\xEF\xBF\xBD"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseStringsTable(Data(c.text.begin(), c.text.end())), c.expected) << c.text;
}

TEST(StringsTable, ReadsUtf16InEitherByteOrder) {
    // A character beyond the basic plane (a surrogate pair) and a stray odd
    // byte at the end, which is no unit and is left out.
    const std::u16string text = u"\"k\" = \"\u00fc\U0001F331\";";
    for (const bool littleEndian : {true, false}) {
        // The first two bytes are the byte-order mark: FF FE for little-endian, FE FF for
        // big-endian.
        Data bytes = littleEndian ? Data{0xFF, 0xFE} : Data{0xFE, 0xFF};
        for (char16_t unit : text) {
            // Each 16-bit unit is split into bytes, for example U+00FC gives FC then 00 in
            // little-endian order.
            const auto low = static_cast<std::uint8_t>(unit & 0xFF),
                       high = static_cast<std::uint8_t>(unit >> 8);
            bytes.push_back(littleEndian ? low : high);
            bytes.push_back(littleEndian ? high : low);
        }
        // Appended after an even number of bytes, this makes the count odd.
        bytes.push_back(0x0A);
        EXPECT_EQ(parseStringsTable(bytes),
                  (std::map<std::string, std::string>{{"k", "\xC3\xBC\xF0\x9F\x8C\xB1"}}))
            << (littleEndian ? "little-endian" : "big-endian");
    }
}
