#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace wl::widget {

// Today's figures as Worklark leaves them in widget.json.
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

    // All or nothing: a missing key (but `project`) or a value of the wrong type
    // anywhere, one line included, rejects the whole file.
    static std::optional<WidgetSnapshot> decode(const QByteArray &json);
};

// The made-up figures shown where no real ones are wanted or there are none.
WidgetSnapshot sampleSnapshot(const QDateTime &now);

} // namespace wl::widget
