#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace wl {

// A read-only view of one decoded JSON value from the staff service, read where it
// is shown. No accessor fails: a missing, null or mistyped value gives the
// accessor's default. A J never holds JSON null; that reads as no value.
class J
{
public:
    J() = default;
    explicit J(const QJsonValue &value);

    bool hasValue() const { return !m_value.isUndefined(); }
    const QJsonValue &value() const { return m_value; }

    // The key's value of an object; no value otherwise.
    J operator[](const QString &key) const;
    J operator[](const char *key) const { return (*this)[QString::fromUtf8(key)]; }

    // A non-empty text, or a number written as text (true and false as "1" and "0").
    std::optional<QString> string() const;
    // string(), or the empty text.
    QString text() const;
    // Numbers cut toward zero; texts read as integers, else as decimal numbers.
    // Whatever is not finite or does not fit in 64 bits reads as 0.
    qint64 toInt() const;
    // Numbers: non-zero; texts: non-empty; lists and objects: true.
    bool toBool() const;
    // The elements of a list, a null element giving a J with no value.
    QList<J> array() const;

private:
    QJsonValue m_value = QJsonValue(QJsonValue::Undefined);
};

// One element of a list the service sent; its position is its identity in a view.
struct AdminRow
{
    int id = 0;
    J j;
};

// The rows of a list, numbered from 0 in list order.
QList<AdminRow> adminRows(const QList<J> &list);

} // namespace wl
