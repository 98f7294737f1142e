/*
 * Tests the reader that takes typed, range-checked values out of a JSON record and reports faults
 * with the file and the path of the field. Each getter also marks its key as read, and finish()
 * then refuses keys nobody asked for, so it has to be called after all the reading. The failing
 * cases go through one helper that returns the error text, and the good ones call the getters
 * directly and end with finish().
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/RecordReader.h"

using engine::ContentError;
using engine::RecordReader;
using nlohmann::json;

namespace {

// Runs a whole read, finish() included, and returns the error text or an empty string. A fault
// inside ler is thrown first and hides any unread keys; those are reported only when ler itself
// succeeds.
std::string erroDe(const json& j, const std::function<void(RecordReader&)>& ler) {
    try {
        RecordReader r(j, "Templates/Golem.json");
        ler(r);
        r.finish();
    } catch (const ContentError& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(RecordReader, ReadsTypedValuesAndDefaults) {
    const json j = {{"hp", 12},
                    {"speed", 2.5},
                    {"boss", true},
                    {"name", "Golem"},
                    {"slots", {"a", nullptr, "c"}},
                    {"values", {{"pieces", {{{"clip", "x"}}, {{"clip", "y"}}}}}}};
    RecordReader r(j, "f.json");
    EXPECT_EQ(r.integer("hp", 1, 100), 12);
    EXPECT_FLOAT_EQ(r.number("speed", 0, 10), 2.5f);
    EXPECT_TRUE(r.boolean("boss"));
    EXPECT_EQ(r.text("name"), "Golem");
    // A null entry keeps its place as an empty text, so the positions of the others do not shift.
    EXPECT_EQ(r.nullableTexts("slots", 0, 8), (std::vector<std::string>{"a", "", "c"}));
    // An absent key gives the fallback; for nullableText, that is an empty text.
    EXPECT_EQ(r.integerOr("absent", 7, 0, 10), 7);
    EXPECT_FLOAT_EQ(r.numberOr("absent2", 0.5f, 0, 1), 0.5f);
    EXPECT_FALSE(r.optionalText("absent3").has_value());
    EXPECT_EQ(r.nullableText("absent4"), "");
    // Nested readers are taken step by step, and their entries can be read in any order. The
    // finish() of the outer reader also covers the nested keys.
    auto pieces = r.child("values").children("pieces");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].text("clip"), "y");
    EXPECT_EQ(pieces[0].text("clip"), "x");
    EXPECT_NO_THROW(r.finish());
}

// Two rows guard against number conversion. 1 << 40 is beyond an int even when the range is the
// full int range. 18446744073709551615 would turn into -1 if forced into a signed type and would
// then pass the range -5 to -1, so it must be refused before any such conversion.
TEST(RecordReader, MessagesNameFileKeyPathAndRule) {
    // An object whose estados is an array of one object; the cases about nested paths use it.
    const json golem = {{"values", {{"hp", 3}, {"estados", {{{"clip", 1}}}}}}};
    struct Caso {
        const char* nome;
        json registro;
        std::function<void(RecordReader&)> ler;
        // Searched for as a part of the message, so rows that leave out the file name check only
        // the field and the rule.
        const char* esperado;
    } casos[] = {
        {"missing", json::object(), [](RecordReader& r) { r.integer("hp", 1, 4); },
         "Templates/Golem.json: field 'hp': missing; expected a whole number from 1 to 4"},
        {"above the range",
         {{"hp", 5}},
         [](RecordReader& r) { r.integer("hp", 1, 4); },
         "field 'hp': expected a whole number from 1 to 4, got 5"},
        {"a fraction for a whole number",
         {{"hp", 2.5}},
         [](RecordReader& r) { r.integer("hp", 1, 4); },
         "field 'hp': expected a whole number"},
        {"beyond 32 bits",
         {{"hp", 1ll << 40}},
         [](RecordReader& r) { r.integer("hp", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); },
         "field 'hp': expected a whole number that fits in 32 bits"},
        {"a huge unsigned",
         {{"hp", 18446744073709551615ull}},
         [](RecordReader& r) { r.integer("hp", -5, -1); },
         "field 'hp': expected a whole number from -5 to -1"},
        {"a fraction for a point-written whole number",
         {{"rows", 2.5}},
         [](RecordReader& r) { r.wholeNumber("rows", 1, 16); },
         "field 'rows': expected a whole number from 1 to 16"},
        {"a point-written whole number above the range",
         {{"rows", 17.0}},
         [](RecordReader& r) { r.wholeNumberOr("rows", 4, 1, 16); },
         "field 'rows': expected a whole number from 1 to 16, got 17.0"},
        {"below a real's range",
         {{"duty", 0.04}},
         [](RecordReader& r) { r.realOr("duty", 0.5, 0.05, 0.95); },
         "field 'duty': expected a number from 0.05 to 0.95, got 0.04"},
        {"text for a real",
         {{"tempo", "fast"}},
         [](RecordReader& r) { r.real("tempo", 20, 400); },
         "field 'tempo': expected a number from 20 to 400"},
        {"below a number's range",
         {{"t", 0.01}},
         [](RecordReader& r) { r.number("t", 0.05f, 60); },
         "field 't': expected a number from 0.05 to 60"},
        {"text for a number",
         {{"t", "1"}},
         [](RecordReader& r) { r.numberOr("t", 1, 0, 2); },
         "field 't': expected a number from 0 to 2"},
        {"number for a bool",
         {{"b", 1}},
         [](RecordReader& r) { r.booleanOr("b", false); },
         "field 'b': expected true or false"},
        {"number for a text", {{"s", 1}}, [](RecordReader& r) { r.textOr("s", ""); }, "field 's': expected a text"},
        {"not a choice",
         {{"d", "NORTE"}},
         [](RecordReader& r) {
             // The message lists the choices in this order, with commas and a final 'or'.
             r.choice("d", {"CIMA", "BAIXO", "ESQUERDA"});
         },
         "field 'd': expected CIMA, BAIXO or ESQUERDA"},
        {"too many entries",
         {{"a", {1, 2, 3}}},
         [](RecordReader& r) { r.integers("a", 0, 2, 0, 9); },
         "field 'a': expected an array of at most 2 whole numbers"},
        {"a bad entry",
         {{"a", {true, 3}}},
         [](RecordReader& r) { r.booleans("a", 2, 2); },
         "field 'a[1]': expected an array of 2 booleans"},
        {"a nested entry", golem,
         [](RecordReader& r) {
             auto v = r.child("values");
             v.integer("hp", 1, 9);
             // The path grows with each step: values, then estados[0], then clip. The stored 1 is
             // not a text, so this call throws before finish() is reached.
             v.children("estados")[0].text("clip");
         },
         "Templates/Golem.json: field 'values.estados[0].clip': expected a text"},
        {"a child that is no object",
         {{"values", 3}},
         [](RecordReader& r) { r.child("values"); },
         "field 'values': expected an object"},
        {"an unknown key",
         {{"hp", 1}, {"hq", 2}},
         [](RecordReader& r) { r.integer("hp", 0, 9); },
         "Templates/Golem.json: field 'hq': unknown key; this record reads hp"},
        {"an unknown key in a child", golem, [](RecordReader& r) { r.child("values").integer("hp", 0, 9); },
         "field 'values.estados': unknown key; this record reads hp"},
    };
    // A case that raises no error yields an empty string and fails the search too. The second call
    // runs only to describe a failure, and it builds a fresh reader, so keys marked by the first
    // do not affect it.
    for (const auto& c : casos)
        EXPECT_NE(erroDe(c.registro, c.ler).find(c.esperado), std::string::npos)
            << c.nome << ": " << erroDe(c.registro, c.ler);
}

TEST(RecordReader, SoundNumbersKeepDoublePrecisionAndPointWrittenWholes) {
    // 0.05 as a double lies below 0.05 as a float: a float bound would refuse it.
    const json j = {{"duty", 0.05}, {"tempo", 137.3}, {"rows", 3.0}, {"beats", 4}};
    RecordReader r(j, "sounds/x.json");
    // Compared exactly: going through a float on the way would change the value and fail.
    EXPECT_EQ(r.real("duty", 0.05, 0.95), 0.05);
    EXPECT_EQ(r.real("tempo", 20, 400), 137.3);
    // The value is written 3.0 and the next one plain 4; the whole-number getters accept both, as
    // long as there is no fraction.
    EXPECT_EQ(r.wholeNumber("rows", 1, 64), 3);
    EXPECT_EQ(r.wholeNumberOr("beats", 1, 1, 16), 4);
    EXPECT_EQ(r.wholeNumberOr("absent", 7, 1, 16), 7);
    EXPECT_EQ(r.realOr("absent2", 0.25, 0, 1), 0.25);
    EXPECT_NO_THROW(r.finish());
    // The plain integer getter keeps refusing "3.0".
    EXPECT_NE(
        erroDe({{"rows", 3.0}}, [](RecordReader& q) { q.integer("rows", 1, 64); }).find("expected a whole number"),
        std::string::npos);
}

TEST(RecordReader, RefusesARecordThatIsNoObject) {
    // Nothing is read here, so the refusal does not depend on calling a getter. The whole text is
    // compared, because no field can be named.
    EXPECT_EQ(erroDe(json::array(), [](RecordReader&) {}), "Templates/Golem.json: expected an object");
}

// Neither call checks a type, but both mark the key as read; otherwise finish() would report it as
// unknown. The key inside the skipped object is not reported either.
TEST(RecordReader, SkippedAndRawKeysCountAsRead) {
    const json j = {{"kept", {{"anything", 1}}}, {"other", 2}};
    RecordReader r(j, "f.json");
    r.skip("kept");
    EXPECT_EQ(r.raw("other"), 2);
    EXPECT_NO_THROW(r.finish());
}
