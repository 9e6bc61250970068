/*
 * Builds a one-row display of the focus timer, plus a separate round button that starts a focus
 * round. The row has three forms: empty, a notice that the break is over, or a running phase with
 * ring, time left and buttons. Clicks only call Focus; its changed signal brings the line back to
 * rebuild(), which throws the row away and makes it anew. Between rebuilds a one-second timer
 * calls refresh(), which touches just the time text and the ring.
 */
#include "FocusLine.h"

#include "look/CardText.h"

#include "look/DiscardLater.h"
#include "look/MenuButtons.h"
#include "look/MenuSymbols.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "platform/Clock.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "summaries/Focus.h"
#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace wl {

namespace {

constexpr int ringSize = 14;
constexpr qreal ringWidth = 2.5;
// The size of the now card's round buttons.
constexpr int focusButtonSize = 32;

// A ring that empties as the round or break goes by.
class ProgressRing : public QWidget
{
public:
    ProgressRing(const QColor &colour, std::function<double()> left, QWidget *parent)
        : QWidget(parent)
        , m_colour(colour)
        , m_left(std::move(left))
    {
        setFixedSize(ringSize, ringSize);
    }

protected:
    // Qt counts arc angles in sixteenths of a degree from three o'clock, positive being
    // anticlockwise, hence the start at 90 * 16 and the negative span. With a quarter left the
    // span is -1440, from the top to three o'clock.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the outline, so the circle is drawn in by half its width to keep
        // the stroke from being cut off: 14 pixels leave a circle 11.5 across.
        const QRectF circle = QRectF(rect()).adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2);
        QColor faint = m_colour;
        faint.setAlphaF(0.2f);
        painter.setPen(QPen(faint, ringWidth));
        painter.drawEllipse(circle);
        painter.setPen(QPen(m_colour, ringWidth, Qt::SolidLine, Qt::RoundCap));
        // From the top, clockwise, as far as the part still to go.
        painter.drawArc(circle, 90 * 16, -int(std::round(m_left() * 360 * 16)));
    }

private:
    QColor m_colour;
    std::function<double()> m_left;
};

QToolButton *lineButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(cardFont(TextRole::Callout, QFont::Normal, button->font()));
    return button;
}

QToolButton *closeSymbolButton(const QString &help, QWidget *parent)
{
    QToolButton *button = lineButton(parent);
    button->setIcon(menuSymbol(QStringLiteral("xmark"), secondaryTextColour(parent->palette())));
    button->setIconSize(QSize(10, 10));
    button->setToolTip(help);
    // The button has an icon and no text, so a screen reader needs the name set here.
    button->setAccessibleName(help);
    return button;
}

} // namespace

FocusLine::FocusLine(Focus *focus, Clock *clock, Haptics *haptics, QWidget *parent)
    : QWidget(parent)
    , m_focus(focus)
    , m_clock(clock)
    , m_haptics(haptics)
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("focusLine"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    m_redraw.setInterval(1000);
    connect(&m_redraw, &WholeSecondTimer::timeout, this, &FocusLine::refresh);
    connect(m_focus, &Focus::changed, this, &FocusLine::rebuild);
    // The signal reports only later changes, so a phase already running is picked up here.
    rebuild();
}

QColor FocusLine::phaseColour(bool focusing)
{
    return focusing ? systemOrange() : systemGreen();
}

void FocusLine::levelChange()
{
    levelChangeHaptic(m_haptics);
}

