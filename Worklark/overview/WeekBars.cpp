/*
 * Draws a week as one stacked bar per day with the weekday's letter below. setWeek() only stores
 * the span and asks for a repaint; columns() then works out totals, colours, letters and tooltips
 * from the store. Painting and tooltips each call columns() afresh, so nothing is cached and both
 * show the store's state at that moment. columnAt() has to use the same column width and spacing
 * as paintEvent(), or tooltips would belong to the wrong bar.
 */
#include "WeekBars.h"

#include "OverviewFigures.h"

#include "datastore/Store.h"
#include "look/Palette.h"
#include "texts/DurationText.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace wl {

namespace {

constexpr int labelGap = 4;

QFont letterFont(const QFont &base, bool bold)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * 0.75);
    font.setBold(bold);
    return font;
}

// Locales without letters for weekdays give numbers; the long name's first letter reads better.
QString narrowDayName(const QLocale &locale, int weekday)
{
    const QString narrow = locale.standaloneDayName(weekday, QLocale::NarrowFormat);
    // The empty check comes first because at(0) needs at least one character.
    if (!narrow.isEmpty() && !narrow.at(0).isDigit()) {
        return narrow;
    }
    return locale.standaloneDayName(weekday, QLocale::LongFormat).left(1);
}

} // namespace

WeekBars::WeekBars(Store *store, std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_now(std::move(now))
{
    // With a fixed vertical policy the height is the one from sizeHint(), which takes it from
    // minimumSizeHint(); only the width follows the layout.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WeekBars::setWeek(const TimeSpan &week)
{
    m_week = week;
    update();
}

// Works in two passes: the first collects each day's totals, the second turns them into bar
// fractions, since the scale depends on all the days. columns and dayTotals are filled together,
// so the same index means the same day in both.
QList<WeekBars::Column> WeekBars::columns() const
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QLocale locale;
    // The clock is read once and converted to the zone that also splits the week into days, so the
    // dates can be compared directly.
    const QDate today = m_now().toTimeZone(zone).date();
    QList<Column> columns;
    QList<double> totals;
    QList<QHash<QUuid, double>> dayTotals;
    for (const QDate &day : daysOfWeek(m_week, zone)) {
        const QHash<QUuid, double> byProject = m_store->secondsByProject(daySpan(day, zone));
        Column column;
        column.day = day;
        column.seconds = sumOf(byProject);
        column.isToday = day == today;
        column.letter = narrowDayName(locale, day.dayOfWeek());
        column.toolTip = locale.dayName(day.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(" · ")
            + formatClock(column.seconds) + QStringLiteral(" · ") + m_store->money(m_store->totalAmount(byProject));
        columns.append(column);
        totals.append(column.seconds);
        dayTotals.append(byProject);
    }
    const double scale = weekScale(totals);
    const Appearance appearance = appearanceOf(palette());
    for (qsizetype i = 0; i < columns.size(); ++i) {
        for (const Project &project : barProjects(m_store->db().projects, dayTotals[i])) {
            // With a scale of 7200 seconds, 1800 seconds in a project give 0.25, which is 10 of
            // the 40 pixels.
            columns[i].segments.append(
                {project.id, projectColour(project.color, appearance), dayTotals[i].value(project.id) / scale});
        }
    }
    return columns;
}

QSize WeekBars::sizeHint() const
{
    return {7 * 24, minimumSizeHint().height()};
}

QSize WeekBars::minimumSizeHint() const
{
    // Measured with the bold font, the one today's letter uses, so the row has room for it
    // whichever day is today.
    return {7 * 8, barHeight + labelGap + QFontMetrics(letterFont(font(), true)).height()};
}

// Gives the column under x, or -1 when there are no columns or x lies past the last one. A gap
// counts towards the column on its left. With 7 columns in 204 pixels each is 24 wide and a step
// is 30, so x = 87 lies in a gap and gives 2.
int WeekBars::columnAt(int x, int count) const
{
    if (count == 0) {
        return -1;
    }
    const double width = (this->width() - columnSpacing * (count - 1)) / double(count);
    const int index = int(x / (width + columnSpacing));
    return index < count ? index : -1;
}

void WeekBars::paintEvent(QPaintEvent *)
{
    const QList<Column> all = columns();
    if (all.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    QColor secondary = primary;
    secondary.setAlphaF(0.55);
    QColor track = primary;
    track.setAlphaF(0.08);
    const int count = int(all.size());
    const double width = (this->width() - columnSpacing * (count - 1)) / double(count);
    for (int i = 0; i < count; ++i) {
        const Column &column = all[i];
        const double left = i * (width + columnSpacing);
        if (column.seconds > 0) {
            double bottom = barHeight;
            double top = barHeight;
            // Adds up the segments to find where the bar starts, as it stands on the line at
            // barHeight: fractions 0.5 and 0.25 put the top at 40 - 20 - 10 = 10.
            for (const Segment &segment : column.segments) {
                top -= segment.fraction * barHeight;
            }
            // Clipping to one rounded shape rounds the outer corners of the whole stack and leaves
            // the borders between segments straight.
            QPainterPath clip;
            clip.addRoundedRect(QRectF(left, top, width, bottom - top), 3, 3);
            painter.save();
            painter.setClipPath(clip);
            double y = top;
            for (const Segment &segment : column.segments) {
                const double height = segment.fraction * barHeight;
                painter.fillRect(QRectF(left, y, width, height), segment.colour);
                y += height;
            }
            // Lifts the clip again; otherwise the letter below the bar would be cut away.
            painter.restore();
        } else {
            // A day without time gets a faint stub 3 pixels high on the base line, so its column
            // stays visible.
            painter.setPen(Qt::NoPen);
            painter.setBrush(track);
            painter.drawRoundedRect(QRectF(left, barHeight - 3, width, 3), 1.5, 1.5);
        }
        painter.setFont(letterFont(font(), column.isToday));
        painter.setPen(column.isToday ? primary : secondary);
        painter.drawText(QRectF(left, barHeight + labelGap, width, height() - barHeight - labelGap),
                         Qt::AlignHCenter | Qt::AlignTop, column.letter);
    }
}

bool WeekBars::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QList<Column> all = columns();
        const int index = columnAt(help->pos().x(), int(all.size()));
        if (index >= 0) {
            QToolTip::showText(help->globalPos(), all[index].toolTip, this);
        } else {
            QToolTip::hideText();
        }
        // The event counts as handled even when no column was hit, so the base class does not act
        // on it as well.
        return true;
    }
    return QWidget::event(event);
}

} // namespace wl

#include "moc_WeekBars.cpp"
