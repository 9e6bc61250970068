/*
 * Draws a bar chart of monthly values with grid lines, value marks at the right and month names
 * below. setBars stores the data and derives the scale, and the rest is computed from these on
 * demand: mark texts determine the plot area, the plot area determines the bars, and painting uses
 * the same functions as the change check. That check compares the chart before and after new data
 * and skips the repaint when nothing visible moved.
 */
#include "MonthBars.h"

#include "look/TextStyle.h"
#include "look/Palette.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

constexpr qreal labelGap = 6;
constexpr qreal barCornerRadius = 4;
// The remaining 0.38 of a slot is split evenly to the left and right of its bar.
constexpr qreal barShareOfSlot = 0.62;

} // namespace

MonthBars::MonthBars(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(chartHeight);
}

// The old geometry and texts must be taken before the members change, since both functions read
// m_bars, m_scale and m_valueText. The new data is stored even when no repaint follows.
void MonthBars::setBars(const QList<Bar> &bars, const std::function<QString(double)> &valueText)
{
    const QList<QRect> barsBefore = drawnBars();
    const QStringList marksBefore = markTexts();
    const QList<Bar> monthsBefore = m_bars;
    m_bars = bars;
    m_valueText = valueText;
    QList<double> values;
    values.reserve(bars.size());
    for (const Bar &bar : bars) {
        values.append(bar.value);
    }
    m_scale = chartScale(values);
    // Counting moves the latest bar by a fraction of a pixel a tick: paint once it shows.
    const auto sameMonths = [&monthsBefore, this] {
        // The form with four iterators also compares the lengths, so an added month counts as a
        // difference.
        return std::equal(monthsBefore.cbegin(), monthsBefore.cend(), m_bars.cbegin(), m_bars.cend(),
                          [](const Bar &a, const Bar &b) { return a.month == b.month; });
    };
    // Months are compared apart from the rectangles: going from January–March to February–April
    // with equal values would leave each bar in place but change the names below.
    if (sameMonths() && drawnBars() == barsBefore && markTexts() == marksBefore) {
        return;
    }
    update();
}

QList<QRect> MonthBars::drawnBars() const
{
    // A quarter of a pixel, which antialiasing still shows.
    constexpr qreal steps = 4;
    const QRectF plot = plotArea();
    QList<QRect> drawn;
    drawn.reserve(m_bars.size());
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const QRectF bar = barRect(i, plot);
        // With four steps a pixel, an edge moving from 10.0 to 10.1 stays at 40 and counts as
        // unmoved, while 10.2 rounds to 41 and does not.
        drawn.append(QRect(qRound(bar.x() * steps), qRound(bar.y() * steps), qRound(bar.width() * steps),
                           qRound(bar.height() * steps)));
    }
    return drawn;
}

QStringList MonthBars::markTexts() const
{
    QStringList texts;
    for (const double mark : m_scale.marks) {
        // An unusable mark or a missing formatter yields an empty text instead of being left out,
        // because paintEvent looks up texts by mark index.
        texts.append(std::isfinite(mark) && m_valueText ? m_valueText(mark) : QString());
    }
    return texts;
}

QFont MonthBars::labelFont() const
{
    QFont font = this->font();
    // Scales 13 points to 10, with a floor of 7. The floor also covers a font sized in pixels,
    // whose pointSizeF is -1.
    font.setPointSizeF(std::max(font.pointSizeF() * 10.0 / 13.0, 7.0));
    return font;
}

// Leaves room for the widest mark text at the right, half a line at the top for the text centred
// on the highest mark, and a line plus gap for the month names. With a line height of 12 and a
// widget height of 160, the plot runs from 6 to 142. Both sides are at least 1, so a tiny widget
// gives no empty or negative plot.
QRectF MonthBars::plotArea() const
{
    const QFontMetricsF metrics(labelFont());
    qreal markWidth = 0;
    for (const QString &text : markTexts()) {
        markWidth = std::max(markWidth, metrics.horizontalAdvance(text));
    }
    const qreal top = metrics.height() / 2;
    const qreal bottom = height() - metrics.height() - labelGap;
    return QRectF(0, top, std::max<qreal>(width() - markWidth - labelGap, 1), std::max<qreal>(bottom - top, 1));
}

QRectF MonthBars::barRect(qsizetype index) const
{
    return barRect(index, plotArea());
}

