/*
 * Reads and writes records whose fields are declared with macros, and walks JSON that has no
 * declared shape. Food and Loaf bring together a base class, an enum, nested lists and a record
 * that holds its own kind. Fields are written in the order of their declaration, those of the base
 * first.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include "engine/json/JsonValue.h"

namespace {

enum class Crust { Soft, Hard = 7 };

struct Food {
    // The first argument is the value that these texts have until another is read.
    JSON_TEXTS("0", sid, price);
    JSON_FIELDS(Text, name);
};

struct Loaf : Food {
    JSON_BASE(Food);
    JSON_FIELDS(Crust, crust);
    JSON_FIELDS(float, weight);
    JSON_FIELDS(Shared<Loaf>, twin);
    JSON_FIELDS(OptionalList<OptionalList<Shared<Food>>>, layers);
    JSON_FIELDS(OptionalList<Text>, tags);
    // Not declared to JSON, so it is neither read nor written.
    bool m_bSelected = false;
};

TEST(Json, ReadsByNameSkippingUnknownKeysAndKeepingDefaults) {
    const auto loaf = Json::Read<Loaf>(R"({"tags":[], "other":{"sid":[1,{"sid":2}]}, "Price":"9", "sid":"5",
        "crust":7, "weight":2, "m_bSelected":true, "twin":{"price":null}, "layers":[[{"name":"rye"},null],[]]})");

    EXPECT_FALSE(loaf->m_bSelected);
    // "Price" does not match price, which keeps its "0", while the null in twin replaces that
    // default and is then omitted. A null inside a list is written, since leaving it out would
    // shift what follows.
    EXPECT_EQ(Json::Write(loaf, Json::Unset::Omit),
              R"({"sid":"5","price":"0","crust":7,"weight":2,"twin":{"sid":"0","crust":0,"weight":0},)"
              R"("layers":[[{"sid":"0","price":"0","name":"rye"},null],[]],"tags":[]})");
}

TEST(Json, WritesNullsAndEscapes) {
    Food food;
    food.sid = "\"a\\\n\xC3\xA9\xFF";
    EXPECT_EQ(Json::Write(food), "{\"sid\":\"\\\"a\\\\\\n\xC3\xA9\xEF\xBF\xBD\",\"price\":\"0\",\"name\":null}");
}

TEST(Json, BlankTextIsNoRecordAndWrongTextIsAnError) {
    for (const char* text : {"", " \n", "null"}) EXPECT_FALSE(Json::Read<Loaf>(text)) << text;
    // 4294967296 is 2^32, which would become 0, a valid Crust, if it were cut to 32 bits.
    for (const char* text : {R"({"sid":5})", R"({"sid":true})", R"({"sid":{}})", R"({"twin":[]})", R"({"tags":"a"})",
                             R"({"tags":{}})", R"({"crust":4294967296})", R"({"sid":"5")", "[]", "{} x", "<html>"}) {
        EXPECT_THROW(Json::Read<Loaf>(text), JsonError) << text;
    }
    // The brackets balance, so it is only the depth that is refused.
    EXPECT_THROW(JsonValue::Parse(std::string(1000, '[') + std::string(1000, ']')), JsonError);
}

TEST(Json, FindsTextMembersByName) {
    Loaf loaf;
    EXPECT_EQ(Json::FindText(loaf, "price"), &loaf.price);
    EXPECT_EQ(Json::FindText(loaf, "weight"), nullptr);
    // These are sid, price and name from the base; tags is a list of texts and does not count.
    EXPECT_EQ(Json::TextMembers(loaf).size(), 3u);
}

TEST(Json, ReadsFreeFormText) {
    EXPECT_EQ(Json::Write(Json::ReadTextMap(R"({"b":"1", "a":"2"})")), R"({"b":"1","a":"2"})");

    const JsonValue value = JsonValue::Parse(R"({"size":[3, 1.5], "on":true, "inner":{"name":"rye"}})");
    EXPECT_EQ(value["size"][0].AsInt(), 3);
    EXPECT_EQ(value["size"][1].AsFloat(), 1.5f);
    EXPECT_TRUE(value["on"].AsBool());
    EXPECT_EQ(value["inner"]["name"].AsString(), "rye");
    // A missing member can be indexed further, and the fallback comes out at the end.
    EXPECT_EQ(value["none"][4].AsInt(-1), -1);
}

}  // namespace
