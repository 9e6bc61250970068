/*
 * Draws one day of a month grid as a button, with a small child widget for the coloured bar.
 * DayCell turns the day's totals into a list of projects and seconds once, in its constructor, and
 * the tooltip, tint, time text and bar all read that list. There is no setter for the state, so
 * newer figures need a new cell. The bar exists only when the cell shows time, and it gets its
 * place in resizeEvent() because no layout manages it.
 */
#include "DayCell.h"

#include "PlainText.h"

#include "datastore/Store.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "texts/DurationText.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace wl {

namespace {

// The day length that fills the bar: four hours give a length of 0.5, and anything over eight
// hours is capped at 1.
constexpr double fullDaySeconds = 8 * 3600;

} // namespace

DayBar::DayBar(const QList<QPair<Project, double>> &projects, double length, QWidget *parent)
    : QWidget(parent)
    , m_projects(projects)
    , m_length(length)
{
    setFixedHeight(6);
}

double DayBar::barWidth(double width, double length)
{
    // On a width of 200, a length of 0.01 would give 2 points and is raised to 8. The result can
    // exceed a very narrow widget, so paintEvent() limits it again.
    return std::max(8.0, width * length);
}

QList<double> DayBar::segmentWidths(const QList<QPair<Project, double>> &projects, double barWidth)
{
    double sum = 0;
    for (const auto &entry : projects) {
        sum += entry.second;
    }
    // Keeps the division below defined when there are no entries or all of them are zero.
    sum = std::max(sum, 1.0);
    QList<double> widths;
    for (const auto &entry : projects) {
        // One point of each share is left as the gap to the next segment. With a bar of 100 and
        // entries of 3 h and 1 h, the widths are 74 and 24, drawn from 0 and from 75. The minimum
        // of 2 keeps tiny shares visible but can make the segments add up to more than the bar.
        widths.append(std::max(2.0, barWidth * entry.second / sum - 1));
    }
    return widths;
}

void DayBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, width(), 6);
    QColor trackColour = palette().color(QPalette::WindowText);
    trackColour.setAlphaF(0.08);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, 3, 3);
    const double bar = std::min<double>(barWidth(width(), m_length), width());
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, bar, 6), 3, 3);
    // Rounds the outer ends of the row of segments and cuts off whatever runs past the bar because
    // of the minimum widths.
    painter.setClipPath(clip);
    double x = 0;
    const QList<double> widths = segmentWidths(m_projects, bar);
    for (qsizetype i = 0; i < m_projects.size(); ++i) {
        painter.fillRect(QRectF(x, 0, widths[i], 6), projectColour(m_projects[i].first.color));
        x += widths[i] + 1;
    }
}

DayCell::DayCell(const Store &store, const State &state, QWidget *parent)
    : QAbstractButton(parent)
    , m_state(state)
    , m_entries(dayEntries(state.totals, store))
{
    setObjectName(QStringLiteral("dayCell"));
    // Days of the neighbouring months stay in the grid but cannot be clicked.
    setEnabled(state.inMonth);
    setMinimumHeight(88);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(plainToolTip(helpText(state.day, m_entries, QLocale())));
    setAccessibleName(QLocale().toString(state.day, QLocale::LongFormat));
    if (showsTime()) {
        auto *bar = new DayBar(m_entries, std::min(1.0, total() / fullDaySeconds), this);
        bar->setObjectName(QStringLiteral("dayBar"));
        // Without this the bar would take the clicks that land on it, and the button below would
        // not react there.
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

double DayCell::total() const
{
    double sum = 0;
    for (const auto &entry : m_entries) {
        sum += entry.second;
    }
    return sum;
}

QString DayCell::helpText(const QDate &day, const QList<QPair<Project, double>> &entries, const QLocale &locale)
{
    QString first = locale.toString(day, QStringLiteral("dddd d MMMM"));
    double sum = 0;
    for (const auto &entry : entries) {
        sum += entry.second;
    }
    if (sum <= 0) {
        return first;
    }
    QStringList lines {first + QStringLiteral(" · ") + formatClock(sum)};
    for (const auto &entry : entries) {
        lines.append(entry.first.name + QStringLiteral(" · ") + formatClock(entry.second));
    }
    return lines.join(QLatin1Char('\n'));
}

void DayCell::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    if (auto *bar = findChild<DayBar *>()) {
        // Must match barTop in paintEvent(): at a height of 88 the bar starts at 74, leaving 8
        // points below it.
        bar->setGeometry(8, height() - 8 - 6, width() - 16, 6);
    }
}

void DayCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_state.inMonth) {
        painter.setOpacity(0.4);
    }
    // The inset is half of the 1.5 point border, so the stroke lies wholly inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const bool withTime = showsTime();
    if (withTime) {
        // The list has a first entry here, since showsTime() needs a total above zero.
        QColor tint = projectColour(m_entries.first().first.color);
        tint.setAlphaF(0.14);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(frame, 10, 10);
    }
    if (m_state.isSelected && m_state.inMonth) {
        QColor border = inkColour();
        border.setAlphaF(0.6);
        painter.setPen(QPen(border, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, 10, 10);
    }

    QFont number = font();
    number.setWeight(m_state.isToday ? QFont::Bold : QFont::Medium);
    painter.setFont(number);
    const QRectF numberBox(8, 8, 22, 22);
    if (m_state.isToday) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkColour());
        painter.drawEllipse(numberBox);
        painter.setPen(onInkColour());
    } else {
        painter.setPen(m_state.inMonth ? palette().color(QPalette::WindowText) : secondaryTextColour(palette()));
    }
    painter.drawText(numberBox, Qt::AlignCenter, QString::number(m_state.day.day()));

    if (withTime) {
        QFont time = font();
        time.setPointSizeF(time.pointSizeF() * 1.25);
        time.setWeight(QFont::DemiBold);
        const QString text = formatClock(total());
        const double available = width() - 16;
        const double natural = QFontMetricsF(time).horizontalAdvance(text);
        // Shrinks a long time to fit: 100 points of text in 80 points of room scales the font by
        // 0.8. It stops at 0.6 to keep the text readable.
        if (natural > available && natural > 0) {
            time.setPointSizeF(time.pointSizeF() * std::max(0.6, available / natural));
        }
        painter.setFont(time);
        painter.setPen(palette().color(QPalette::WindowText));
        const double barTop = height() - 8 - 6;
        painter.drawText(QRectF(8, barTop - 6 - QFontMetricsF(time).height(), available, QFontMetricsF(time).height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

} // namespace wl

#include "moc_DayCell.cpp"
