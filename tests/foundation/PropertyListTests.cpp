/*
 * Checks a property-list codec that turns PropertyValue trees into XML or binary bytes and back,
 * reads and writes files, and answers std::nullopt for input it refuses. Each test builds values
 * or raw bytes, parses or serializes them, and compares the result with what the codec must give.
 * sample() supplies one value holding every kind of element, so round trips cover all of them at
 * once. The file tests work in a temporary directory and check both the returned value and the
 * file left on disk, including its permission bits.
 */
#include "HostilePropertyLists.h"
#include "platform/foundation/formats/PropertyList.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace foundation;

namespace {

// Builds a fresh dictionary on each call, so every comparison is between two separately built
// trees.
PropertyValue sample() {
    return PropertyDictionary{
        {"flag", true},
        {"count", std::int64_t(-42)},
        {"ratio", 0.25},
        {"name", "Monstera ✓"},
        {"bytes", Data{0, 1, 2, 255}},
        {"when", Date(std::chrono::seconds(1700000000))},
        {"list", PropertyArray{1, "two", PropertyDictionary{}}},
    };
}

// Copies the characters of a text into bytes unchanged, with no terminator added.
Data bytesOf(std::string_view text) {
    return Data(text.begin(), text.end());
}

} // namespace

TEST(PropertyList, RoundTripsEveryValueTypeInBothFormats) {
    for (auto format : {PropertyList::Format::xml, PropertyList::Format::binary}) {
        const auto bytes = PropertyList::serialize(sample(), format);
        EXPECT_EQ(PropertyList::parse(bytes), sample());
    }
    // Each format is recognised by its leading bytes: the XML declaration, or the binary header
    // text.
    const auto xml = PropertyList::serialize(sample(), PropertyList::Format::xml);
    EXPECT_TRUE(std::string(xml.begin(), xml.end()).starts_with("<?xml"));
    const auto binary = PropertyList::serialize(sample(), PropertyList::Format::binary);
    EXPECT_TRUE(std::string(binary.begin(), binary.end()).starts_with("bplist00"));
}

TEST(PropertyList, MalformedInputGivesNone) {
    auto truncatedBinary = PropertyList::serialize(sample(), PropertyList::Format::binary);
    // Cutting the binary output to half its length keeps a valid header while the rest of the file
    // is gone.
    truncatedBinary.resize(truncatedBinary.size() / 2);
    const Data cases[] = {
        {},
        bytesOf("not a property list"),
        bytesOf("<?xml version=\"1.0\"?><plist><dict><key>a</key>"),
        bytesOf("bplist00"),
        truncatedBinary,
        Data(64, 0xFF),
    };
    // The streamed text names the failing case, printing the raw bytes as characters.
    for (const auto& bytes : cases)
        EXPECT_EQ(PropertyList::parse(bytes), std::nullopt) << std::string(bytes.begin(), bytes.end());
}

