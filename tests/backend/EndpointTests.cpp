/*
 * Checks how endpoints build their address, headers, parameters and masked log description from
 * the installed context, and how Encodable turns coded types into parameters or sorted JSON text.
 * The local endpoints, and the Pair and Numbers types with their JsonCoding specialisations, give
 * the tests a POST with parameters, a custom header spelling, an object type and a non-object
 * type.
 */
#include "BackendFixture.h"
#include "backend/Encodable.h"
#include "backend/Endpoint.h"

using namespace dewdrop;

using EndpointTest = backend_testing::ExtensionBundleTest;

namespace {

std::vector<std::pair<std::string, std::string>> fieldsOf(const std::optional<net::HttpHeaders>& headers) {
    std::vector<std::pair<std::string, std::string>> fields;
    // A missing header list yields no fields.
    for (const auto& header : headers.value_or(net::HttpHeaders{}))
        fields.emplace_back(header.name, header.value);
    return fields;
}

struct SearchEndpoint final : Endpoint {
    std::string path() const override { return "plants/search"; }
    net::HttpMethod method() const override { return net::HttpMethod::post; }
    std::optional<net::Parameters> params() const override {
        // Mixes a string with inner quotes, a number and an array, to check escaping and the
        // sorted dictionary form.
        return net::Parameters{{"query", "fern \"green\""}, {"limit", 5}, {"tags", {"a", true}}};
    }
};

// An endpoint that spells the credential's header its own way.
struct SpelledEndpoint final : Endpoint {
    std::string name;
    explicit SpelledEndpoint(std::string spelling)
        : name(std::move(spelling)) {}
    std::string path() const override { return "x"; }
    net::HttpMethod method() const override { return net::HttpMethod::get; }
    std::optional<net::HttpHeaders> headers() const override {
        return net::HttpHeaders{{name, "Bearer s3cret-Token"}};
    }
};

// Fields are declared b before a, so the tests can tell declared order from sorted order.
struct Pair {
    std::string b;
    std::string a;
};
struct Numbers {
    std::vector<std::int64_t> values;
};

} // namespace

template <> struct foundation::JsonCoding<Pair> {
    static constexpr auto fields = std::tuple{JsonField{"b", &Pair::b}, JsonField{"a", &Pair::a}};
};
template <> struct foundation::JsonCoding<Numbers> {
    // Encodes to a JSON array, never an object, so parameters rejects it. decode always fails.
    static foundation::OrderedJsonValue encode(const Numbers& numbers) { return numbers.values; }
    static std::optional<Numbers> decode(const JsonValue&, JsonDecoder&) { return std::nullopt; }
};

TEST_F(EndpointTest, WidgetRequestWithoutCredentialCarriesTheThreeBaseHeaders) {
    install();
    const auto& endpoint = WidgetEndpointItem::getWidgetData;
    EXPECT_EQ(endpoint.baseUrl(), SylvoBaseUrl::sylvoAPI);
    EXPECT_EQ(endpoint.method(), net::HttpMethod::get);
    // GET parameters go into the URL query, POST parameters into a JSON body.
    EXPECT_EQ(encoding(endpoint.method()), net::ParameterEncoding::urlQuery);
    EXPECT_EQ(encoding(net::HttpMethod::post), net::ParameterEncoding::jsonBody);
    EXPECT_EQ(endpoint.url(), "https://api.example.com/v1/plant/user/widget");
    EXPECT_EQ(endpoint.params(), std::nullopt);
    EXPECT_EQ(fieldsOf(endpoint.headers()),
              (std::vector<std::pair<std::string, std::string>>{
                  {"accept", "application/json"}, {"Cache-Control", "no-cache"}, {"App-Version", "3.2.1"}}));
}

TEST_F(EndpointTest, CredentialIsReadAtEveryRequestAndMaskedInTheLogText) {
    install();
    const auto& endpoint = WidgetEndpointItem::getWidgetData;
    storeCredentialData("\"s3cret-Token\"");
    // The Authorization header is appended last, after the three base headers.
    EXPECT_EQ(fieldsOf(endpoint.headers()).back(),
              (std::pair<std::string, std::string>{"Authorization", "Bearer s3cret-Token"}));
    // The credential value is shown as <private>, and PARAMETERS: [:] is the empty dictionary.
    EXPECT_EQ(endpoint.description(),
              "\nURL: [GET] https://api.example.com/v1/plant/user/widget"
              "\nHEADERS: accept: application/json\nCache-Control: no-cache\nApp-Version: 3.2.1"
              "\nAuthorization: <private>"
              "\nPARAMETERS: [:]");
    EXPECT_EQ(endpoint.description().find("s3cret"), std::string::npos);

    storeCredentialData("\"\"");
    // An empty JSON string still adds Bearer with nothing after it, while JSON null drops the
    // header, leaving only the three base headers.
    EXPECT_EQ(fieldsOf(endpoint.headers()).back().second, "Bearer ");
    storeCredentialData("null");
    EXPECT_EQ(fieldsOf(endpoint.headers()).size(), 3u);
}

