#pragma once

#include "datastore/Session.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QTimeZone>
#include <QWidget>

#include <functional>

namespace wl {

class Store;
class Tracker;

// One session's place on the strip, in the strip's own width.
struct StripSegment
{
    Session session;
    double x = 0;
    double width = 0;
};

// Today's timeline: from the start of the hour in which today's work began to
// the later of the last end and now, at least an hour long.
struct StripLayout
{
    QDateTime start;
    QDateTime end;
    double span = 0;
    // In the sessions' order, so that a later one lies on top.
    QList<StripSegment> segments;

    bool isEmpty() const { return segments.isEmpty(); }
};

// Sessions shorter than this are left off the strip.
constexpr double shortestStripSession = 30;
constexpr double narrowestStripSegment = 2;

// The strip for the sessions overlapping the local day of now, laid out in a
// band of the given width. A session that began before the strip's start shows
// only its part inside the strip.
StripLayout dayStripLayout(const QList<Session> &todaysSessions, const QDateTime &now, const QTimeZone &zone,
                           double width);

// Today's sessions as coloured segments on one band, with the strip's start and
// end under it; "Nothing counted yet today" while there is nothing to draw.
class DayStrip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int bandHeight = 14;
    static constexpr int labelGap = 6;

    // now stands in for the tracker's time while there is no tracker (or it has not ticked).
    DayStrip(Store *store, Tracker *tracker, std::function<QDateTime()> now, QWidget *parent = nullptr);

    // Reads the store and the time again; the store's changes and the tracker's tick call it.
    void refresh();

    const StripLayout &stripLayout() const { return m_layout; }
    // Empty while the band is shown.
    QString emptyText() const;
    QString startText() const;
    QString endText() const;
    QString toolTipAt(const QPoint &position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QDateTime now() const;
    void layOut();
    QFont captionFont() const;
    QFont calloutFont() const;

    Store *m_store;
    QPointer<Tracker> m_tracker;
    std::function<QDateTime()> m_now;
    QList<Session> m_sessions;
    QDateTime m_moment;
    StripLayout m_layout;
};

} // namespace wl
