/*
 * Checks reading JSON numbers as whole numbers: decimals are cut toward zero, and values outside
 * the target type give the caller's fallback, 7 throughout.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"

using vq::Json;

namespace {

TEST(JsonNumbers, WholeReadingsOfDecimalsOutsideTheirRangeFallBack) {
    struct Case {
        const char* text;
        std::int64_t asInt;  // AsInt(7)
        int field;           // Get("n", 7)
    };
    // 9.2e18 fits 64 bits but not an int, so the two readings differ: 9200000000000000000 against
    // the fallback 7. A number in quotes is a string and is not converted.
    for (const Case& c : {Case{"3.9", 3, 3}, Case{"-3.9", -3, -3}, Case{"8.4e22", 7, 7}, Case{"-1e300", 7, 7},
                          Case{"9.2e18", 9200000000000000000, 7}, Case{"9223372036854775807", INT64_MAX, 7},
                          Case{"2147483647", 2147483647, 2147483647}, Case{"-2147483649", -2147483649, 7},
                          Case{"\"12\"", 7, 7}}) {
        auto value = Json::Parse(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->AsInt(7), c.asInt) << c.text;
        auto object = Json::Parse(std::string("{\"n\": ") + c.text + "}");
        EXPECT_EQ(object->Get("n", 7), c.field) << c.text;
    }
}

}  // namespace
