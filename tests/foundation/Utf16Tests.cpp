/*
 * Tests conversion between UTF-8 and UTF-16 in both directions. Each direction is tested as a
 * plain string and as a mapped result that also records a byte offset per UTF-16 unit. Malformed
 * input never fails: each ill-formed part becomes U+FFFD. Valid UTF-8 must survive the round trip.
 * A last test checks the lookup from a byte back to the UTF-16 unit holding it.
 */
#include "platform/foundation/text/Utf16.h"
#include "platform/foundation/text/Utf8.h"
#include "testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using namespace foundation;

// byteOffsets has one entry per UTF-16 unit plus a final entry equal to the byte length. Both
// units of a surrogate pair map to the start of their four-byte sequence, as {0, 0, 4, 5} shows
// for a pair followed by a dot.
struct DecodingCase {
    const char* name;
    std::string utf8;
    std::u16string units;
    Utf16ByteOffsets byteOffsets;
    bool valid;
};

class Utf8ToUtf16 : public testing::TestWithParam<DecodingCase> {};

// Graphics lays out and ZelUtils searches the same bytes: both must count
// the same UTF-16 units for them, malformed or not.
TEST_P(Utf8ToUtf16, ReplacesEachMaximalIllFormedPartOnce) {
    const auto& example = GetParam();
    EXPECT_EQ(utf16FromUtf8(example.utf8), example.units);
    const auto mapped = mappedUtf16FromUtf8(example.utf8);
    EXPECT_EQ(mapped.units, example.units);
    EXPECT_EQ(mapped.byteOffsets, example.byteOffsets);
    EXPECT_EQ(isValidUtf8(example.utf8), example.valid);
    // Only valid input is expected back unchanged. A replaced part would come back as the
    // replacement's own three bytes instead.
    if (example.valid) {
        EXPECT_EQ(utf8FromUtf16(example.units), example.utf8);
    }
}

// U+FFFD. The last case shows that meeting this character in the input still counts as valid
// UTF-8.
constexpr char16_t replacement = 0xFFFD;

// A sequence that starts correctly but is cut short gives one U+FFFD for all its bytes, so E2 82
// then x gives offsets {0, 2, 3}. In an overlong form, an encoded surrogate or a value above
// U+10FFFF, the second byte already breaks the sequence, so every byte gets its own U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ToUtf16,
    testing::Values(
        DecodingCase{"Empty", "", u"", {0}, true}, DecodingCase{"Ascii", "ab", u"ab", {0, 1, 2}, true},
        DecodingCase{
            "NulIsACharacter", std::string("a\0b", 3), std::u16string(u"a\0b", 3), {0, 1, 2, 3}, true},
        DecodingCase{"TwoBytes", "\xC3\xA9!", u"\u00e9!", {0, 2, 3}, true},
        DecodingCase{"ThreeBytes", "\xE2\x82\xAC", u"\u20ac", {0, 3}, true},
        DecodingCase{
            "FourBytesGiveAPairMappedToItsStart", "\xF0\x9F\x8C\xB1.", u"\U0001F331.", {0, 0, 4, 5}, true},
        DecodingCase{"TruncatedSequenceIsOneReplacement", "\xE2\x82x", {replacement, u'x'}, {0, 2, 3}, false},
        DecodingCase{"TruncatedAtTheEnd", "a\xF0\x9F\x8C", {u'a', replacement}, {0, 1, 4}, false},
        DecodingCase{"LoneContinuationBytes", "\x80\xBF", {replacement, replacement}, {0, 1, 2}, false},
        DecodingCase{"ByteThatLeadsNothing", "\xFF", {replacement}, {0, 1}, false},
        DecodingCase{"OverlongTwoBytes", "\xC0\xAF", {replacement, replacement}, {0, 1, 2}, false},
        DecodingCase{"OverlongThreeBytes",
                     "\xE0\x80\xAF",
                     {replacement, replacement, replacement},
                     {0, 1, 2, 3},
                     false},
        DecodingCase{
            "EncodedSurrogate", "\xED\xA0\x80", {replacement, replacement, replacement}, {0, 1, 2, 3}, false},
        DecodingCase{"AboveU10FFFF",
                     "\xF4\x90\x80\x80",
                     {replacement, replacement, replacement, replacement},
                     {0, 1, 2, 3, 4},
                     false},
        DecodingCase{"ReplacementCharacterItself", "\xEF\xBF\xBD", {replacement}, {0, 3}, true}),
    testing_support::CaseName());

// byteOffsets holds the UTF-8 offset where each UTF-16 unit's bytes begin, plus the total length.
// A lone surrogate is written as the three bytes of U+FFFD.
struct EncodingCase {
    const char* name;
    std::u16string units;
    std::string utf8;
    Utf16ByteOffsets byteOffsets;
};

class Utf16ToUtf8 : public testing::TestWithParam<EncodingCase> {};

TEST_P(Utf16ToUtf8, JoinsPairsAndReplacesLoneSurrogates) {
    const auto& example = GetParam();
    EXPECT_EQ(utf8FromUtf16(example.units), example.utf8);
    const auto mapped = mappedUtf8FromUtf16(example.units);
    EXPECT_EQ(mapped.bytes, example.utf8);
    EXPECT_EQ(mapped.byteOffsets, example.byteOffsets);
}

// A high surrogate with no low one after it, and a low one with no high one before it, each become
// one replacement. In HighSurrogateBeforeAPair the lone high surrogate takes bytes 0 to 3, and
// both units of the following pair start at 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16ToUtf8,
    testing::Values(EncodingCase{"Empty", u"", "", {0}},
                    EncodingCase{
                        "OneTwoAndThreeBytes", u"a\u00e9\u20ac", "a\xC3\xA9\xE2\x82\xAC", {0, 1, 3, 6}},
                    EncodingCase{"Pair",
                                 u"a\U0001F331b",
                                 "a\xF0\x9F\x8C\xB1"
                                 "b",
                                 {0, 1, 1, 5, 6}},
                    EncodingCase{"HighSurrogateAtTheEnd", {u'x', 0xD83C}, "x\xEF\xBF\xBD", {0, 1, 4}},
                    EncodingCase{"Reversed", {0xDF31, 0xD83C}, "\xEF\xBF\xBD\xEF\xBF\xBD", {0, 3, 6}},
                    EncodingCase{"HighSurrogateBeforeAPair",
                                 {0xD83C, 0xD83C, 0xDF31},
                                 "\xEF\xBF\xBD\xF0\x9F\x8C\xB1",
                                 {0, 3, 3, 7}}),
    testing_support::CaseName());

// utf16Index maps back from bytes. For a, é, a paired character and b, bytes 0, 1-2, 3-6 and 7 map
// to units 0, 1, 2 and 4. The pair occupies units 2 and 3, and its bytes give the first of them.
// Byte 8, one past the end, gives 5, the unit count.
TEST(MappedUtf8, Utf16IndexIsTheCodePointHoldingTheByte) {
    const auto mapped = mappedUtf8FromUtf16(u"a\u00e9\U0001F331b");
    const std::size_t expected[] = {0, 1, 1, 2, 2, 2, 2, 4, 5};
    for (std::size_t byte = 0; byte < std::size(expected); ++byte)
        EXPECT_EQ(mapped.utf16Index(byte), expected[byte]) << "byte " << byte;
}

} // namespace