void FocusLine::rebuild()
{
    m_redraw.stop();
    // A button of the line itself may have asked for this.
    discardLayoutItems(m_row);
    // The old widgets are on their way out, so no pointer to them may stay. refresh() takes a null
    // m_time as the sign that no phase is on display.
    m_ring = nullptr;
    m_title = m_time = nullptr;
    m_action = m_close = nullptr;
    const std::optional<Focus::Phase> phase = m_focus->phase();
    // With no phase and no finished break the row stays empty and the timer stays stopped.
    if (!phase && !m_focus->breakOver()) {
        return;
    }
    if (!phase) {
        auto *cup = new QLabel(this);
        cup->setPixmap(menuSymbolPixmap(QStringLiteral("cup.and.saucer.fill"), secondaryTextColour(palette()), 14,
                                        devicePixelRatioF()));
        m_row->addWidget(cup);
        m_title = plainLabel(tr("Break's over"), TextRole::Callout, this, QFont::DemiBold);
        m_row->addWidget(m_title);
        m_action = lineButton(this);
        m_action->setText(tr("Focus %1 min").arg(m_focus->focusMinutes()));
        // Starting the round may rebuild the row and discard this button while its own click is
        // still being handled, so the lambda uses the line and nothing of the button.
        connect(m_action, &QToolButton::clicked, this, [this] {
            m_focus->startFocus();
            levelChange();
        });
        m_row->addWidget(m_action);
        m_close = closeSymbolButton(tr("Not now"), this);
        // Dismissing the notice goes straight to stop(), without the haptic the other buttons
        // give.
        connect(m_close, &QToolButton::clicked, m_focus, &Focus::stop);
        m_row->addWidget(m_close);
        m_row->addStretch(1);
        return;
    }
    const bool focusing = *phase == Focus::Phase::focusing;
    // The ring asks for the share left each time it paints, so refresh() only has to call update()
    // on it. Progress of 0.75 leaves 0.25 of the ring.
    m_ring = new ProgressRing(phaseColour(focusing), [this] { return m_focus ? 1 - m_focus->progress(m_clock->now()) : 0; },
                              this);
    m_row->addWidget(m_ring);
    m_title = plainLabel(focusing ? tr("Focus") : tr("Break"), TextRole::Callout, this, QFont::DemiBold);
    m_row->addWidget(m_title);
    m_time = plainLabel(QString(), TextRole::Callout, this, QFont::Normal, true);
    m_row->addWidget(m_time);
    m_row->addStretch(1);
    if (focusing) {
        m_action = lineButton(this);
        m_action->setText(tr("Break"));
        m_action->setToolTip(tr("Take your break now"));
        connect(m_action, &QToolButton::clicked, this, [this] {
            m_focus->startBreak();
            levelChange();
        });
        m_row->addWidget(m_action);
    }
    m_close = closeSymbolButton(focusing ? tr("Stop the focus timer") : tr("Skip the break"), this);
    connect(m_close, &QToolButton::clicked, this, [this] {
        m_focus->stop();
        levelChange();
    });
    m_row->addWidget(m_close);
    // The time label was made empty; filling it now avoids a blank until the first tick.
    refresh();
    m_redraw.start();
}

void FocusLine::refresh()
{
    if (!m_time || !m_focus) {
        return;
    }
    // A tick can come after the end has passed, so the difference is held at zero rather than
    // shown as negative time. The division keeps fractions: 90500 milliseconds become 90.5
    // seconds. m_ring needs no check of its own, as rebuild() sets it whenever it sets m_time.
    const double left = std::max<qint64>(0, m_clock->now().msecsTo(m_focus->endsAt())) / 1000.0;
    m_time->setText(formatClockWithSeconds(left));
    m_ring->update();
}

QToolButton *makeFocusButton(Focus *focus, Haptics *haptics, QWidget *parent)
{
    // The context is the one tr() uses inside FocusLine, which keeps these texts together for
    // translators; %n picks the plural form from the count.
    const QString help = QCoreApplication::translate("wl::FocusLine", "Focus for %n minutes, then take a break", nullptr,
                                                     int(focus->focusMinutes()));
    QToolButton *button = glassSymbolButton(QStringLiteral("timer"), help, focusButtonSize, parent);
    button->setIconSize(QSize(18, 18));
    // With focus as the context object, the connection ends when focus is destroyed, even if the
    // button lives on.
    QObject::connect(button, &QToolButton::clicked, focus, [focus, haptics] {
        focus->startFocus();
        levelChangeHaptic(haptics);
    });
    return button;
}

} // namespace wl

#include "moc_FocusLine.cpp"
