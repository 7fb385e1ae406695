#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <limits>

#include "engine/files/Json.h"

namespace kivra {
namespace {

using namespace std::string_literals;

std::string nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(JsonTest, NumbersKeepTheirKindAndEveryDigit) {
    rapidjson::Document json;
    ASSERT_TRUE(
        parseJson("[-7, -9223372036854775808, 18446744073709551615, 19.99, 2.0, 1e3, "
                  "0.00000000000000000001e-2147483639]",
                  json));
    EXPECT_EQ(json[0].GetInt(), -7);
    EXPECT_EQ(json[1].GetInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(json[2].GetUint64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(json[3].GetDouble(), 19.99);
    EXPECT_TRUE(json[4].IsDouble());
    EXPECT_EQ(json[5].GetDouble(), 1000);
    EXPECT_EQ(json[6].GetDouble(), 0);
}

TEST(JsonTest, NestingIsLimitedByDepthNotByCount) {
    rapidjson::Document json;
    EXPECT_TRUE(parseJson("[" + nested(kMaxJsonDepth - 1) + "," + nested(kMaxJsonDepth - 1) + "]", json));
    EXPECT_FALSE(parseJson(nested(kMaxJsonDepth + 1), json));
}

TEST(JsonTest, ARefusedTextLeavesTheDocumentNull) {
    for (const auto& text :
         {""s, "<html>"s, R"({"a": [1, "b")"s, "{} {}"s, "1,2"s, "{}\0{}"s, "\xEF\xBB\xBF{}"s, "9e308"s,
          "1e99999999999"s, "[1,]"s, std::string(1'000'000, '[')}) {
        rapidjson::Document json;
        ASSERT_TRUE(parseJson(R"({"old": "content"})", json));
        EXPECT_FALSE(parseJson(text, json)) << text.substr(0, 20);
        EXPECT_TRUE(json.IsNull());
    }
}

TEST(JsonTest, AFaultNamesItsPlace) {
    rapidjson::Document json;
    EXPECT_EQ(parseJson("{\n  \"a\": 1,\n  \"b\": ?\n}", json).describe(),
              "line 3, column 8: Invalid value.");
}

}  // namespace
}  // namespace kivra
