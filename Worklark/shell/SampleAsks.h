#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

// A question of the sample set that WORKLARK_SAMPLE_ASKS puts in the queue, so
// the corner card can be seen and tried without waiting for real calls.
struct SampleAsk
{
    enum class Kind { event, work, phone };

    Kind kind = Kind::event;
    QUuid id;
    QString title;                // event and work
    QString app;                  // work
    QString bundleID;             // work
    QString number;               // phone
    std::optional<QString> name;  // phone: the contact's name
    QString key;
    QDateTime start;
    std::optional<QDateTime> end; // none while the work still runs
    std::optional<QUuid> suggestedProject;
};

// The four sample questions for the moment `now`, each with a new identifier.
QList<SampleAsk> sampleAsks(const QDateTime &now, const std::optional<QUuid> &suggestedProject);

} // namespace wl
