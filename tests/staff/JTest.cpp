/*
 * Checks how J reads loosely typed JSON: as text, whole numbers, booleans, lists and nested
 * objects, with a default where a value does not fit. The tests turn short JSON texts into J
 * values through parse() and compare what the accessors return. The last test carries a list on
 * into adminRows(), where an entry's position becomes its row id.
 */
#include "staff/J.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace wl {
namespace {

// A J of one JSON value written as text ("42", "\"x\"", "null", "[1]" …).
J parse(const char *json)
{
    // The brackets let a bare value such as 42 be parsed, since a QJsonDocument holds an array or
    // an object at its top. Broken text gives no array, which fails the expectation with that text
    // shown.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + json + "]");
    EXPECT_TRUE(document.isArray()) << json;
    return J(document.array().at(0));
}

TEST(JTest, SubscriptReadsObjectsOnlyAndNullIsNoValue)
{
    const J object = parse(R"({"paid_at": null, "detail": {"version": "2.1"}, "n": 3})");
    EXPECT_FALSE(object["paid_at"].hasValue());
    EXPECT_FALSE(object["paid_at"].string().has_value());
    EXPECT_FALSE(object["paid_at"].toBool());
    EXPECT_EQ(object["detail"]["version"].string(), QStringLiteral("2.1"));
    // Subscripts can be chained through a missing key: the first gives a J without a value, and
    // the second reads that as having no members.
    EXPECT_FALSE(object["missing"]["version"].string().has_value());
    for (const char *notObject : {"[1, 2]", "\"text\"", "42", "true", "null"}) {
        EXPECT_FALSE(parse(notObject)["n"].hasValue()) << notObject;
    }
    EXPECT_FALSE(J()["n"].hasValue());
}

TEST(JTest, AccessorsGiveTheirDefaultsAndConversions)
{
    // Fractions are cut towards zero, so -7.9 gives -7, in numbers and numeric strings alike.
    // Blanks around a number make toInt() give 0. As booleans, strings go by being empty or not,
    // so "false" is true, and an empty array or object is true as well.
    const struct
    {
        const char *json;
        std::optional<QString> string;
        qint64 integer;
        bool boolean;
    } cases[] = {
        {"42", QStringLiteral("42"), 42, true},
        {"7.9", QStringLiteral("7.9"), 7, true},
        {"-7.9", QStringLiteral("-7.9"), -7, true},
        {"0", QStringLiteral("0"), 0, false},
        {"true", QStringLiteral("1"), 1, true},
        {"false", QStringLiteral("0"), 0, false},
        {"\"\"", std::nullopt, 0, false},
        {"\"42\"", QStringLiteral("42"), 42, true},
        {"\"-7\"", QStringLiteral("-7"), -7, true},
        {"\"+7\"", QStringLiteral("+7"), 7, true},
        {"\"7.9\"", QStringLiteral("7.9"), 7, true},
        {"\"1e3\"", QStringLiteral("1e3"), 1000, true},
        {"\"seven\"", QStringLiteral("seven"), 0, true},
        {"\"false\"", QStringLiteral("false"), 0, true},
        {"\" 42\"", QStringLiteral(" 42"), 0, true},
        {"\"42 \"", QStringLiteral("42 "), 0, true},
        {"\"9223372036854775807\"", QStringLiteral("9223372036854775807"), std::numeric_limits<qint64>::max(), true},
        // Past 64 bits, not finite, or a word for either: 0, never a crash or a wrapped value.
        {"\"9223372036854775808\"", QStringLiteral("9223372036854775808"), 0, true},
        {"\"1e300\"", QStringLiteral("1e300"), 0, true},
        {"\"1e999\"", QStringLiteral("1e999"), 0, true},
        {"\"nan\"", QStringLiteral("nan"), 0, true},
        {"\"inf\"", QStringLiteral("inf"), 0, true},
        {"\"-infinity\"", QStringLiteral("-infinity"), 0, true},
        {"1e300", QStringLiteral("1e+300"), 0, true},
        {"-1e19", QStringLiteral("-1e+19"), 0, true},
        {"[]", std::nullopt, 0, true},
        {"{}", std::nullopt, 0, true},
        {"null", std::nullopt, 0, false},
    };
    for (const auto &c : cases) {
        const J value = parse(c.json);
        EXPECT_EQ(value.string(), c.string) << c.json;
        // text() is string() with an empty string in place of no value.
        EXPECT_EQ(value.text(), c.string.value_or(QString())) << c.json;
        EXPECT_EQ(value.toInt(), c.integer) << c.json;
        EXPECT_EQ(value.toBool(), c.boolean) << c.json;
    }
    EXPECT_EQ(J().toInt(), 0);
    EXPECT_FALSE(J().toBool());
    EXPECT_TRUE(J().array().isEmpty());
}

TEST(JTest, ArraysKeepTheirLengthAndRowsTheirPositions)
{
    // The null in the middle keeps its place, so "x" stays at index 2 and gets row id 2. Dropping
    // it would shift the ids after it.
    const QList<J> list = parse(R"([{"a": 1}, null, "x"])").array();
    ASSERT_EQ(list.size(), 3);
    EXPECT_FALSE(list.at(1).hasValue());
    EXPECT_TRUE(parse(R"({"a": [1]})").array().isEmpty());

    const QList<AdminRow> rows = adminRows(list);
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.at(i).id, i);
    }
    EXPECT_EQ(rows.at(2).j.text(), QStringLiteral("x"));
    EXPECT_TRUE(adminRows({}).isEmpty());
}

} // namespace
} // namespace wl
