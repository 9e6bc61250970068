/*
 * Computes where each text and divider of a summary goes, keeps them in two lists and replays
 * these lists on whatever painter is given. Layout runs once, in the constructor, as a running
 * vertical position that every helper takes as its top and hands back as its bottom. Painting
 * measures nothing again, so the height is known before anything is drawn. The widget holds the
 * data, the money callback and the drawing made from them; new data replaces the drawing as a
 * whole.
 */
#include "SummaryPage.h"

#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

// The page is always light, whatever the desktop's appearance.
const QColor primaryColour(Qt::black);
const QColor secondaryColour(0, 0, 0, 128);
const QColor dividerColour(0, 0, 0, 26);

constexpr qreal partSpacing = 22;
constexpr qreal rowSpacing = 8;
constexpr qreal columnSpacing = 8;
constexpr qreal hoursWidth = 70;
constexpr qreal moneyWidth = 100;
constexpr qreal grandMoneyWidth = 120;

// Sizes are in pixels, not points, so that they stay in page units whatever the resolution of the
// device painted on.
QFont pageFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont titleFont() { return pageFont(26, QFont::Bold); }
QFont bodyFont() { return pageFont(13); }
QFont bodySemibold() { return pageFont(13, QFont::DemiBold); }
QFont title3Semibold() { return pageFont(15, QFont::DemiBold); }

} // namespace

SummaryPageDrawing::SummaryPageDrawing(const SummaryData &data, const MoneyText &money)
{
    layOut(data, money);
}

void SummaryPageDrawing::addText(const QRectF &box, const QString &text, const QFont &font, bool secondary, int flags)
{
    m_texts.append(Text {box, text, font, secondary, flags});
}

// Returns the bottom of the range line, from which layOut goes on.
qreal SummaryPageDrawing::addHeader(const SummaryData &data, qreal top)
{
    const qreal left = margin;
    const qreal contentWidth = width - 2 * margin;
    const QFont product = pageFont(13, QFont::DemiBold);
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF productMetrics(product);
    const QFontMetricsF rangeMetrics(bodyFont());
    const QString productName = QStringLiteral("Worklark");
    const qreal productWidth = productMetrics.horizontalAdvance(productName) + 1;
    // The product name gets its full width first and the title is shortened to what remains of the
    // 515 units between the margins.
    const qreal titleWidth = contentWidth - productWidth - columnSpacing;

    addText(QRectF(left, top, titleWidth, titleMetrics.height()),
            titleMetrics.elidedText(data.title, Qt::ElideRight, titleWidth), titleFont(), false,
            Qt::AlignLeft | Qt::AlignTop);
    // The product name stands on the title's baseline.
    const qreal productTop = top + titleMetrics.ascent() - productMetrics.ascent();
    addText(QRectF(width - margin - productWidth, productTop, productWidth, productMetrics.height()), productName,
            product, true, Qt::AlignRight | Qt::AlignTop);
    const qreal rangeTop = top + titleMetrics.height() + 4;
    addText(QRectF(left, rangeTop, contentWidth, rangeMetrics.height()),
            rangeMetrics.elidedText(data.range, Qt::ElideRight, contentWidth), bodyFont(), true,
            Qt::AlignLeft | Qt::AlignTop);
    return rangeTop + rangeMetrics.height();
}

// Places one row of three columns and returns its bottom without any spacing; the caller adds
// that. The columns are measured from the right edge, so the figures line up between rows with the
// same money width.
qreal SummaryPageDrawing::addRow(qreal top, const QString &name, const QFont &nameFont, const QString &hours,
                                 const QFont &hoursFont, bool hoursSecondary, const QString &money,
                                 const QFont &moneyFont, qreal moneyBox)
{
    const qreal right = width - margin;
    // With a 100 wide money column the name gets 595 - 80 - 70 - 100 - 16 = 329 units, from 40 to
    // 369. The hours then start at 377 and the money at 455. The 120 wide column of the grand
    // total leaves 309 for the name.
    const qreal nameWidth = width - 2 * margin - hoursWidth - moneyBox - 2 * columnSpacing;
    // A long project name wraps inside its column rather than running into the figures.
    const QRectF nameBounds = QFontMetricsF(nameFont).boundingRect(QRectF(0, 0, nameWidth, 1e6),
                                                                    Qt::TextWordWrap | Qt::AlignLeft, name);
    // The tallest cell sets the height of all three boxes, so the figures stand centred beside a
    // name that wraps to several lines.
    const qreal height = std::max({nameBounds.height(), QFontMetricsF(hoursFont).height(),
                                   QFontMetricsF(moneyFont).height()});
    const int centred = Qt::AlignVCenter;
    addText(QRectF(margin, top, nameWidth, height), name, nameFont, false, Qt::AlignLeft | centred | Qt::TextWordWrap);
    addText(QRectF(right - moneyBox - columnSpacing - hoursWidth, top, hoursWidth, height), hours, hoursFont,
            hoursSecondary, Qt::AlignRight | centred);
    addText(QRectF(right - moneyBox, top, moneyBox, height), money, moneyFont, false, Qt::AlignRight | centred);
    return top + height;
}

