/*
 * Checks Url::parse against tables of texts. Each accepted text must come back in a fixed normal
 * form, with a given host and port, and that form must parse again to an equal Url. Each refused
 * text must give an empty result. Further tests cover the origin of a parsed address, the local
 * path of a file address, and appending a query. Every case struct carries a name, and
 * testing_support::CaseName is passed as the suite's name generator.
 */
#include "platform/foundation/formats/Url.h"
#include "testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using foundation::Url;

// One accepted text. absolute is the expected absoluteString. host and port are empty optionals
// when the address has none or writes none, so a case with no port written expects nullopt, not
// the scheme's default.
struct NormalisedCase {
    const char* name;
    std::string text;
    std::string absolute;
    std::optional<std::string> host;
    std::optional<int> port;
};

class UrlNormalisation : public testing::TestWithParam<NormalisedCase> {};

TEST_P(UrlNormalisation, GivesTheNormalFormThatReadsBackAsItself) {
    const auto& example = GetParam();
    const auto url = Url::parse(example.text);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), example.absolute);
    EXPECT_EQ(url->host(), example.host);
    EXPECT_EQ(url->port(), example.port);
    // Parsing the normal form again must give an equal Url, so normalising twice changes nothing.
    // This compares the two optionals, which needs Url equality.
    EXPECT_EQ(Url::parse(url->absoluteString()), url);
}

// The cases pin choices that differ between the parts of an address. The scheme is lower-cased but
// the host keeps its letters. A written default port such as 443 stays, while an empty port is
// dropped. IPv6 hosts are compressed and lower-cased, and host() gives them without brackets.
// Escapes are upper-cased in the path and query but decoded in the host. An empty path before a
// query or fragment gains a slash.
INSTANTIATE_TEST_SUITE_P(
    Texts, UrlNormalisation,
    testing::Values(
        NormalisedCase{"Plain", "https://api.example.com/v1/", "https://api.example.com/v1/",
                       "api.example.com", std::nullopt},
        NormalisedCase{"LoopbackWithPort", "https://127.0.0.1:8443/", "https://127.0.0.1:8443/", "127.0.0.1",
                       8443},
        NormalisedCase{"IPv6HostWithoutBrackets", "https://[::1]:8443/x", "https://[::1]:8443/x", "::1",
                       8443},
        NormalisedCase{"IPv6InCanonicalForm", "https://[0:0:0:0:0:0:0:1]/", "https://[::1]/", "::1",
                       std::nullopt},
        NormalisedCase{"IPv6InLowerCase", "https://[::FFFF:7F00:1]/", "https://[::ffff:127.0.0.1]/",
                       "::ffff:127.0.0.1", std::nullopt},
        NormalisedCase{"IPv4Shorthand", "http://0x7f.1/", "http://127.0.0.1/", "127.0.0.1", std::nullopt},
        NormalisedCase{"SchemeLowerHostAsGiven", "HTTPS://Example.COM", "https://Example.COM/", "Example.COM",
                       std::nullopt},
        NormalisedCase{"DefaultPortStays", "https://example.com:443/", "https://example.com:443/",
                       "example.com", 443},
        NormalisedCase{"EmptyPortGoes", "https://example.com:/a", "https://example.com/a", "example.com",
                       std::nullopt},
        NormalisedCase{"HighestPort", "https://example.com:65535/", "https://example.com:65535/",
                       "example.com", 65535},
        NormalisedCase{"DotSegmentsResolved", "https://example.com/a/../b/./c", "https://example.com/b/c",
                       "example.com", std::nullopt},
        NormalisedCase{"EscapesInNormalForm", "https://example.com/%7e%2f?q=%5b",
                       "https://example.com/~%2F?q=%5B", "example.com", std::nullopt},
        NormalisedCase{"EscapedHostDecoded", "https://%65xample.com/", "https://example.com/", "example.com",
                       std::nullopt},
        NormalisedCase{"UserinfoKept", "https://user:pw@example.com/", "https://user:pw@example.com/",
                       "example.com", std::nullopt},
        NormalisedCase{"QueryAndFragmentAfterAnEmptyPath", "https://example.com?x=1#top",
                       "https://example.com/?x=1#top", "example.com", std::nullopt},
        NormalisedCase{"FileWithoutHost", "file:///etc/hosts", "file:///etc/hosts", std::nullopt,
                       std::nullopt},
        NormalisedCase{"OpaqueAddress", "about:blank", "about:blank", std::nullopt, std::nullopt},
        NormalisedCase{"OtherSchemeWithHost", "custom://Host/p", "custom://Host/p", "Host", std::nullopt}),
    testing_support::CaseName());

// A text that parse must refuse. It is held as a std::string so that NulByte can give an explicit
// length of 25: the 20-byte prefix, the NUL and the four bytes after it. A plain literal would
// stop at the NUL.
struct RefusedCase {
    const char* name;
    std::string text;
};

class UrlRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(UrlRefusal, GivesNone) {
    EXPECT_FALSE(Url::parse(GetParam().text));
}

