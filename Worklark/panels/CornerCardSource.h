#pragma once

#include <QObject>

#include <optional>

class QWidget;

namespace wl {

// A card the corner card shows for another service (a break nudge, a recap, a review
// request). The source builds its card with its own frame, says how long it may stay
// and what its time-out does, and emits changed() whenever what it offers changes.
class CornerCardSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool hasCard() const = 0;
    virtual QWidget *makeCard() = 0;
    // Read when the card is chosen; none: no time-out.
    virtual std::optional<int> timeoutSeconds() const = 0;
    virtual void timedOut() = 0;

Q_SIGNALS:
    void changed();
};

} // namespace wl
