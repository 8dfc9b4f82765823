/*
 * Checks that header updates match names regardless of case, replace the field in place under the
 * new spelling, and append an unknown name at the end, and that removal also ignores case.
 */
#include "platform/net/HttpHeaders.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpHeaders, UpdateReplacesWithoutRegardToCaseAndKeepsThePosition) {
    net::HttpHeaders headers{{"accept", "application/json"}, {"Cache-Control", "no-cache"}};
    headers.update("Accept", "text/html");
    headers.update("Authorization", "Bearer t");

    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers.fields()[0], (net::HttpHeader{"Accept", "text/html"}));
    EXPECT_EQ(headers.fields()[2].name, "Authorization");
    EXPECT_EQ(headers.value("AUTHORIZATION"), "Bearer t");
    headers.remove("cache-control");
    EXPECT_FALSE(headers.value("Cache-Control"));
}

} // namespace
