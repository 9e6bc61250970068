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
    // The shared folder: named after the group identifier, in the session's runtime folder,
    // else in the user's data folder.
    static QString folder();
    // widget.json in the shared folder (whether it exists or not).
    static QString fileLocation();
    // The file the program touches when the widget should rebuild its timeline.
    static QString reloadRequestLocation();

    // Compact JSON with the keys in a fixed order; a missing project is left out.
    QByteArray encode() const;
    // All or nothing: a missing key (but `project`) or a value of the wrong type
    // anywhere, one line included, rejects the whole file.
    static std::optional<WidgetSnapshot> decode(const QByteArray &json);
};

// The moment as the file spells it: UTC, a trailing Z, no fraction of a second.
QString widgetDateText(const QDateTime &moment);

} // namespace wl
