/*
 * Tests Json: typed decoding into structs whose keys are listed in JsonCoding specializations,
 * error descriptions carrying the kind and coding path, encoding in table order or sorted order,
 * and parsing with fragment and nesting limits. Leaf and Tree are the decoded types; their
 * defaulted == lets results be compared whole.
 */
#include "platform/foundation/formats/Json.h"

#include <gtest/gtest.h>

using namespace foundation;

namespace {

// number may be absent, but label is required, as the keyNotFound case shows.
struct Leaf {
    std::optional<std::int64_t> number;
    std::string label;
    bool operator==(const Leaf&) const = default;
};

struct Tree {
    std::optional<std::vector<Leaf>> leaves;
    std::optional<bool> flag;
    std::optional<double> ratio;
    bool operator==(const Tree&) const = default;
};

} // namespace

// The tuple's order is the order used when encoding without sorted keys, and each string is the
// JSON key.
template <> struct foundation::JsonCoding<Leaf> {
    static constexpr auto fields =
        std::tuple{JsonField{"number", &Leaf::number}, JsonField{"label", &Leaf::label}};
};
template <> struct foundation::JsonCoding<Tree> {
    static constexpr auto fields = std::tuple{
        JsonField{"leaves", &Tree::leaves}, JsonField{"flag", &Tree::flag}, JsonField{"ratio", &Tree::ratio}};
};

TEST(JsonDecoding, FollowsTheKeyTable) {
    EXPECT_EQ(Json::decode<Tree>("{}"), Tree{});
    // A null for an optional field counts as absent, and unknown keys are skipped whatever they
    // hold.
    EXPECT_EQ(Json::decode<Tree>(R"({"leaves":null,"flag":null,"unknown":[1,{"x":2}]})"), Tree{});
    EXPECT_EQ(Json::decode<Tree>(R"({"leaves":[],"flag":true,"ratio":1})"),
              (Tree{std::vector<Leaf>{}, true, 1.0}));
    // INT64_MAX decodes; one more, 9223372036854775808, is refused below as dataCorrupted.
    EXPECT_EQ(Json::decode<Tree>(
                  R"({"leaves":[{"label":"a","number":9223372036854775807},{"label":"b","number":-3}]})"),
              (Tree{std::vector<Leaf>{{INT64_MAX, "a"}, {-3, "b"}}, std::nullopt, std::nullopt}));
    // 2.0 has a whole value, so it decodes into the integer 2, while 1.5 is refused below.
    EXPECT_EQ(Json::decode<Tree>(R"({"leaves":[{"label":"w","number":2.0}]})"),
              (Tree{std::vector<Leaf>{{2, "w"}}, std::nullopt, std::nullopt}));
}

TEST(JsonDecoding, FailuresNameTheirKindAndCodingPath) {
    struct Case {
        const char* json;
        const char* description;
    };
    // Each description names the kind, then the coding path of keys and array positions ("Index 1"
    // is the second leaf), then a debug text.
    const Case cases[] = {
        {R"({"leaves":[{"label":"a"},{"label":"b","number":"12"}]})",
         R"(typeMismatch(Int64, Context(codingPath: [leaves, Index 1, number], debugDescription: "Expected to decode Int64 but found a string instead.")))"},
        {R"({"leaves":[{"number":1}]})",
         R"(keyNotFound(label, Context(codingPath: [leaves, Index 0], debugDescription: "No value associated with key label ("label").")))"},
        {R"({"leaves":[{"label":null}]})",
         R"(valueNotFound(value, Context(codingPath: [leaves, Index 0, label], debugDescription: "Expected a value but found null instead.")))"},
        {R"({"leaves":[{"label":"a","number":9223372036854775808}]})",
         R"(dataCorrupted(Context(codingPath: [leaves, Index 0, number], debugDescription: "Parsed JSON number <9223372036854775808> does not fit in Int64.")))"},
        {R"({"leaves":[{"label":"a","number":1.5}]})",
         R"(dataCorrupted(Context(codingPath: [leaves, Index 0, number], debugDescription: "Parsed JSON number <1.5> does not fit in Int64.")))"},
        {R"({"leaves":{}})",
         R"(typeMismatch(Array, Context(codingPath: [leaves], debugDescription: "Expected to decode Array but found a dictionary instead.")))"},
        {R"([])",
         R"(typeMismatch(Dictionary, Context(codingPath: [], debugDescription: "Expected to decode Dictionary but found an array instead.")))"},
        {R"({"flag":1})",
         R"(typeMismatch(Bool, Context(codingPath: [flag], debugDescription: "Expected to decode Bool but found a number instead.")))"},
        {"{\"leaves\":",
         R"(dataCorrupted(Context(codingPath: [], debugDescription: "The given data was not valid JSON.")))"},
        {"",
         R"(dataCorrupted(Context(codingPath: [], debugDescription: "The given data was not valid JSON.")))"},
    };
    for (const auto& c : cases) {
        const auto result = Json::decode<Tree>(c.json);
        ASSERT_FALSE(result.has_value()) << c.json;
        EXPECT_EQ(result.error().description(), c.description) << c.json;
    }
}