// Refusals cover a missing scheme or one starting with a digit, and an empty or missing authority.
// They also cover any space, control, quote, angle bracket, backslash or non-ASCII byte, whether
// raw or escaped into the host, and malformed percent escapes. Ports out of range, signed,
// hexadecimal or written twice are refused, as are IPv6 zones and bad brackets, a path that would
// read back as an authority, and a text maximumLength bytes past its prefix.
INSTANTIATE_TEST_SUITE_P(
    Texts, UrlRefusal,
    testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"NoScheme", "api.example.com/v1/"},
                    RefusedCase{"SchemeStartingWithADigit", "1http://example.com/"},
                    RefusedCase{"EmptyAuthority", "https:///v1/"},
                    RefusedCase{"EmptyAuthorityOfAnotherScheme", "custom:///v1/"},
                    RefusedCase{"HttpsWithoutAuthority", "https:/example.com/"},
                    RefusedCase{"HttpWithoutHost", "http:example.com"},
                    RefusedCase{"SpaceInHost", "https://exa mple.com/"},
                    RefusedCase{"EscapedSpaceInHost", "https://exa%20mple.com/"},
                    RefusedCase{"SpaceInPath", "https://example.com/a b"},
                    RefusedCase{"ControlCharacter", "https://example.com/\x01"},
                    RefusedCase{"Tab", "https://example.com/\t"},
                    RefusedCase{"LineBreakBeforeAHeader", "https://example.com/\r\nX-Injected: 1"},
                    RefusedCase{"NulByte", std::string("https://example.com/\0evil", 25)},
                    RefusedCase{"Quote", "https://example.com/a\"b"},
                    RefusedCase{"AngleBrackets", "https://example.com/<x>"},
                    RefusedCase{"Backslash", "https://example.com\\a"},
                    RefusedCase{"BytesBeyondAscii", "https://ex\xC3\xA4mple.com/"},
                    RefusedCase{"InvalidUtf8", "https://example.com/\xFF"},
                    RefusedCase{"StrayPercentSign", "https://example.com/a%"},
                    RefusedCase{"BadEscape", "https://example.com/a%zz"},
                    RefusedCase{"PortBeyond65535", "https://example.com:65536/"},
                    RefusedCase{"HugePort", "https://example.com:99999999999999999999/"},
                    RefusedCase{"NegativePort", "https://example.com:-1/"},
                    RefusedCase{"HexadecimalPort", "https://[::1]:0x1F/"},
                    RefusedCase{"TwoPorts", "https://example.com:8443:1/"},
                    RefusedCase{"IPv6Zone", "https://[fe80::1%25eth0]/"},
                    RefusedCase{"BracketsAroundNoIPv6Address", "https://[v1.example]/"},
                    RefusedCase{"UnclosedBracket", "https://[::1/"},
                    RefusedCase{"IPv6WithoutBrackets", "https://::1/"},
                    RefusedCase{"PathThatWouldReadAsAnAuthority", "custom:/.//host/p"},
                    RefusedCase{"LongerThanTheLimit",
                                "https://example.com/" + std::string(Url::maximumLength, 'a')}),
    testing_support::CaseName());

// The accepted text is 100020 bytes long, a 20-byte prefix plus the path, so parsing must allow at
// least that many. path() includes the leading slash.
TEST(Url, ParsesALongAddressWithinTheLimit) {
    const std::string path(100'000, 'a');
    const auto url = Url::parse("https://example.com/" + path);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path(), "/" + path);
}

// origin is nullopt where the address gives no origin string. In these cases that means the opaque
// about address and the custom scheme.
struct OriginCase {
    const char* name;
    const char* text;
    std::optional<std::string> origin;
};

class UrlOrigin : public testing::TestWithParam<OriginCase> {};

TEST_P(UrlOrigin, IsWhatAPageAtTheAddressSees) {
    const auto url = Url::parse(GetParam().text);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->origin(), GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UrlOrigin,
    testing::Values(OriginCase{"HostInLowerCaseDefaultPortLeftOut", "https://Example.COM:443/x",
                               "https://example.com"},
                    OriginCase{"OtherPortKept", "http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
                    OriginCase{"HttpDefaultPortLeftOut", "http://example.com:80/a", "http://example.com"},
                    OriginCase{"IPv6InBrackets", "https://[::1]:8443/", "https://[::1]:8443"},
                    OriginCase{"UserinfoLeftOut", "https://user:pw@example.com/", "https://example.com"},
                    OriginCase{"File", "file:///tmp/page.html", "file://"},
                    OriginCase{"OpaqueScheme", "about:blank", std::nullopt},
                    OriginCase{"OtherScheme", "custom://host/p", std::nullopt}),
    testing_support::CaseName());

// Only a file address yields a path, with its escapes decoded, so %20 becomes a space. An https
// address gives nullopt. Both results are dereferenced unchecked, so both texts must parse.
TEST(Url, FilePathDecodesTheEscapesOfAFileAddressOnly) {
    EXPECT_EQ(Url::parse("file:///tmp/a%20b/c.html")->filePath(), std::filesystem::path("/tmp/a b/c.html"));
    EXPECT_EQ(Url::parse("https://example.com/tmp/a")->filePath(), std::nullopt);
}

// appendingQuery joins an existing query with an ampersand and keeps the fragment after it. It
// treats a lone question mark as no query, and gives an empty result when the added text is not
// valid in a query.
TEST(Url, AppendingQueryJoinsAnExistingQueryAndKeepsTheFragment) {
    const auto plain = Url::parse("https://example.com/a");
    EXPECT_EQ(plain->appendingQuery("k=v")->absoluteString(), "https://example.com/a?k=v");

    const auto withQuery = Url::parse("https://example.com/a?x=1#top");
    const auto joined = withQuery->appendingQuery("k=v");
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->query(), "x=1&k=v");
    EXPECT_EQ(joined->absoluteString(), "https://example.com/a?x=1&k=v#top");

    EXPECT_EQ(Url::parse("https://example.com/a?")->appendingQuery("k=v")->absoluteString(),
              "https://example.com/a?k=v");
    EXPECT_FALSE(plain->appendingQuery("k=v w")) << "a query carries no space";
}

} // namespace