TEST(PropertyList, ReadDictionaryWantsADictionaryFile) {
    testing_support::TemporaryDirectory directory;
    const auto dictionary = directory.path() / "dictionary.plist";
    const auto array = directory.path() / "array.plist";
    ASSERT_TRUE(PropertyList::writeFileAtomically(dictionary, sample(), PropertyList::Format::xml));
    ASSERT_TRUE(PropertyList::writeFileAtomically(array, PropertyArray{1, 2}, PropertyList::Format::binary));
    // Only a file whose top level is a dictionary reads back; an array file, a missing path and a
    // directory each give std::nullopt.
    EXPECT_EQ(PropertyList::readDictionary(dictionary), *sample().as<PropertyDictionary>());
    EXPECT_EQ(PropertyList::readDictionary(array), std::nullopt);
    EXPECT_EQ(PropertyList::readDictionary(directory.path() / "missing.plist"), std::nullopt);
    EXPECT_EQ(PropertyList::readDictionary(directory.path()), std::nullopt);

    struct stat info {};
    ASSERT_EQ(stat(dictionary.c_str(), &info), 0);
    // The file written by writeFileAtomically must carry mode 0600, readable and writable by its
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(PropertyList, HostileNestingIsRefusedBeforeTheParserRecurses) {
    // Each of these overflows the parser's stack, or expands into more nodes
    // than memory holds, when handed to it.
    Data selfReferencing = hostile::nestedBinary(1, 1);
    selfReferencing[12] = 0; // the last byte of object 0's one reference: now object 0
    const std::pair<const char*, Data> cases[] = {
        {"a million nested XML arrays", hostile::nestedXml(1'000'000)},
        {"a million nested binary arrays", hostile::nestedBinary(1'000'000, 1)},
        {"a binary tree of 2^64 nodes", hostile::nestedBinary(64, 2)},
        {"a binary array that holds itself", selfReferencing},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(PropertyList::parse(bytes), std::nullopt) << name;

    // Nesting that real files have still reads.
    const auto nested = PropertyList::parse(hostile::nestedXml(40));
    // Forty levels of XML, and the binary chain and tree built at depths 40 and 12, must still
    // parse, so the limit lies above these depths.
    ASSERT_TRUE(nested.has_value());
    EXPECT_TRUE(nested->is<PropertyArray>());
    EXPECT_TRUE(PropertyList::parse(hostile::nestedBinary(40, 1)).has_value());
    EXPECT_TRUE(PropertyList::parse(hostile::nestedBinary(12, 2)).has_value());
}

TEST(PropertyList, TextsThatAreNotPlainUnicodeAreRefusedOnTheWayInAndOut) {
    // libplist aborts on a text holding a NUL, and writes a key that is
    // not UTF-8 into a file it cannot read back.
    Data nul{'b', 'p', 'l', 'i', 's', 't', '0', '0', 0x63, 0, 'a', 0, 0, 0, 'b', 8};
    const Data trailer{0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15};
    nul.insert(nul.end(), trailer.begin(), trailer.end());
    EXPECT_EQ(PropertyList::parse(nul), std::nullopt);
    // A dictionary key holding a NUL makes libplist abort the process while
    // the dictionary is read, in ASCII and in UTF-16.
    const auto dictionaryWithKey = [](Data key) {
        // Builds a small binary file around the given key bytes. valueOffset and tableOffset are
        // taken from the vector's size just before each part is appended, so the trailing bytes
        // point at the right places whatever the key's length. Both are cast to one byte, so the
        // whole file must stay under 256 bytes.
        Data bytes{'b', 'p', 'l', 'i', 's', 't', '0', '0', 0xD1, 1, 2};
        bytes.insert(bytes.end(), key.begin(), key.end());
        const auto valueOffset = static_cast<std::uint8_t>(bytes.size());
        bytes.push_back(0x09);
        const auto tableOffset = static_cast<std::uint8_t>(bytes.size());
        bytes.insert(bytes.end(), {8, 11, valueOffset});
        bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 3,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, tableOffset});
        return bytes;
    };
    // Keys holding a NUL, in both key encodings, are refused, while the same builder with the NUL
    // replaced gives a readable dictionary, so the NUL alone decides the outcome.
    EXPECT_EQ(PropertyList::parse(dictionaryWithKey({0x53, 'a', 0, 'b'})), std::nullopt);
    EXPECT_EQ(PropertyList::parse(dictionaryWithKey({0x62, 0, 'a', 0, 0})), std::nullopt);
    EXPECT_EQ(PropertyList::parse(dictionaryWithKey({0x53, 'a', 'c', 'b'})),
              PropertyValue(PropertyDictionary{{"acb", true}}));
    EXPECT_EQ(PropertyList::parse(dictionaryWithKey({0x62, 0, 'a', 0, 'c'})),
              PropertyValue(PropertyDictionary{{"ac", true}}));
    // A key byte of 0xff is not UTF-8, so the XML reader refuses the whole file.
    EXPECT_EQ(PropertyList::parse(
                  bytesOf("<?xml version=\"1.0\"?><plist><dict><key>k\xff</key><true/></dict></plist>")),
              std::nullopt);

    testing_support::TemporaryDirectory directory;
    const auto file = directory.path() / "settings.plist";
    ASSERT_TRUE(PropertyList::writeFileAtomically(file, sample(), PropertyList::Format::binary));
    // The string is built with a length of 3 so it keeps the embedded NUL; built from the literal
    // alone it would end before the NUL.
    for (const auto& bad :
         {PropertyValue(PropertyDictionary{{"k\xff", 1}}), PropertyValue(std::string("a\0b", 3))})
        EXPECT_FALSE(PropertyList::writeFileAtomically(file, bad, PropertyList::Format::binary));
    // Both refused writes leave the earlier file in place, so it still reads back as sample().
    EXPECT_EQ(PropertyList::readFile(file), sample());
}