QRectF MonthBars::barRect(qsizetype index, const QRectF &plot) const
{
    // Also keeps an empty chart from dividing by a bar count of zero.
    if (index < 0 || index >= m_bars.size()) {
        return {};
    }
    const qreal slot = plot.width() / static_cast<qreal>(m_bars.size());
    const double value = m_bars.at(index).value;
    if (!std::isfinite(value) || value <= 0) {
        return {};
    }
    // Values above the top of the scale are cut off at the plot's height.
    const qreal barHeight = plot.height() * std::min(value / m_scale.top, 1.0);
    const qreal barWidth = std::max<qreal>(slot * barShareOfSlot, 1);
    // Six bars on a width of 300 have slots of 50 and bars of 31, so bar 2 starts at 100 + 9.5 =
    // 109.5.
    const qreal left = plot.left() + slot * static_cast<qreal>(index) + (slot - barWidth) / 2;
    return QRectF(left, plot.bottom() - barHeight, barWidth, barHeight);
}

QString MonthBars::monthText(qsizetype index) const
{
    return QLocale().monthName(m_bars.at(index).month.month(), QLocale::ShortFormat);
}

QList<qsizetype> MonthBars::labelledBars() const
{
    QList<qsizetype> labelled;
    if (m_bars.isEmpty()) {
        return labelled;
    }
    const QFontMetricsF metrics(labelFont());
    qreal widest = 0;
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(monthText(i)));
    }
    // Labels that would run into each other are thinned to every second, third … month.
    const qreal slot = plotArea().width() / static_cast<qreal>(m_bars.size());
    // With a widest name of 24, a gap of 6 and slots of 20, 1.5 rounds up to a stride of 2, which
    // labels bars 0, 2, 4 and so on.
    const auto stride = std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil((widest + labelGap) / slot)));
    for (qsizetype i = 0; i < m_bars.size(); i += stride) {
        labelled.append(i);
    }
    return labelled;
}

QSize MonthBars::sizeHint() const
{
    return QSize(400, chartHeight);
}

QSize MonthBars::minimumSizeHint() const
{
    return QSize(120, chartHeight);
}

void MonthBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotArea();
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QColor secondary = secondaryTextColour(palette());
    QColor grid = palette().color(QPalette::WindowText);
    grid.setAlphaF(0.12f);

    const QStringList texts = markTexts();
    for (qsizetype i = 0; i < m_scale.marks.size(); ++i) {
        // The same mapping as in barRect, so a bar whose value equals a mark ends on that grid
        // line.
        const qreal y = plot.bottom() - plot.height() * m_scale.marks.at(i) / m_scale.top;
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(secondary);
        const QRectF textBox(plot.right() + labelGap, y - metrics.height() / 2, width() - plot.right() - labelGap,
                             metrics.height());
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, texts.at(i));
    }

    QColor ink = inkColour(appearanceOf(palette()));
    ink.setAlphaF(0.8f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const QRectF bar = barRect(i, plot);
        if (bar.isEmpty()) {
            continue;
        }
        // Low or narrow bars get a smaller radius: a bar 3 high is rounded by 1.5 rather than 4.
        const qreal radius = std::min({barCornerRadius, bar.width() / 2, bar.height() / 2});
        painter.drawRoundedRect(bar, radius, radius);
    }

    painter.setPen(secondary);
    // Counts at least one bar, which avoids a division by zero in an empty chart.
    const qreal slot = plot.width() / static_cast<qreal>(std::max<qsizetype>(m_bars.size(), 1));
    // If a name is wider than the plot, the upper limit falls back to the left edge, since
    // std::clamp needs limits in ascending order.
    for (const qsizetype i : labelledBars()) {
        const QString text = monthText(i);
        const qreal textWidth = metrics.horizontalAdvance(text);
        const qreal centre = plot.left() + slot * (static_cast<qreal>(i) + 0.5);
        // Centred on its month, but kept inside the plot so the outer labels are not cut.
        const qreal left = std::clamp(centre - textWidth / 2, plot.left(), std::max(plot.left(), plot.right() - textWidth));
        painter.drawText(QRectF(left, plot.bottom() + labelGap, textWidth + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, text);
    }
}

} // namespace wl

#include "moc_MonthBars.cpp"
