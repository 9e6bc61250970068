/*
 * Turns a dictionary into XML property list text and back. When writing, writeDictionary and
 * writeValue call each other down the tree, and one value of an unsupported type makes every level
 * return false, so the caller gets none instead of half a list. When reading, readContainer and
 * readValue do the same over one shared stream reader. Each of them must leave the reader just
 * behind the element it was given, or the next sibling would be misread.
 */
#include "PropertyList.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace wl::PropertyList {

namespace {

bool writeValue(QXmlStreamWriter &xml, const QVariant &value);

// The order list alone decides what is written. A map key missing from it is left out, and a
// listed key the map lacks yields an invalid value, which writeValue refuses, so the whole write
// fails.
bool writeDictionary(QXmlStreamWriter &xml, const QVariantMap &map, const QStringList &order)
{
    xml.writeStartElement(QStringLiteral("dict"));
    for (const QString &key : order) {
        xml.writeTextElement(QStringLiteral("key"), key);
        if (!writeValue(xml, map.value(key)))
            return false;
    }
    xml.writeEndElement();
    return true;
}

bool writeValue(QXmlStreamWriter &xml, const QVariant &value)
{
    // The stored type picks the element, not the look of the value: the text "5" becomes a string
    // and the number 5 an integer.
    switch (value.typeId()) {
    case QMetaType::Bool:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        xml.writeTextElement(QStringLiteral("integer"), value.toString());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits bring a double back exactly; 0.1 is written as
        // 0.10000000000000001.
        xml.writeTextElement(QStringLiteral("real"), QString::number(value.toDouble(), 'g', 17));
        return true;
    case QMetaType::QString:
        xml.writeTextElement(QStringLiteral("string"), value.toString());
        return true;
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        if (!time.isValid())
            return false;
        // Dates go out in UTC with whole seconds: 14:00 at +02:00 becomes 12:00:00Z, and
        // milliseconds are dropped.
        xml.writeTextElement(QStringLiteral("date"), time.toUTC().toString(Qt::ISODate));
        return true;
    }
    case QMetaType::QByteArray:
        xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
        return true;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        xml.writeStartElement(QStringLiteral("array"));
        for (const QVariant &item : value.toList())
            if (!writeValue(xml, item))
                return false;
        xml.writeEndElement();
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        // Nested dictionaries are written in ascending key order; only the top level can take a
        // caller's order.
        return writeDictionary(xml, map, map.keys());
    }
    default:
        return false;
    }
}

// Settings nest a level or two; a file nested far deeper is no settings file, and
// reading it one call per level would run out of stack.
constexpr int deepestNesting = 64;

std::optional<QVariant> readValue(QXmlStreamReader &xml, int depth);

// In a dictionary haveKey flips between expecting a key and expecting its value. A value without a
// key before it gives none, and a repeated key keeps the later value.
std::optional<QVariant> readContainer(QXmlStreamReader &xml, bool dictionary, int depth)
{
    // The top dictionary has depth 1, so 64 containers inside each other are read and the 65th
    // makes the whole read fail.
    if (depth > deepestNesting)
        return std::nullopt;
    QVariantMap map;
    QVariantList list;
    QString key;
    bool haveKey = false;
    while (xml.readNextStartElement()) {
        if (dictionary && !haveKey) {
            if (xml.name() != QLatin1String("key"))
                return std::nullopt;
            key = xml.readElementText();
            haveKey = true;
            continue;
        }
        const std::optional<QVariant> value = readValue(xml, depth);
        if (!value)
            return std::nullopt;
        if (dictionary) {
            map.insert(key, *value);
            haveKey = false;
        } else {
            list.append(*value);
        }
    }
    // The loop ends the same way at the container's end tag and at broken or cut-off text, so the
    // error has to be asked for here. A haveKey still set means the last key had no value.
    if (xml.hasError() || haveKey)
        return std::nullopt;
    return dictionary ? QVariant(map) : QVariant(list);
}

// Called on a start element; leaves the reader behind its end element.
std::optional<QVariant> readValue(QXmlStreamReader &xml, int depth)
{
    const QStringView name = xml.name();
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        const bool value = name == QLatin1String("true");
        // Moves to the end tag, which readContainer's loop needs before it can find the next
        // sibling.
        xml.skipCurrentElement();
        return QVariant(value);
    }
    if (name == QLatin1String("dict"))
        return readContainer(xml, true, depth + 1);
    if (name == QLatin1String("array"))
        return readContainer(xml, false, depth + 1);
    // A child element inside a text value is an error for readElementText, so a string holding
    // another tag gives none.
    const QString text = xml.readElementText();
    if (xml.hasError())
        return std::nullopt;
    if (name == QLatin1String("string"))
        return QVariant(text);
    bool ok = false;
    if (name == QLatin1String("integer")) {
        const qlonglong value = text.trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        // Numbers in the int range come back as int whatever type they were written from: 5 is an
        // int, 3000000000 a qlonglong.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return QVariant(int(value));
        return QVariant(value);
    }
    if (name == QLatin1String("real")) {
        const double value = text.trimmed().toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    if (name == QLatin1String("date")) {
        const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        return time.isValid() ? std::optional<QVariant>(QVariant(time)) : std::nullopt;
    }
    // Other writers may wrap and indent the Base64 text, so all white space goes first: "AQ", a
    // line break and "ID" become "AQID".
    if (name == QLatin1String("data"))
        return QVariant(QByteArray::fromBase64(text.simplified().remove(QLatin1Char(' ')).toLatin1()));
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> write(const QVariantMap &dictionary)
{
    return write(dictionary, dictionary.keys());
}

std::optional<QByteArray> write(const QVariantMap &dictionary, const QStringList &order)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    // A negative indent counts tabs, so this is one tab per level.
    xml.setAutoFormattingIndent(-1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    if (!writeDictionary(xml, dictionary, order))
        return std::nullopt;
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer remembers a failure instead of reporting it at each call, so one check at the end
    // covers everything above.
    if (xml.hasError())
        return std::nullopt;
    return out;
}

std::optional<QVariantMap> read(const QByteArray &text)
{
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("dict"))
        return std::nullopt;
    // The dictionary's start tag is already consumed, so readContainer is entered directly, at the
    // depth readValue would have given it.
    const std::optional<QVariant> top = readContainer(xml, true, 1);
    if (!top)
        return std::nullopt;
    return top->toMap();
}

} // namespace wl::PropertyList
