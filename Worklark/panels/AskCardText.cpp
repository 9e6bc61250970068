/*
 * Works out the wording, the symbol and the project choice for a question by testing its kind one
 * alternative after another. In each of the three functions that look at the kind, the phone call
 * is what remains after the other tests. A new kind therefore needs its own branch before that:
 * askTitle would throw on it, while askLine and askSymbol would present it as a phone call. A
 * question without an end is treated as still running.
 */
#include "AskCardText.h"

#include "datastore/Project.h"
#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QLocale>

namespace wl {

namespace {

QString timeOfDay(const QDateTime &time)
{
    return cardTimeOfDay(time);
}

// Gives "9:00 – 10:05" in the locale's style, or just the start while there is no end.
QString span(const Asks::Ask &ask)
{
    QString text = timeOfDay(ask.start);
    if (ask.end) {
        text += QStringLiteral(" – ") + timeOfDay(*ask.end);
    }
    return text;
}

// From 9:00 to 10:05 this formats 3900 seconds; without an end it formats zero.
QString length(const Asks::Ask &ask)
{
    return formatShortDuration(ask.end ? double(ask.start.secsTo(*ask.end)) : 0.0);
}

} // namespace

QString cardTimeOfDay(const QDateTime &time, const QLocale &locale)
{
    return formatTimeOfDay(time.toLocalTime().time(), locale);
}

QString askTitle(const Asks::Ask &ask)
{
    if (const auto *call = std::get_if<Asks::Call>(&ask.kind)) {
        // A running call has no length yet, so it is titled without one.
        if (!ask.end) {
            return QCoreApplication::translate("AskCard", "You're in a %1 call").arg(call->source);
        }
        return QCoreApplication::translate("AskCard", "Your %1 call, %2").arg(call->source, length(ask));
    }
    if (const auto *event = std::get_if<Asks::Event>(&ask.kind)) {
        return event->title;
    }
    if (const auto *work = std::get_if<Asks::Work>(&ask.kind)) {
        return work->title + QStringLiteral(" · ") + work->app;
    }
    const auto &phone = std::get<Asks::Phone>(ask.kind);
    return QCoreApplication::translate("AskCard", "Call with %1, %2").arg(phone.name.value_or(phone.number), length(ask));
}

QString askLine(const Asks::Ask &ask, const QDate &today)
{
    if (std::holds_alternative<Asks::Call>(ask.kind)) {
        return ask.end ? QCoreApplication::translate("AskCard", "%1. Which project was it for?").arg(span(ask))
                       : QCoreApplication::translate("AskCard", "Since %1. Which project is it for?").arg(span(ask));
    }
    if (std::holds_alternative<Asks::Event>(ask.kind)) {
        return QCoreApplication::translate("AskCard", "%1. Was this work? For which project?").arg(span(ask));
    }
    if (std::holds_alternative<Asks::Work>(ask.kind)) {
        return QCoreApplication::translate("AskCard", "Is this work? For which project? Worklark remembers it for next time.");
    }
    const QDate day = ask.start.toLocalTime().date();
    // The space belongs to the weekday, so on the same day both vanish and the sentence keeps
    // single spaces. The day is compared in local time, like the times shown.
    const QString weekday = day == today ? QString() : QLocale().dayName(day.dayOfWeek()) + QLatin1Char(' ');
    return QCoreApplication::translate("AskCard", "On your phone, %1%2. Which project was it for?").arg(weekday, span(ask));
}

QString askSymbol(const Asks::Kind &kind)
{
    if (std::holds_alternative<Asks::Call>(kind)) {
        return QStringLiteral("phone.fill");
    }
    if (std::holds_alternative<Asks::Event>(kind)) {
        return QStringLiteral("calendar");
    }
    if (const auto *work = std::get_if<Asks::Work>(&kind)) {
        // The match is on lower case only: an ID containing "Mail" but not "mail" gets the
        // document symbol.
        return work->bundleID.contains(QStringLiteral("mail"), Qt::CaseSensitive) ? QStringLiteral("envelope")
                                                                                   : QStringLiteral("doc.text");
    }
    return QStringLiteral("iphone");
}

// Removing the suggested project before putting it in front prevents a duplicate. Recent P1, P2,
// P3, P4 with P3 suggested becomes P3, P1, P2, P4 and is cut to P3, P1, P2. Without a suggestion
// the result is P1, P2, P3, and a shorter list is returned as it is.
QList<Project> askProjects(const QList<Project> &recent, const std::optional<Project> &suggested)
{
    QList<Project> projects = recent.mid(0, 4);
    if (suggested) {
        projects.removeIf([&](const Project &project) { return project.id == suggested->id; });
        projects.prepend(*suggested);
    }
    return projects.mid(0, 3);
}

} // namespace wl
