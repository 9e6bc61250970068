/*
 * Builds a fixed set of four questions placed in time around the moment handed in: an event, work
 * that still runs and so has no end, and two phone calls a day earlier. Fields a kind doesn't use
 * stay empty.
 */
#include "SampleAsks.h"

namespace wl {

namespace {

constexpr qint64 sampleAge = 2520;
constexpr qint64 oneDay = 86400;
const QString sampleNumber = QStringLiteral("+31 6 1234 5678");

SampleAsk phoneCall(const QDateTime &start, int minutes, const std::optional<QString> &name)
{
    SampleAsk ask;
    ask.kind = SampleAsk::Kind::phone;
    ask.number = sampleNumber;
    ask.name = name;
    // The minutes tell the keys of the two calls apart: sample-phone-12 and sample-phone-6.
    ask.key = QStringLiteral("sample-phone-") + QString::number(minutes);
    ask.start = start;
    ask.end = start.addSecs(qint64(minutes) * 60);
    return ask;
}

} // namespace

QList<SampleAsk> sampleAsks(const QDateTime &now, const std::optional<QUuid> &suggestedProject)
{
    // 2520 seconds put the start 42 minutes before now; the event lasts 2400 seconds, 40 minutes,
    // so it ended two minutes ago.
    const QDateTime start = now.addSecs(-sampleAge);

    SampleAsk event;
    event.kind = SampleAsk::Kind::event;
    event.title = QStringLiteral("Call with Northlight");
    event.key = QStringLiteral("sample-event");
    event.start = start;
    event.end = start.addSecs(2400);

    SampleAsk work;
    work.kind = SampleAsk::Kind::work;
    work.app = QStringLiteral("Mail");
    work.bundleID = QStringLiteral("com.apple.mail");
    work.title = QStringLiteral("Autumn shoot planning");
    work.key = QStringLiteral("sample-work");
    work.start = start;

    const QDateTime yesterday = start.addSecs(-oneDay);
    QList<SampleAsk> asks {event, work, phoneCall(yesterday, 12, QStringLiteral("Sanne Bakker")),
                           phoneCall(yesterday, 6, std::nullopt)};
    for (SampleAsk &ask : asks) {
        ask.id = QUuid::createUuid();
        ask.suggestedProject = suggestedProject;
    }
    return asks;
}

} // namespace wl
