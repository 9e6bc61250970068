#pragma once

#include "datastore/Place.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace wl {

struct RunningApp;

// What the open-place reader needs of the one who asks it (the tracker), so
// the reader does not depend on the tracker itself.
class PlaceReaderClient
{
public:
    virtual ~PlaceReaderClient() = default;

    // A reading is outstanding.
    virtual bool reading() const = 0;
    virtual void setReading(bool reading) = 0;
    // Another evaluation was asked for while a reading was outstanding.
    virtual bool readAgain() const = 0;
    virtual void setReadAgain(bool again) = 0;

    // Settles a place read for the application at the time now.
    virtual void applyPlace(const std::optional<Place> &place, const std::optional<QString> &label,
                            const RunningApp &app, const QDateTime &now) = 0;
    // Evaluates the front application again.
    virtual void evaluate(const QDateTime &now) = 0;
    // The answer of a reading that had to ask the application; called later, on
    // the main thread. It clears reading, applies the place and evaluates again
    // when that was asked for meanwhile.
    virtual void finishRead(const std::optional<Place> &place, const std::optional<QString> &label,
                            const RunningApp &app) = 0;
};

} // namespace wl
