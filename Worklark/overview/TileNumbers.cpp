/*
 * Turns a map of seconds per project into two lines: a large money figure and a smaller line of
 * time worked and days. Each setTotals() call formats both through the store and then refits the
 * money; a resize refits it too. The money label stays outside the layout, so fitMoney() places it
 * by hand over a spacer that holds its height.
 */
#include "TileNumbers.h"

#include "OverviewFigures.h"

#include "datastore/Store.h"
#include "look/SecondaryText.h"
#include "texts/DurationText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace wl {

namespace {

constexpr int moneyPixelSize = 34;
constexpr qreal smallestShrink = 0.6;

} // namespace

// Works from the label's current font, so a second call would shrink the caption again: 10 points
// become 8.5, then about 7.2. The font must be sized in points.
void styleCaption(QLabel *label)
{
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setWeight(QFont::DemiBold);
    font.setCapitalization(QFont::AllUppercase);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColour(label->palette()));
    // Inside a button a label draws in the button's text role.
    palette.setColor(QPalette::ButtonText, secondaryTextColour(label->palette()));
    label->setPalette(palette);
}

TileNumbers::TileNumbers(Store *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_money(new QLabel(this))
    , m_detail(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_money->setTextFormat(Qt::PlainText);
    m_detail->setTextFormat(Qt::PlainText);
    QFont money = m_money->font();
    money.setPixelSize(moneyPixelSize);
    money.setBold(true);
    m_money->setFont(money);
    // The money keeps its one line and shrinks instead; the tile decides the width.
    m_moneyRoom = new QSpacerItem(0, m_money->sizeHint().height(), QSizePolicy::Ignored, QSizePolicy::Fixed);
    QPalette palette = m_detail->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColour(m_detail->palette()));
    m_detail->setPalette(palette);
    // The spacer joins the layout in place of the money label, and it must exist before
    // setTotals() runs, since fitMoney() resizes it.
    layout->addItem(m_moneyRoom);
    layout->addWidget(m_detail);
    setTotals({});
}

void TileNumbers::setTotals(const QHash<QUuid, double> &totals)
{
    m_money->setText(m_store->money(m_store->totalAmount(totals)));
    m_detail->setText(tr("%1 worked · %2").arg(formatClock(sumOf(totals)), formatDays(m_store->totalDays(totals))));
    fitMoney();
}

QString TileNumbers::moneyText() const
{
    return m_money->text();
}

QString TileNumbers::detailText() const
{
    return m_detail->text();
}

void TileNumbers::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitMoney();
}

void TileNumbers::fitMoney()
{
    QFont font = m_money->font();
    const int room = width();
    // 20.4 rounds to 20, so the search goes from 34 down to 20 pixels, and a text still too wide
    // at 20 keeps that size. Starting from the full size each time lets the money grow back.
    const int smallest = qRound(moneyPixelSize * smallestShrink);
    int size = moneyPixelSize;
    font.setPixelSize(size);
    while (room > 0 && size > smallest && QFontMetrics(font).horizontalAdvance(m_money->text()) > room) {
        font.setPixelSize(--size);
    }
    m_money->setFont(font);
    const int height = m_money->sizeHint().height();
    // A spacer's new size takes effect only once the layout is invalidated; an unchanged height
    // skips both steps.
    if (m_moneyRoom->sizeHint().height() != height) {
        m_moneyRoom->changeSize(0, height, QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout()->invalidate();
    }
    m_money->setGeometry(0, 0, room, height);
    m_money->setFixedSize(room, height);
}

} // namespace wl

#include "moc_TileNumbers.cpp"
