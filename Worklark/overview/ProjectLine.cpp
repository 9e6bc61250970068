/*
 * Draws one project as a clickable line: icon, name, time and money above, pay terms or budget use
 * below. The constructor computes the pay line first, since it decides whether there is a bar and
 * which colours are used. Later figures go through setFigures, which changes texts and bar in
 * place as long as that form holds and otherwise asks the caller for a new line.
 */
#include "ProjectLine.h"

#include "datastore/Store.h"
#include "look/Palette.h"
#include "look/PlainLabel.h"
#include "look/SteadyLabel.h"
#include "pictures/ProjectIcon.h"
#include "texts/DurationText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace wl {

namespace {

const QColor orange(255, 149, 0);

QColor secondary(const QWidget *widget)
{
    QColor colour = widget->palette().color(QPalette::WindowText);
    colour.setAlphaF(0.55);
    return colour;
}

void setMedium(QLabel *label)
{
    QFont font = label->font();
    font.setWeight(QFont::Medium);
    label->setFont(font);
}

void setColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    // Inside a button a label draws in the button's text role.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    label->setPalette(palette);
}

} // namespace

UsageBar::UsageBar(double used, const QColor &fill, QWidget *parent)
    : QWidget(parent)
    , m_used(used)
    , m_fill(fill)
{
    setFixedHeight(ProjectLine::barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Keeps the fill between the bar's height and the track. On a track of 200, a share of 0.5 gives
// 100 and 1.4 gives 200, while 0.01 would give 2 and is raised to 6. A negative share counts as 0.
double UsageBar::fillWidth(double used, double trackWidth)
{
    const double wanted = used > 1 ? trackWidth : trackWidth * std::max(0.0, used);
    return std::max(double(ProjectLine::barHeight), wanted);
}

// The new share is stored even without a repaint. Each call compares with the one before, so many
// small steps still repaint once the rounded width passes to the next pixel.
void UsageBar::setUsed(double used)
{
    // The figure moves every tick; the fill, a pixel now and then.
    const bool moves = qRound(fillWidth(used, width())) != qRound(fillWidth(m_used, width()));
    m_used = used;
    if (moves) {
        update();
    }
}

void UsageBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.08);
    // Half the height rounds the ends fully. As the fill is never narrower than the height, the
    // smallest one is a full circle.
    const qreal radius = height() / 2.0;
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setBrush(m_fill);
    painter.drawRoundedRect(QRectF(0, 0, fillWidth(m_used, width()), height()), radius, radius);
}

ProjectLine::ProjectLine(Store *store, const Project &project, double seconds, double allTime, QWidget *parent)
    : QAbstractButton(parent)
    , m_projectID(project.id)
    , m_payLine(payLineFor(*store, project, allTime))
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    auto *icon = new ProjectIcon(store, project, 18);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    top->addWidget(icon);
    QLabel *name = plainLabel(project.name);
    setMedium(name);
    top->addWidget(name);
    top->addStretch(1);
    // Time and money change while the project counts: they hold their size.
    auto *time = new SteadyLabel(formatClock(seconds));
    setColour(time, secondary(this));
    top->addWidget(time);
    auto *money = new SteadyLabel(store->money(store->amount(project.id, seconds)));
    setMedium(money);
    // A least width keeps short amounts from shifting the times beside them from line to line.
    money->setLeastWidth(90);
    money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(money);
    column->addLayout(top);
    m_time = time;
    m_money = money;

    auto *bottom = new QHBoxLayout;
    // The icon's 18 and the spacing of 8 make 26, which puts the second row under the name.
    bottom->setContentsMargins(26, 0, 0, 0);
    bottom->setSpacing(12);
    QLabel *text = plainLabel(m_payLine.text);
    m_payText = text;
    QFont caption = text->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    // Colour and weight for an overrun budget are set only here, which is why setFigures cannot
    // take a line across that border.
    if (m_payLine.used) {
        const bool over = m_payLine.over();
        m_bar = new UsageBar(*m_payLine.used, over ? orange : projectColour(project.color));
        bottom->addWidget(m_bar, 1);
        caption.setWeight(over ? QFont::DemiBold : QFont::Normal);
        setColour(text, over ? orange : secondary(this));
    } else {
        setColour(text, secondary(this));
        bottom->addStretch(0);
    }
    text->setFont(caption);
    bottom->addWidget(text, m_payLine.used ? 0 : 1);
    column->addLayout(bottom);

    // Clicks must reach the button and not its labels. This has to come last: the widgets become
    // children of the line only when their row is added to the column.
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Compares the form before touching any label, so a false leaves the line as it was. A share going
// from 0.98 to 1.02 is refused, one from 0.50 to 0.51 is shown in place.
bool ProjectLine::setFigures(const Store &store, const Project &project, double seconds, double allTime)
{
    const PayLine payLine = payLineFor(store, project, allTime);
    if (payLine.used.has_value() != m_payLine.used.has_value() || payLine.over() != m_payLine.over()) {
        return false;
    }
    m_time->setText(formatClock(seconds));
    m_money->setText(store.money(store.amount(project.id, seconds)));
    // The pay line's text changes far less often than the figures above it.
    m_payText->setText(payLine.text);
    // The bar exists exactly when the first pay line had a share, and the test above has made sure
    // that the new one has it too.
    if (m_bar) {
        m_bar->setUsed(*payLine.used);
    }
    m_payLine = payLine;
    return true;
}

QString ProjectLine::timeText() const
{
    return m_time->text();
}

QString ProjectLine::moneyText() const
{
    return m_money->text();
}

QSize ProjectLine::sizeHint() const
{
    return layout()->sizeHint();
}

// The base class leaves painting to its subclasses, so an override is required. It stays empty
// because the child widgets draw everything.
void ProjectLine::paintEvent(QPaintEvent *)
{
}

} // namespace wl

#include "moc_ProjectLine.cpp"
