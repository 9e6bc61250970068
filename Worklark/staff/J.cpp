/*
 * Reads decoded JSON leniently, so that a view can ask for a field without checking first. The
 * constructor turns null into undefined, and operator[] gives an empty J for a missing key or a
 * non-object, so a chain such as j["a"]["b"] runs through to its accessor's default. toInt() and
 * string() both consult a number's 64-bit integer besides its double, which holds every whole
 * number only up to 2^53.
 */
#include "J.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace wl {

namespace {

// A double cut toward zero, or 0 when it is not finite or outside 64 bits.
qint64 truncated(double number)
{
    // Infinity, not-a-number and out-of-range values are caught before the cast, which is
    // undefined for them in C++.
    if (!std::isfinite(number)) {
        return 0;
    }
    const double cut = std::trunc(number);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (cut >= 9223372036854775808.0 || cut < -9223372036854775808.0) {
        return 0;
    }
    return qint64(cut);
}

QString numberText(const QJsonValue &value)
{
    if (value.isBool()) {
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    const double number = value.toDouble();
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9007199254740992.0) {
        return QString::number(qint64(number));
    }
    // Integers beyond the exact range of a double keep their own digits.
    const qint64 exact = value.toInteger(0);
    // 2^53 + 1 held as an integer reads as the double 2^53, so it fails the test above; exact
    // still holds 9007199254740993, and that is printed. A fraction such as 0.1 gives 0 here and
    // goes on to the shortest form.
    if (exact != 0 && double(exact) == number) {
        return QString::number(exact);
    }
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace

J::J(const QJsonValue &value)
    : m_value(value.isNull() ? QJsonValue(QJsonValue::Undefined) : value)
{
}

J J::operator[](const QString &key) const
{
    if (!m_value.isObject()) {
        return J();
    }
    return J(m_value.toObject().value(key));
}

std::optional<QString> J::string() const
{
    if (m_value.isString()) {
        const QString text = m_value.toString();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
    if (m_value.isDouble() || m_value.isBool()) {
        return numberText(m_value);
    }
    return std::nullopt;
}

QString J::text() const
{
    return string().value_or(QString());
}

qint64 J::toInt() const
{
    if (m_value.isBool()) {
        return m_value.toBool() ? 1 : 0;
    }
    if (m_value.isDouble()) {
        const qint64 exact = m_value.toInteger(0);
        // Zero is also what toInteger(0) gives for a fraction, so 0 goes on to truncated(): -2.7
        // gives -2, and a true 0 stays 0.
        if (exact != 0) {
            return exact;
        }
        return truncated(m_value.toDouble());
    }
    if (!m_value.isString()) {
        return 0;
    }
    const QString text = m_value.toString();
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    // Integers are tried first to keep all their digits. One too large for 64 bits falls through
    // to the decimal form and ends up as 0; there "1e3" gives 1000 and "12.9" gives 12.
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qint64 whole = text.toLongLong(&ok);
        if (ok) {
            return whole;
        }
    }
    // The standard form only: no spaces around it, no words for infinity or not-a-number.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(text).hasMatch()) {
        return 0;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? truncated(number) : 0;
}

bool J::toBool() const
{
    if (m_value.isBool()) {
        return m_value.toBool();
    }
    if (m_value.isDouble()) {
        return m_value.toDouble() != 0;
    }
    if (m_value.isString()) {
        // Emptiness alone counts, so the texts "0" and "false" read as true.
        return !m_value.toString().isEmpty();
    }
    return m_value.isArray() || m_value.isObject();
}

QList<J> J::array() const
{
    QList<J> list;
    if (!m_value.isArray()) {
        return list;
    }
    const QJsonArray elements = m_value.toArray();
    list.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        list.append(J(element));
    }
    return list;
}

QList<AdminRow> adminRows(const QList<J> &list)
{
    QList<AdminRow> rows;
    rows.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        rows.append(AdminRow {i, list.at(i)});
    }
    return rows;
}

} // namespace wl
