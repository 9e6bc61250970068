#pragma once

#include "datastore/PayKind.h"

#include <QRectF>
#include <QWidget>

class QVariantAnimation;

namespace wl {

class Haptics;
class PaySwitcherSegment;

// A segmented switch between the pay kinds, whose dark highlight slides to the
// chosen one. A click always reports its kind, also the selected one: the owner
// decides what choosing the same kind again does.
class PaySwitcher : public QWidget
{
    Q_OBJECT
public:
    explicit PaySwitcher(Haptics *haptics = nullptr, QWidget *parent = nullptr);

    PayKind selection() const { return m_selection; }
    // Moves the highlight; it slides there while the switcher is shown.
    void setSelection(PayKind kind);
    PaySwitcherSegment *segment(PayKind kind) const;
    // Where the highlight is drawn now.
    QRectF highlightRect() const;

    static constexpr int padding = 3;
    static constexpr int spacing = 2;

Q_SIGNALS:
    void selected(PayKind kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(PayKind kind);
    QRectF targetRect() const;

    Haptics *m_haptics;
    PayKind m_selection = PayKind::Hourly;
    QList<PaySwitcherSegment *> m_segments;
    QRectF m_slideFrom;
    QVariantAnimation *m_slide;
};

} // namespace wl
