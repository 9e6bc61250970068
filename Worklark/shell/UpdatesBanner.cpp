/*
 * Shows the line that offers a newer version and passes clicks on its button to the updates
 * object. refresh() is the one place that sets the text and the visibility; it runs once on
 * construction and again at each availableChanged. installUpdateBanner() gives the main window a
 * test for whether a banner is due and a function that builds one.
 */
#include "UpdatesBanner.h"

#include "Updates.h"
#include "look/CapsuleButton.h"
#include "mainwindow/MainWindow.h"
#include "look/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace wl {

namespace {

// The arrow-down-in-a-filled-circle symbol, in the ink colour.
QPixmap downArrowSymbol(const QColor &ink, const QColor &onInk, qreal ratio)
{
    constexpr int side = 18;
    // The pixmap is sized in physical pixels while the painter works in units of 18: at ratio 2 it
    // is 36 pixels wide, and the coordinates below stay the same.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(0, 0, side, side));
    QPen arrow(onInk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(arrow);
    painter.drawLine(QPointF(9, 4.5), QPointF(9, 13));
    painter.drawPolyline(QPolygonF{QPointF(5.5, 9.5), QPointF(9, 13), QPointF(12.5, 9.5)});
    return pixmap;
}

} // namespace

UpdateBanner::UpdateBanner(Updates *updates, bool compact, QWidget *parent)
    : QWidget(parent)
    , m_updates(updates)
    , m_compact(compact)
    , m_label(new QLabel(this))
{
    auto *row = new QHBoxLayout(this);
    const int padding = compact ? 0 : 14;
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(10);

    auto *symbol = new QLabel(this);
    symbol->setPixmap(downArrowSymbol(inkColour(appearanceOf(palette())), onInkColour(appearanceOf(palette())),
                                      devicePixelRatioF()));

    QFont font = m_label->font();
    font.setPixelSize(compact ? 12 : 13);
    m_label->setFont(font);
    // The version text comes from the feed, so markup in it must show as plain characters.
    m_label->setTextFormat(Qt::PlainText);

    auto *button = new CapsuleButton(tr("Update"), true, this);
    connect(button, &QAbstractButton::clicked, updates, &Updates::performUpdateAction);

    row->addWidget(symbol, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addSpacing(8);
    row->addWidget(button, 0, Qt::AlignVCenter);

    connect(updates, &Updates::availableChanged, this, &UpdateBanner::refresh);
    // The version may have become known before this banner was made, and then no signal follows to
    // show it.
    refresh();
}

QString UpdateBanner::text() const
{
    return m_label->text();
}

void UpdateBanner::refresh()
{
    const std::optional<QString> version = m_updates->available();
    setVisible(version.has_value());
    m_label->setText(version ? tr("Worklark %1 is available").arg(*version) : QString());
}

void UpdateBanner::paintEvent(QPaintEvent *)
{
    // The compact form paints no background, and its margins are zero to match.
    if (m_compact) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = inkColour(appearanceOf(palette()));
    // At 8 percent the ink colour is only a tint, and what lies behind shows through.
    fill.setAlphaF(0.08f);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 16, 16);
    painter.fillPath(shape, fill);
}

void installUpdateBanner(MainWindow *window, Updates *updates)
{
    // Both functions can be called after the updates object is gone; the guarded pointer is null
    // by then and the test answers false.
    const QPointer<Updates> known(updates);
    window->setUpdateBanner([known] { return known && known->available().has_value(); },
                            [known](QWidget *parent) -> QWidget * { return new UpdateBanner(known, false, parent); });
    QObject::connect(updates, &Updates::availableChanged, window, &MainWindow::refreshUpdateBanner);
}

} // namespace wl

#include "moc_UpdatesBanner.cpp"
