/*
 * Gives three JSON sources one set of static functions, so the Reader template can be compiled
 * against any of them. A caller first asks kind, then calls the matching read function, and walks
 * objects and lists by passing a callback to members or elements. The simdjson and Qt adapters
 * look into a parsed document, so a value can be read again. The cursor adapter has no document:
 * its values all stand for the place the cursor has reached, and reading one moves on to the next.
 */
#pragma once

// The parsers the data file's decoder reads with, behind one small interface: simdjson's
// document, Qt's, and the cursor that reads straight from the text.

#include "JsonCursor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <simdjson.h>

#include <cmath>
#include <string_view>

// Only the decoder includes this: its functions stay internal to it, as inlining there expects.
namespace wl::DataCodec::decoding {
namespace {

// The cursor's kinds are the decoder's: every adapter answers in them.
using Kind = JsonCursor::Kind;

// Value and Text only point into the parsed simdjson document, which has to outlive them.
struct SimdAdapter
{
    using Value = simdjson::dom::element;
    using Text = std::string_view;

    static Kind kind(const Value &v)
    {
        switch (v.type()) {
        case simdjson::dom::element_type::ARRAY:
            return Kind::List;
        case simdjson::dom::element_type::OBJECT:
            return Kind::Object;
        case simdjson::dom::element_type::STRING:
            return Kind::Text;
        case simdjson::dom::element_type::BOOL:
            return Kind::Bool;
        case simdjson::dom::element_type::NULL_VALUE:
            return Kind::Null;
        // What remains are simdjson's number types; integer tells them apart later.
        default:
            return Kind::Number;
        }
    }
    // value_unsafe skips the error check, so these reads are valid only after kind has confirmed
    // the type.
    static bool boolean(const Value &v) { return v.get_bool().value_unsafe(); }
    static double number(const Value &v) { return v.get_double().value_unsafe(); }
    static bool integer(const Value &v, qint64 &out)
    {
        switch (v.type()) {
        case simdjson::dom::element_type::INT64:
            out = v.get_int64().value_unsafe();
            return true;
        // simdjson uses UINT64 only for numbers above the qint64 range, so none of them fits.
        case simdjson::dom::element_type::UINT64:
            return false;
        default: {
            const double d = v.get_double().value_unsafe();
            // The limit sits just below 2^63, about 9.223e18, past which the cast would be
            // undefined. 3.0 becomes 3, while 2.5, NaN and infinity are refused.
            if (d != std::trunc(d) || std::fabs(d) > 9.2e18) {
                return false;
            }
            out = qint64(d);
            return true;
        }
        }
    }
    static Text text(const Value &v) { return v.get_string().value_unsafe(); }
    template<typename F>
    static void members(const Value &v, F &&f)
    {
        simdjson::dom::object object;
        if (v.get_object().get(object) != simdjson::SUCCESS) {
            return;
        }
        for (const auto field : object) {
            f(field.key, field.value);
        }
    }
    template<typename F>
    static void elements(const Value &v, F &&f)
    {
        simdjson::dom::array array;
        if (v.get_array().get(array) != simdjson::SUCCESS) {
            return;
        }
        for (const auto element : array) {
            f(element);
        }
    }
    static qsizetype count(const Value &v)
    {
        simdjson::dom::array array;
        // simdjson caps this size at 0xFFFFFF, so it serves for reserving space, not as an exact
        // length.
        return v.get_array().get(array) == simdjson::SUCCESS ? qsizetype(array.size()) : 0;
    }
};

struct QtAdapter
{
    using Value = QJsonValue;
    using Text = QString;

    static Kind kind(const Value &v)
    {
        switch (v.type()) {
        case QJsonValue::Array:
            return Kind::List;
        case QJsonValue::Object:
            return Kind::Object;
        case QJsonValue::String:
            return Kind::Text;
        case QJsonValue::Bool:
            return Kind::Bool;
        case QJsonValue::Double:
            return Kind::Number;
        // Undefined is answered as Null too, so the reader treats it as missing.
        default:
            return Kind::Null;
        }
    }
    static bool boolean(const Value &v) { return v.toBool(); }
    static double number(const Value &v) { return v.toDouble(); }
    static bool integer(const Value &v, qint64 &out)
    {
        const double d = v.toDouble();
        if (d != std::trunc(d) || std::fabs(d) > 9.2e18) {
            return false;
        }
        // toInteger keeps every digit of a stored integer, where the double would round
        // 9007199254740993 to 9007199254740992.
        out = v.toInteger(qint64(d));
        return true;
    }
    static Text text(const Value &v) { return v.toString(); }
    template<typename F>
    static void members(const Value &v, F &&f)
    {
        const QJsonObject object = v.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            f(it.key(), it.value());
        }
    }
    template<typename F>
    static void elements(const Value &v, F &&f)
    {
        const QJsonArray array = v.toArray();
        for (const QJsonValue &element : array) {
            f(element);
        }
    }
    static qsizetype count(const Value &v) { return v.toArray().size(); }
};

// Reads straight from the text, in order; every value is read at most once.
struct CursorAdapter
{
    // Holds no value of its own: every copy shares the one cursor and means whatever comes next in
    // the text.
    struct Value
    {
        JsonCursor *cursor;
    };
    using Text = std::string_view;

    static Kind kind(const Value &v)
    {
        return v.cursor->kind();
    }
    static bool boolean(const Value &v) { return v.cursor->readBool(); }
    static double number(const Value &v) { return v.cursor->readNumber(); }
    static bool integer(const Value &v, qint64 &out)
    {
        bool isInteger = false;
        // The number is read once and both forms are kept, because a second read would start after
        // it.
        const double d = v.cursor->readNumber(&isInteger, &out);
        if (isInteger) {
            return true;
        }
        if (d != std::trunc(d) || std::fabs(d) > 9.2e18) {
            return false;
        }
        out = qint64(d);
        return true;
    }
    static Text text(const Value &v) { return v.cursor->readText(); }
    template<typename F>
    static void members(const Value &v, F &&f)
    {
        JsonCursor &cursor = *v.cursor;
        cursor.beginObject();
        std::string_view key;
        while (cursor.nextMember(key)) {
            const size_t start = cursor.position();
            f(key, v);
            // A callback that read nothing, for an unknown key or a null, leaves the cursor on the
            // value, which has to be passed over before the next key can be found.
            if (cursor.position() == start) {
                cursor.skipValue();
            }
        }
    }
    template<typename F>
    static void elements(const Value &v, F &&f)
    {
        JsonCursor &cursor = *v.cursor;
        cursor.beginList();
        while (cursor.nextElement()) {
            const size_t start = cursor.position();
            f(v);
            if (cursor.position() == start) {
                cursor.skipValue();
            }
        }
    }
    // A list's length is unknown until it has been read, so 0 here means no hint, not an empty
    // list.
    static qsizetype count(const Value &) { return 0; }
};

} // namespace
} // namespace wl::DataCodec::decoding
