/*
 * Checks a JSON model whose members are declared as fields and attach themselves to their owner by
 * name. Reading fills the fields from a document, and writing leaves out those that are null. The
 * tests cover round trips, wrong types, number conversion, parse errors and copies.
 */
#include <gmock/gmock.h>

#include <optional>

#include "common/json/JsonArray.h"
#include "common/json/JsonDynamicObject.h"
#include "common/json/JsonValue.h"

namespace json_wrapper {
namespace {

// Each field hands its owner to its constructor and so joins it under the given name. The children
// are tables again, which makes the model recursive.
struct Table : JsonObject {
    using JsonObject::JsonObject;

    JsonValue<std::string> name{"Name", this};
    JsonValue<int> seats{"Seats", this};
    JsonValue<bool> open{"Open", this};
    JsonArray<JsonValue<double>> stakes{"Stakes", this};
    JsonDynamicObject<JsonValue<std::string>> properties{"Properties", this};
    JsonArray<Table> children{"Children", this};
};

// Written just as toString gives it, with sorted names, no spaces and 0.0 for a whole double, so
// the round trip can compare texts.
constexpr char kFullTable[] =
    R"({"Children":[{"Children":[{"Name":"deep"}]}],"Name":"a\"b","Open":true,"Properties":{"k":"v"},"Seats":7,"Stakes":[0.0,1.5]})";

TEST(JsonModel, WritesBackWhatItRead) {
    Table table;
    ASSERT_TRUE(table.fromString(kFullTable));
    EXPECT_EQ(table.children[0].children[0].name.getValue(), "deep");
    EXPECT_EQ(table.toString(), kFullTable);
}

TEST(JsonModel, MissingAndMistypedMembersAreNullAndNotWritten) {
    Table table;
    // Filled first, so that a value left over from the earlier document would show.
    table.fromString(kFullTable);
    ASSERT_TRUE(
        table.fromString(R"({"Name":12,"Open":1,"Stakes":["x",2],"Properties":[],"Children":{},"Other":1})"));

    EXPECT_EQ(table.name.getValue(), "");
    EXPECT_EQ(table.seats.getValue(), 0);
    // A mistyped array element stays as null, so that the 2.0 after it keeps its place.
    EXPECT_EQ(table.toString(), R"({"Stakes":[null,2.0]})");

    ASSERT_TRUE(table.fromString("[1]"));
    EXPECT_TRUE(table.stakes.empty());
    EXPECT_EQ(table.toString(), "");
}

// Whole numbers keep their low 32 bits: 4294967297 is 2^32 + 1 and gives 1. Numbers with a
// fraction are truncated towards zero, and become null if the result does not fit an int.
TEST(JsonModel, AnIntTakesLowBitsAndTruncatesFractionsThatFit) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3.7", 3},
        {"-3.7", -3},
        {"4294967297", 1},
        {"18446744073709551615", -1},
        {"2147483647.9", 2147483647},
        {"-2147483648.9", -2147483647 - 1},
        {"2147483648.0", std::nullopt},
        {"-1e300", std::nullopt},
        {"\"3\"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        JsonValue<int> value;
        // The 99 must be gone afterwards, also where the result is null.
        value = 99;
        ASSERT_TRUE(value.fromString(text));
        EXPECT_EQ(value.isNull(), !expected) << text;
        EXPECT_EQ(value.getValue(), expected.value_or(0)) << text;
    }
}

TEST(JsonModel, InvalidTextKeepsTheValuesAndNamesThePlace) {
    Table table;
    table.fromString(kFullTable);
    EXPECT_FALSE(table.fromString("{\n  \"Name\" 1}"));
    EXPECT_EQ(table.getParseError(), "5 [Ln: 2 Col: 10]");
    // Nesting this deep has to end in a parse error and not exhaust the stack.
    EXPECT_FALSE(table.fromString(std::string(1'000'000, '[')));
    EXPECT_EQ(table.toString(), kFullTable);
}

// Entry b still counts towards the size, but as null it is not written.
TEST(JsonModel, ADynamicEntryStaysButIsNullWhenTheNextDocumentLacksIt) {
    JsonDynamicObject<JsonValue<std::string>> object;
    object.fromString(R"({"a":"1","b":"2"})");
    object.fromString(R"({"a":"3"})");
    EXPECT_EQ(object.size(), 2U);
    EXPECT_EQ(object.toString(), R"({"a":"3"})");
}

TEST(JsonModel, AnAssignedTreeOutlivesItsSource) {
    Table copy;
    copy.fromString(R"({"Properties":{"old":"gone"}})");
    JsonArray<Table> list;
    {
        Table source;
        source.fromString(kFullTable);
        copy = source;
        list.push_back(source);
        // The argument lies inside the list that grows, so its contents must survive the growth.
        list.push_back(list[0]);
    }
    EXPECT_EQ(copy.toString(), kFullTable);
    EXPECT_EQ(list[1].toString(), kFullTable);

    // A change through an element must show in the text of the whole list.
    list[0].seats = 8;
    EXPECT_THAT(list.toString(), testing::HasSubstr(R"("Seats":8)"));
}

}  // namespace
}  // namespace json_wrapper