TEST(JsonEncoding, WritesTableOrderOrSortedKeysAndLeavesOutAbsentFields) {
    const Leaf leaf{std::nullopt, "x"};
    EXPECT_EQ(Json::encode(leaf), R"({"label":"x"})");
    const Tree tree{std::vector<Leaf>{{1, "a"}}, false, std::nullopt};
    EXPECT_EQ(Json::encode(tree), R"({"leaves":[{"number":1,"label":"a"}],"flag":false})");
    EXPECT_EQ(Json::encode(tree, /*sortedKeys=*/true),
              R"({"flag":false,"leaves":[{"label":"a","number":1}]})");
    // The byte 0xFF is not valid UTF-8, so encoding gives nullopt instead of a string.
    EXPECT_EQ(Json::encode(Leaf{1, "bad \xFF utf-8"}), std::nullopt);
}

TEST(JsonParsing, FragmentsOnlyWhenAllowedAndPrettyPrinting) {
    // A top-level scalar parses only when allowFragments is true.
    EXPECT_EQ(Json::parse("\"text\""), std::nullopt);
    EXPECT_EQ(Json::parse("\"text\"", /*allowFragments=*/true), JsonValue("text"));
    EXPECT_EQ(Json::parse("12", true), JsonValue(12));
    // Content after a complete value is refused even when fragments are allowed.
    EXPECT_EQ(Json::parse("{\"a\":1} trailing", true), std::nullopt);
    EXPECT_EQ(Json::parse("<html>", true), std::nullopt);
    // Pretty printing sorts the keys ("b" came first in the input) and indents by two spaces.
    EXPECT_EQ(Json::prettyPrinted(JsonValue::parse(R"({"b":[1],"a":1})")),
              "{\n  \"a\": 1,\n  \"b\": [\n    1\n  ]\n}");
}

TEST(JsonParsing, NestingDeeperThanTheLimitDoesNotParseWhateverTheBuild) {
    auto nested = [](std::size_t depth, const std::string& inner = "") {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    // Exactly maximumDepth levels parse; one level more fails.
    EXPECT_TRUE(foundation::Json::parse(nested(foundation::Json::maximumDepth)).has_value());
    EXPECT_FALSE(foundation::Json::parse(nested(foundation::Json::maximumDepth + 1)).has_value());
    // 15000 levels must fail the same way as maximumDepth + 1.
    EXPECT_FALSE(foundation::Json::parse(nested(15000)).has_value());
    // Brackets inside texts (escaped quotes included) are not nesting.
    const std::string text = "\"" + std::string(2000, '[') + "\\\"" + std::string(2000, '{') + "\"";
    // 2000 '[' and 2000 '{' inside one string, around an escaped quote, still make only one level
    // of nesting.
    EXPECT_TRUE(foundation::Json::parse("[" + text + "]").has_value());

    // Typed decoding into a generic value goes through the same parsing.
    EXPECT_FALSE(
        foundation::Json::decode<foundation::JsonValue>("{\"any\":" + nested(15000) + "}").has_value());
}
