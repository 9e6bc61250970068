#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace wl {

// Today's figures as the widget shows them. The program writes them to
// widget.json in the folder it shares with the widget; the widget only reads.
struct WidgetSnapshot
{
    struct Line
    {
        QString name;
        double seconds = 0;

        bool operator==(const Line &) const = default;
    };

    std::optional<QString> project;
    bool running = false;
    double todaySeconds = 0;
    QString todayMoney;
    QList<Line> lines;
    QDateTime updated;

    bool operator==(const WidgetSnapshot &) const = default;

    // The identifier of the folder the program and the widget share.
    static QString groupIdentifier();
    // widget.json in the shared folder; empty when there is no such folder.
    static QString fileLocation();

    // Compact JSON with the keys in a fixed order; a missing project is left out.
    // The widget program reads it; the two share nothing but this file.
    QByteArray encode() const;

    // Writes the file whole and atomically. A failure leaves the old file alone
    // and is otherwise ignored: the next write tries again.
    bool write(const QString &location = fileLocation()) const;
};

// The moment as the file spells it: UTC, a trailing Z, no fraction of a second.
QString widgetDateText(const QDateTime &moment);

} // namespace wl
