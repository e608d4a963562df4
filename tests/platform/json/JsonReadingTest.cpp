#include <gtest/gtest.h>

#include "platform/json/Json.h"

using vq::Json;

namespace {

// The reader is as strict as the JSON grammar: what it refuses, and what it takes that looks odd.
TEST(JsonReading, TextOutsideTheGrammarIsRefused) {
    for (const char* text : {"", " ", "-", "01", "-01", "1.", ".5", "+1", "1e", "1e+", "1e400", "-1e400", "NaN", "tru", "truex",
                             "nul", "[1,]", "[,1]", "[1 2]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "{} x", "/*c*/1", "\"a\tb\"",
                             "\"\\x\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud83dx\"", "\"\xc3\"", "\"\xe0\x80\x80\"",
                             "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xff\"", "\"open"})
        EXPECT_FALSE(Json::Parse(text)) << text;
    EXPECT_FALSE(Json::Parse(std::string(257, '[') + std::string(257, ']')));
    EXPECT_TRUE(Json::Parse(std::string(256, '[') + std::string(256, ']')));
}

TEST(JsonReading, ValuesReadAsWritten) {
    auto doc = Json::Parse("\xEF\xBB\xBF {\"b\": [true, false, null, -0, 1.5E-3, 18446744073709551615, -9223372036854775808],"
                           " \"s\": \"\\u00e9\\ud83d\\ude00\\/\\n\xc3\xa9\", \"z\": \"\\u0000\", \"b\": 2, \"e\": 1e-400}");
    ASSERT_TRUE(doc);
    // A repeated key keeps its first place and takes the last value.
    ASSERT_EQ(doc->AsObject().size(), 4u);
    EXPECT_EQ(doc->AsObject()[0].first, "b");
    EXPECT_EQ((*doc)["b"].AsInt(), 2);
    EXPECT_EQ((*doc)["s"].AsString(), "\xc3\xa9\xf0\x9f\x98\x80/\n\xc3\xa9");
    EXPECT_EQ((*doc)["z"].AsString(), std::string(1, '\0'));
    EXPECT_EQ((*doc)["e"].AsDouble(7), 0.0);

    auto list = Json::Parse("[true, false, null, -0, 1.5E-3, 18446744073709551615, -9223372036854775808]");
    ASSERT_TRUE(list);
    EXPECT_TRUE((*list)[0].AsBool());
    EXPECT_TRUE((*list)[1].IsBool());
    EXPECT_TRUE((*list)[2].IsNull());
    EXPECT_TRUE((*list)[3].IsInt());
    EXPECT_DOUBLE_EQ((*list)[4].AsDouble(), 0.0015);
    EXPECT_EQ((*list)[5].GetType(), Json::Type::Double);  // past the whole numbers' range
    EXPECT_EQ((*list)[6].AsInt(), INT64_MIN);
    // Text may end at a NUL byte, as a C string does.
    EXPECT_TRUE(Json::Parse(std::string("[1]\0garbage", 11)));
}

}  // namespace