void SummaryPageDrawing::layOut(const SummaryData &data, const MoneyText &money)
{
    // From here y is the bottom of what has been placed so far; each step adds its own gap before
    // or after itself.
    qreal y = addHeader(data, margin);
    const qreal contentWidth = width - 2 * margin;

    for (const SummaryData::Block &block : data.blocks) {
        y += partSpacing;
        // A summary for one client does not repeat the client's name.
        const bool repeatsTitle = data.blocks.size() < 2 && block.client && block.client->name == data.title;
        if (!repeatsTitle) {
            const QFontMetricsF metrics(bodySemibold());
            const QString heading = block.client ? block.client->name : QCoreApplication::translate("SummaryPage", "No client");
            addText(QRectF(margin, y, contentWidth, metrics.height()),
                    metrics.elidedText(heading, Qt::ElideRight, contentWidth), bodySemibold(), false,
                    Qt::AlignLeft | Qt::AlignVCenter);
            y += metrics.height() + rowSpacing;
        }
        for (const SummaryData::Line &line : block.lines) {
            y = addRow(y, line.project.name, bodyFont(), formatHours(line.seconds), bodyFont(), true,
                       money(line.amount), bodyFont(), moneyWidth);
            y += rowSpacing;
        }
        // A one unit wide pen draws half a unit to each side of the line, so the offset of 0.5
        // makes the rule fill exactly the unit from y to y + 1. The next line then steps over that
        // unit.
        m_rules.append(QLineF(margin, y + 0.5, width - margin, y + 0.5));
        y += 1 + rowSpacing;
        y = addRow(y, QCoreApplication::translate("SummaryPage", "Total"), bodySemibold(), formatHours(block.totalSeconds()), bodyFont(), false,
                   money(block.totalAmount()), bodySemibold(), moneyWidth);
    }

    if (data.blocks.isEmpty()) {
        y += partSpacing;
        const QFontMetricsF metrics(bodyFont());
        addText(QRectF(margin, y, contentWidth, metrics.height()), QCoreApplication::translate("SummaryPage", "No time counted in this period."), bodyFont(),
                true, Qt::AlignLeft | Qt::AlignVCenter);
        y += metrics.height();
    } else if (data.blocks.size() >= 2) {
        y += partSpacing;
        y = addRow(y, QCoreApplication::translate("SummaryPage", "All together"), title3Semibold(), formatHours(data.totalSeconds()), bodyFont(), false,
                   money(data.totalAmount()), title3Semibold(), grandMoneyWidth);
    }
    // Rounded up to a whole unit because the widget's size hint cuts the height to an int: 612.3
    // becomes 613, where plain cutting would lose the last part of the margin.
    m_height = std::ceil(y + margin);
}

void SummaryPageDrawing::paint(QPainter &painter) const
{
    // The caller's painter gets its pen and font back afterwards. The white background must come
    // first, as it covers the whole page; rules and texts follow on top of it.
    painter.save();
    painter.fillRect(QRectF(0, 0, width, m_height), Qt::white);
    painter.setPen(QPen(dividerColour, 1));
    for (const QLineF &rule : m_rules) {
        painter.drawLine(rule);
    }
    for (const Text &text : m_texts) {
        painter.setFont(text.font);
        painter.setPen(text.secondary ? secondaryColour : primaryColour);
        painter.drawText(text.box, text.flags, text.text);
    }
    painter.restore();
}

QStringList SummaryPageDrawing::texts() const
{
    // The order is that of the addText calls, so a header gives title, product name and range, and
    // a row gives name, hours and money.
    QStringList all;
    for (const Text &text : m_texts) {
        all.append(text.text);
    }
    return all;
}

// The drawing is built from the members, not from the parameters, because money has been moved
// from by then. This relies on m_data and m_money being declared before m_drawing.
SummaryPage::SummaryPage(const SummaryData &data, MoneyText money, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_money(std::move(money))
    , m_drawing(m_data, m_money)
{
    // The page is never stretched or squeezed by a layout; it keeps the size its drawing asks for.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SummaryPage::setData(const SummaryData &data)
{
    m_data = data;
    // The data must be stored first, since the new drawing is laid out from it. A different number
    // of rows changes the height, so the layout around the page is told as well as the page
    // repainted.
    m_drawing = SummaryPageDrawing(m_data, m_money);
    updateGeometry();
    update();
}

void SummaryPage::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

QSize SummaryPage::sizeHint() const
{
    // Both casts are exact: the width is the whole number 595 and layOut rounds the height up.
    return QSize(int(SummaryPageDrawing::width), int(m_drawing.height()));
}

void SummaryPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing fills a plain rectangle, so the rounding is done by clipping here and never
    // reaches other users of the drawing. A radius of 0 leaves the corners square.
    if (m_cornerRadius > 0) {
        QPainterPath corners;
        corners.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        painter.setClipPath(corners);
    }
    m_drawing.paint(painter);
}

} // namespace wl

#include "moc_SummaryPage.cpp"