TEST_F(EndpointTest, TheLogTextMasksTheCredentialHeaderHoweverItIsSpelt) {
    install();
    // Masking ignores case, and the header name keeps its own spelling in the text.
    for (const char* spelling : {"Authorization", "authorization", "AUTHORIZATION", "aUtHoRiZaTiOn"}) {
        const std::string description = SpelledEndpoint(spelling).description();
        EXPECT_NE(description.find(std::string(spelling) + ": <private>"), std::string::npos) << description;
        EXPECT_EQ(description.find("s3cret"), std::string::npos) << description;
    }
}

TEST_F(EndpointTest, AddressIsTheBaseAddressGluedToThePath) {
    writeConfig(foundation::PropertyDictionary{
        {"Production", foundation::PropertyDictionary{{"awsBaseUrl", "https://api.example.com/v1"},
                                                      {"sslCertName", "backend"}}}});
    install();
    // No slash is inserted between the base address and the path.
    EXPECT_EQ(WidgetEndpointItem::getWidgetData.url(), "https://api.example.com/v1plant/user/widget");

    // Dropping the application's Config entry leaves no base address, so url is nullopt and the
    // description shows an empty address.
    writeAppInfo({{"CFBundleIdentifier", "com.example.garden"}});
    install();
    EXPECT_EQ(WidgetEndpointItem::getWidgetData.url(), std::nullopt);
    EXPECT_EQ(WidgetEndpointItem::getWidgetData.description().substr(0, 13), "\nURL: [GET] \n");
}

TEST_F(EndpointTest, AppVersionIsEmptyWhenTheEntryIsMissingOrNotText) {
    // The number 3 is not text, so App-Version, the third base header, is empty.
    writeExtensionInfo({{"CFBundleShortVersionString", 3}});
    install();
    EXPECT_EQ(fieldsOf(WidgetEndpointItem::getWidgetData.baseHeaders())[2],
              (std::pair<std::string, std::string>{"App-Version", ""}));
}

TEST_F(EndpointTest, ParametersShowInTheStandardDictionaryForm) {
    install();
    const std::string description = SearchEndpoint().description();
    EXPECT_TRUE(description.starts_with("\nURL: [POST] https://api.example.com/v1/plants/search\n"))
        << description;
    // Keys appear sorted (limit, query, tags), inner quotes are backslash-escaped, and the array
    // shows in brackets.
    EXPECT_TRUE(description.ends_with(
        "\nPARAMETERS: [\"limit\": 5, \"query\": \"fern \\\"green\\\"\", \"tags\": [\"a\", true]]"))
        << description;
}

TEST(Encodable, ParametersOnlyFromObjectsAndSortedJsonText) {
    // parameters and toJsonString sort the keys, while Json::encode keeps the declared b, a order.
    // The byte 0xFF is not valid UTF-8, so toJsonString gives nullopt.
    EXPECT_EQ(parameters(Pair{"2", "1"}), (net::Parameters{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(parameters(Numbers{{1, 2}}), std::nullopt);
    EXPECT_EQ(toJsonString(Pair{"2", "1"}), R"({"a":"1","b":"2"})");
    EXPECT_EQ(toJsonString(Pair{"\xFF", "1"}), std::nullopt);
    EXPECT_EQ(foundation::Json::encode(Pair{"2", "1"}), R"({"b":"2","a":"1"})");
}

TEST(WidgetEndpointItem, IsComparableAndHashable) {
    // A copy must compare equal to the original and hash to the same value.
    const WidgetEndpointItem copy = WidgetEndpointItem::getWidgetData;
    EXPECT_EQ(copy, WidgetEndpointItem::getWidgetData);
    EXPECT_EQ(std::hash<WidgetEndpointItem>()(copy),
              std::hash<WidgetEndpointItem>()(WidgetEndpointItem::getWidgetData));
}
