/*
 * Checks decoding of the widget body. An absent or null "watering" and absent lists stay distinct
 * from empty ones, and unknown keys are ignored. A single wrongly typed value anywhere fails the
 * whole decode, with a coding path to that value.
 */
#include "backend/WidgetPayload.h"

#include <gtest/gtest.h>

using namespace dewdrop;
using foundation::Json::decode;

TEST(WidgetPayload, DecodesPresentAbsentAndEmptyListsApart) {
    struct Case {
        const char* json;
        GetWidgetResponse expected;
    };
    const Task fern{12, "Fern", 7, 2};
    // An absent or null "watering" leaves the response empty. An empty object gives Tasks with all
    // three lists absent, "[]" gives an empty list, and a task object with no known keys gives a
    // default Task.
    const Case cases[] = {
        {"{}", {}},
        {R"({"watering":null})", {}},
        {R"({"watering":{}})", {Tasks{}}},
        {R"({"watering":{"todayTasks":[]}})", {Tasks{std::nullopt, std::vector<Task>{}, std::nullopt}}},
        {R"({"watering":{"overdueTasks":[{}]}})",
         {Tasks{std::vector<Task>{Task{}}, std::nullopt, std::nullopt}}},
        // Only "userPlantId" is the JSON key; other spellings are unknown keys.
        {R"({"watering":{"todayTasks":[{"userPlantID":12}]}})",
         {Tasks{std::nullopt, std::vector<Task>{Task{}}, std::nullopt}}},
        {R"({"watering":{"upcomingTasks":[{"userPlantId":12,"name":"Fern","intervalDays":7,"day":2,"extra":"x"},
                                           {"name":null}]},"other":1})",
         {Tasks{std::nullopt, std::nullopt, std::vector<Task>{fern, Task{}}}}},
    };
    for (const auto& c : cases) {
        const auto decoded = decode<GetWidgetResponse>(c.json);
        ASSERT_TRUE(decoded.has_value()) << c.json << ": " << decoded.error().description();
        EXPECT_EQ(*decoded, c.expected) << c.json;
    }
}

TEST(WidgetPayload, OneBadValueFailsTheWholeBody) {
    // Each body fails for one reason: a quoted id, a number as a name, a day one past the largest
    // signed 64-bit value, an object or a null where a list or task belongs, or a body that is not
    // an object.
    const char* cases[] = {
        R"({"watering":{"todayTasks":[{"userPlantId":"12"}]}})",
        R"({"watering":{"todayTasks":[{"name":"ok"},{"name":5}]}})",
        R"({"watering":{"todayTasks":[{"day":9223372036854775808}]}})",
        R"({"watering":{"todayTasks":{}}})",
        R"({"watering":[]})",
        R"({"watering":{"todayTasks":[null]}})",
        "[]",
        "<html>",
    };
    for (const char* json : cases)
        EXPECT_FALSE(decode<GetWidgetResponse>(json).has_value()) << json;

    // The error points at the quoted id through "watering", "todayTasks", index 0 and
    // "userPlantId".
    const auto failure = decode<GetWidgetResponse>(cases[0]);
    EXPECT_EQ(failure.error().kind, foundation::DecodingError::Kind::typeMismatch);
    EXPECT_EQ(failure.error().codingPath,
              (std::vector<foundation::CodingKey>{"watering", "todayTasks", std::size_t(0), "userPlantId"}));
}
