/*
 * Builds and updates the unfolded floating timer. The constructor reads the active project once
 * and lays out the row, tick() rewrites the time from the tracker, and the buttons act on the
 * tracker or call back to the owner. Without an active project the constructor stops early and
 * m_clock stays null, which tick() and paintEvent() test before doing anything.
 */
#include "TimerPill.h"

#include "look/CardText.h"
#include "FloatingTimerPlacement.h"

#include "datastore/Store.h"
#include "look/CardBackground.h"
#include "look/Palette.h"
#include "look/Symbols.h"
#include "platform/Clock.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "tracking/Tracker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace wl {

namespace {

// A button of the pill: its symbol centred in 24 × 24, or a plain glyph where the
// symbol set has none.
QToolButton *symbolButton(const QString &symbol, const QString &glyph, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    const QIcon icon = symbolIcon(symbol, parent->palette().color(QPalette::WindowText));
    if (icon.isNull()) {
        button->setText(glyph);
    } else {
        button->setIcon(icon);
    }
    return button;
}

QLabel *dot(const QColor &colour, QWidget *parent)
{
    QPixmap pixmap(8, 8);
    // A new pixmap holds undefined pixels, so it's cleared before the dot is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, 8, 8));
    // The painter would otherwise stay active on the pixmap until the function returns, while the
    // label already takes it.
    painter.end();
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

} // namespace

TimerPill::TimerPill(Store *store, Tracker *tracker, Clock *clock, Haptics *haptics, std::function<void()> openApp,
                     std::function<void()> onCollapse, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_clockSource(clock)
    , m_haptics(haptics)
    , m_openApp(std::move(openApp))
{
    setAttribute(Qt::WA_TranslucentBackground);
    const std::optional<QUuid> active = tracker->activeProjectID();
    const std::optional<Project> project = active ? store->project(*active) : std::nullopt;
    if (!project) {
        return;
    }
    m_project = project->id;
    m_running = tracker->currentSessionID().has_value();

    auto *row = new QHBoxLayout(this);
    row->setSpacing(10);
    // The first 6 of each margin is the strip outside the capsule that paintEvent() leaves free;
    // the rest is padding inside it.
    row->setContentsMargins(6 + 16, 6 + 6, 6 + 8, 6 + 6);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(dot(projectColour(project->color), this));

    m_name = plainLabel(QString(), TextRole::Callout, this, QFont::Medium);
    // The label is still empty here, but its font is set, so it can measure the name. A name 120
    // wide gets 121 and is shown whole; one 300 wide gets 170 and is cut with an ellipsis.
    const int nameWidth = std::min(170, m_name->fontMetrics().horizontalAdvance(project->name) + 1);
    m_name->setText(m_name->fontMetrics().elidedText(project->name, Qt::ElideRight, nameWidth));
    m_name->setFixedWidth(nameWidth);
    row->addWidget(m_name);

    m_clock = new QLabel(this);
    QFont clockFont = font();
    clockFont.setPixelSize(15);
    clockFont.setWeight(QFont::DemiBold);
    clockFont.setStyleHint(QFont::Monospace);
    m_clock->setFont(clockFont);
    // A fixed width keeps the buttons in place when the digits change.
    m_clock->setFixedWidth(66);
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!m_running) {
        QPalette secondary = m_clock->palette();
        secondary.setColor(QPalette::WindowText, secondaryTextColour(palette()));
        m_clock->setPalette(secondary);
    }
    row->addWidget(m_clock);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(16);
    row->addWidget(divider);

    // Symbol and tooltip show what a click will do, not the present state.
    const bool paused = tracker->paused();
    m_pause = symbolButton(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"),
                           paused ? QStringLiteral("▶") : QStringLiteral("❚❚"), this);
    m_pause->setToolTip(paused ? tr("Resume") : tr("Pause"));
    connect(m_pause, &QToolButton::clicked, this, &TimerPill::togglePause);
    row->addWidget(m_pause);
    m_stop = symbolButton(QStringLiteral("stop.fill"), QStringLiteral("■"), this);
    m_stop->setToolTip(tr("Stop %1").arg(project->name));
    connect(m_stop, &QToolButton::clicked, this, &TimerPill::stop);
    row->addWidget(m_stop);
    m_fold = symbolButton(QStringLiteral("minus"), QStringLiteral("−"), this);
    m_fold->setToolTip(tr("Fold into a small ball"));
    m_fold->setAccessibleName(tr("Fold timer"));
    connect(m_fold, &QToolButton::clicked, this, [onCollapse = std::move(onCollapse)] {
        if (onCollapse) {
            onCollapse();
        }
    });
    row->addWidget(m_fold);

    const std::optional<QString> status = tracker->statusLine();
    // A status line from the tracker takes the place of the usage hint.
    setToolTip(status.value_or(tr("Drag to move. Double-click to open Worklark.")));
    // Fills the clock at once, rather than leaving it empty until the next timer call.
    tick();
}

void TimerPill::togglePause()
{
    // The flag is read from the tracker at the click, so a pause made elsewhere since the pill was
    // built is respected.
    m_tracker->setPaused(!m_tracker->paused());
    levelChangeHaptic(m_haptics);
}

void TimerPill::stop()
{
    m_tracker->stop(Tracker::StopMode::user);
    levelChangeHaptic(m_haptics);
}

void TimerPill::tick()
{
    if (!m_clock) {
        return;
    }
    // One reading of the time serves both the day's total and the clock text, so they can't
    // disagree by a second.
    const QDateTime now = m_clockSource->now();
    const std::optional<Session> session = m_tracker->currentSession();
    const std::optional<QDateTime> end = session ? std::optional<QDateTime>(session->end) : std::nullopt;
    m_clock->setText(timerPillClock(m_tracker->secondsOnDay(m_project, now), end, now));
}

void TimerPill::paintEvent(QPaintEvent *)
{
    if (!m_clock) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardBackground(painter, QRectF(rect()).adjusted(6, 6, -6, -6), CardShape::capsule(), std::nullopt, palette());
}

void TimerPill::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_openApp) {
        m_openApp();
    }
    // Accepted even without a callback, so the double click doesn't go on to the parent widget.
    event->accept();
}

} // namespace wl

#include "moc_TimerPill.cpp"
