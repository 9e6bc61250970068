/*
 * Draws the card that tells what is being counted now, in a compact form for the menu and a wide
 * one. rebuild() throws the body away and makes a new one whenever the kind of content changes,
 * such as another project, session, pause state or focus phase. refreshTexts() only writes new
 * words and figures into the labels rebuild() left in m_status, m_figure and m_money, each of
 * which may be null. Clicks go to the tracker, whose signals then bring the card up to date.
 */
#include "NowCard.h"

#include "look/MenuButtons.h"
#include "look/MenuSymbols.h"

#include "datastore/Store.h"
#include "look/AppMark.h"
#include "look/Palette.h"
#include "look/PlainLabel.h"
#include "look/RefreshWhenSeen.h"
#include "look/SteadyLabel.h"
#include "platform/Clock.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace wl {

namespace {

// Both the reading of the setting and the filter on its change signal use this key, so the two
// stay in step.
const QString focusTimerKey = QStringLiteral("focusTimer");
constexpr int iconSize = 40;
constexpr int appIconSize = 26;
constexpr int controlSize = 32;

QFont cardFont(const QFont &base, int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Changes this widget's palette alone. WindowText is the colour of a label's text and also of a
// plain frame's line, so the divider can use this too.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Replaces the colour's own alpha and does not multiply it: a half-clear colour given 0.15 ends at
// 0.15.
QColor withOpacity(QColor colour, qreal opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

} // namespace

// Seconds between the session's recorded end and the moment, the part the stored data does not
// hold yet. With an end of 10:00:00 and a moment of 10:00:07.5 it gives 7.5. No session, an end
// that is not valid or a moment not past the end gives 0, so the figure never goes down because of
// it.
double liveSeconds(const std::optional<Session> &current, const QDateTime &moment)
{
    if (!current || !current->end.isValid() || moment <= current->end) {
        return 0;
    }
    // Only today's part: just after midnight the figure counts from midnight.
    const QDateTime from = std::max(current->end, moment.toLocalTime().date().startOfDay());
    // An end of 23:59:58 read at 00:00:03 gives 3 seconds, not 5. Dividing by 1000.0 keeps the
    // fraction.
    return from.msecsTo(moment) / 1000.0;
}

// Signals that change which widgets the card needs go straight to rebuild(), even while it is
// hidden. Those that only move the time go through m_sight. From here on the parts are read from
// m_parts, as the parameter has been moved from.
NowCard::NowCard(Store *store, Tracker *tracker, bool compact, NowCardParts parts, QWidget *parent)
    : CardBackground(CardShape::rounded(20), parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_compact(compact)
    , m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("nowCard"));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    // Only the interval is set here; showEvent() starts the timer and hideEvent() stops it.
    m_timeline.setInterval(1000);
    // The running figure moves each second, but only a card that can be seen is redrawn.
    m_sight = new RefreshWhenSeen(this, [this] { refreshTexts(); });
    connect(&m_timeline, &WholeSecondTimer::timeout, m_sight, &RefreshWhenSeen::request);

    connect(m_tracker, &Tracker::activeProjectIDChanged, this, &NowCard::rebuild);
    connect(m_tracker, &Tracker::currentSessionIDChanged, this, &NowCard::rebuild);
    connect(m_tracker, &Tracker::pausedChanged, this, &NowCard::rebuild);
    connect(m_tracker, &Tracker::nowChanged, m_sight, &RefreshWhenSeen::request);
    // The data also changes with each bit of counted time, so this one goes through a comparison
    // first and does not rebuild outright.
    connect(m_store, &Store::dbChanged, this, &NowCard::rebuildIfChanged);
    if (m_parts.focus) {
        connect(m_parts.focus, &FocusState::changed, this, &NowCard::rebuild);
    }
    if (m_parts.settings) {
        // The signal comes for every setting, and only the focus timer's switch changes what the
        // card holds.
        connect(m_parts.settings, &Settings::changed, this, [this](const QString &key) {
            if (key == focusTimerKey) {
                rebuild();
            }
        });
    }
    rebuild();
}

// Empty also when the active id names no project in the store; the card then looks as it does when
// nothing runs.
std::optional<Project> NowCard::runningProject() const
{
    const std::optional<QUuid> active = m_tracker->activeProjectID();
    return active ? m_store->project(*active) : std::nullopt;
}

// A given clock lets the figure move between the tracker's ticks. Without one it moves only as far
// as the tracker's own time does.
QDateTime NowCard::moment() const
{
    return m_parts.clock ? m_parts.clock->now() : m_tracker->now();
}

bool NowCard::focusOn() const
{
    return m_parts.settings && m_parts.settings->boolValue(focusTimerKey, false);
}

// Ends with a test that the button can be made, because makeFocusButton() calls the factory
// unchecked. Ask this before calling it.
bool NowCard::focusButtonDue() const
{
    return focusOn() && m_parts.focus && m_parts.focus->phase() == FocusPhase::none && m_parts.focusButton;
}

// The first answer that fits wins: the app being counted, then the tracker's own reason, then a
// hint on how to begin. The hint depends on whether some rule names a work app.
QString NowCard::statusLine() const
{
    if (const std::optional<Session> current = m_tracker->currentSession()) {
        return tr("In %1").arg(current->appName);
    }
    if (const std::optional<QString> why = m_tracker->statusLine()) {
        return *why;
    }
    // One such rule is enough, whichever project it belongs to.
    for (const AppRule &rule : m_store->db().rules) {
        if (rule.role == AppRole::Work) {
            return tr("Starts when you open a project's work app");
        }
    }
    return tr("Give a project its work apps to begin");
}

// Adds the live part to what the tracker has for the day. With 3600 seconds on the day and a
// session that ended its last record 5 seconds ago, the card shows 3605. The live part starts at
// that recorded end, so time before it is not added again.
double NowCard::shownSeconds(const QDateTime &at) const
{
    const std::optional<Project> project = runningProject();
    if (!project) {
        return 0;
    }
    return m_tracker->secondsOnDay(project->id, at) + liveSeconds(m_tracker->currentSession(), at);
}

// Lists what decides the make-up of the card. Times are left out on purpose: with them in it, each
// write of counted time would rebuild the body and close an open start menu.
QStringList NowCard::signature() const
{
    const std::optional<Project> project = runningProject();
    // A missing session is written as the null id, so the entry keeps its place in the list and
    // the start or end of a session shows as a difference.
    QStringList parts {QString::number(focusOn()), QString::number(m_tracker->paused()),
                       m_tracker->currentSessionID().value_or(QUuid()).toString()};
    if (m_parts.focus) {
        parts << QString::number(int(m_parts.focus->phase())) << QString::number(m_parts.focus->breakOver());
    }
    if (project) {
        // The number of phases matters because the title block has a phase switcher only when
        // there is at least one.
        parts << project->id.toString() << project->name << QString::number(project->color)
              << QString::number(project->phases.size());
        if (const std::optional<Session> current = m_tracker->currentSession()) {
            parts << current->bundleID;
        }
    } else {
        // Only an idle card offers projects to start, so only then do their names and number
        // count.
        for (const Project &active : m_store->activeProjects()) {
            parts << active.id.toString() << active.name;
        }
    }
    return parts;
}

void NowCard::rebuildIfChanged()
{
    if (signature() != m_signature) {
        rebuild();
    } else {
        // Every counting write lands here: a card out of sight catches up when it shows.
        m_sight->request();
    }
}

// Makes the whole body anew. The signature is stored first, so a rebuild that came from another
// signal also counts for the next check in rebuildIfChanged() and is not done twice.
void NowCard::rebuild()
{
    m_signature = signature();
    if (m_body) {
        // A button of the old body may be the one whose click got us here.
        m_body->hide();
        m_body->setParent(nullptr);
        m_body->deleteLater();
    }
    // These labels belonged to the old body. The branches below set only those they make, and the
    // refresh methods skip the ones left null.
    m_status = nullptr;
    m_figure = nullptr;
    m_money = nullptr;

    const std::optional<Project> project = runningProject();
    const bool counting = project.has_value();
    // The wide idle card is a single slim row and gets 8 pixels around it; the other forms get 14.
    const int padding = (!m_compact && !counting) ? 8 : 14;
    m_layout->setContentsMargins(padding, padding, padding, padding);
    setTint(counting ? std::optional<QColor>(withOpacity(projectColour(project->color), tintOpacity))
                     : std::nullopt);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("nowCardBody"));
    auto *stack = new QVBoxLayout(m_body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);

    // Compact form: icon and words on top, and below them either the figure with its controls or
    // the start control across the width.
    if (m_compact) {
        auto *layout = new QVBoxLayout();
        layout->setSpacing(12);
        auto *top = new QHBoxLayout();
        top->setSpacing(12);
        top->addWidget(makeIcon(project, m_body), 0, Qt::AlignVCenter);
        top->addWidget(makeTitleBlock(project, m_body), 1);
        layout->addLayout(top);
        auto *bottom = new QHBoxLayout();
        if (counting) {
            bottom->addWidget(makeFigure(m_body));
            bottom->addStretch(1);
            bottom->addWidget(makeControls(m_body));
        } else {
            bottom->setSpacing(8);
            bottom->addWidget(makeStartControl(m_body), 1);
            if (focusButtonDue()) {
                bottom->addWidget(makeFocusButton(m_body));
            }
        }
        layout->addLayout(bottom);
        stack->addLayout(layout);
    } else if (counting) {
        auto *row = new QHBoxLayout();
        row->setSpacing(14);
        row->addWidget(makeIcon(project, m_body), 0, Qt::AlignVCenter);
        row->addWidget(makeTitleBlock(project, m_body), 1);
        row->addSpacing(8);
        row->addStretch(0);
        auto *figures = new QVBoxLayout();
        figures->setSpacing(0);
        figures->addWidget(makeFigure(m_body), 0, Qt::AlignRight);
        // Made in this branch only, so in the compact card and the idle one m_money stays null and
        // no amount is shown.
        m_money = new SteadyLabel(m_body);
        m_money->setObjectName(QStringLiteral("moneyToday"));
        m_money->setFont(cardFont(font(), 10));
        setTextColour(m_money, secondaryTextColour(palette()));
        figures->addWidget(m_money, 0, Qt::AlignRight);
        row->addLayout(figures);
        row->addWidget(makeControls(m_body));
        stack->addLayout(row);
    } else {
        auto *row = new QHBoxLayout();
        row->setSpacing(10);
        row->setContentsMargins(4, 0, 0, 0);
        auto *dot = new QLabel(m_body);
        dot->setObjectName(QStringLiteral("dot"));
        // The pixmap has real pixels while the painting uses logical ones: at a ratio of 2 it is
        // 16 by 16, yet the circle is still drawn as 8 by 8. The ratio has to be set before
        // painting starts.
        QPixmap disc(QSize(8, 8) * devicePixelRatioF());
        disc.setDevicePixelRatio(devicePixelRatioF());
        disc.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap goes to the label, as a pixmap
            // should not be copied while it is being painted on.
            QPainter painter(&disc);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(secondaryTextColour(palette()));
            painter.drawEllipse(QRectF(0, 0, 8, 8));
        }
        dot->setPixmap(disc);
        row->addWidget(dot);
        auto *title = plainLabel(tr("Not counting"), m_body);
        title->setObjectName(QStringLiteral("title"));
        title->setFont(cardFont(font(), 13, QFont::DemiBold));
        row->addWidget(title);
        m_status = plainLabel(QString(), m_body);
        m_status->setObjectName(QStringLiteral("status"));
        // Kept on the label because refreshTexts() writes the whole text each time and puts this
        // in front. The label in the title block has no such property and so gets no separator.
        m_status->setProperty("prefix", QStringLiteral(" · "));
        m_status->setFont(cardFont(font(), 13));
        setTextColour(m_status, secondaryTextColour(palette()));
        // Some languages say this in twice the words: it wraps rather than pushing
        // Start out of the window.
        m_status->setWordWrap(true);
        row->addWidget(m_status, 1);
        row->addSpacing(8);
        if (focusButtonDue()) {
            row->addWidget(makeFocusButton(m_body));
        }
        row->addWidget(makeStartControl(m_body));
        stack->addLayout(row);
    }

    // The section comes back null when there is no focus timer to show, and then adds neither a
    // divider nor spacing.
    if (QWidget *section = makeFocusSection(m_body)) {
        stack->addWidget(section);
    }
    m_layout->addWidget(m_body);
    // The status, figure and money labels are made without text; this fills them before the new
    // body is seen.
    refreshTexts();
}

// Paints one picture: a tinted disc with the current app's icon on it, or the app mark in the same
// colour when no session is being counted.
QWidget *NowCard::makeIcon(const std::optional<Project> &project, QWidget *parent) const
{
    const QColor colour = project ? projectColour(project->color) : secondaryTextColour(palette());
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(QSize(iconSize, iconSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(colour, tintOpacity));
    painter.drawEllipse(QRectF(0, 0, iconSize, iconSize));
    // A session is looked at only together with a project, so the idle card always has the mark.
    const std::optional<Session> current = project ? m_tracker->currentSession() : std::nullopt;
    QString shows = QStringLiteral("mark");
    if (current) {
        AppCatalog &catalog = m_parts.catalog ? *m_parts.catalog : AppCatalog::shared();
        const QPixmap app = catalog.icon(current->bundleID).pixmap(QSize(appIconSize, appIconSize), ratio);
        const qreal offset = (iconSize - appIconSize) / 2.0;
        // The icon is centred: (40 - 26) / 2 leaves 7 on each side. The source is the pixmap's
        // full size, so an icon that comes in another size is scaled to fit.
        painter.drawPixmap(QRectF(offset, offset, appIconSize, appIconSize), app, QRectF(app.rect()));
        shows = current->bundleID;
    } else {
        const qreal offset = (iconSize - appMarkSize) / 2.0;
        painter.drawImage(QRectF(offset, offset, appMarkSize, appMarkSize), appMarkImage(colour, ratio));
    }
    painter.end();
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("icon"));
    label->setProperty("shows", shows);
    label->setPixmap(picture);
    label->setFixedSize(iconSize, iconSize);
    return label;
}

// Stacks the title, the phase switcher if there is one, and the status. It also sets m_status, so
// it must run after rebuild() has cleared the old pointers.
QWidget *NowCard::makeTitleBlock(const std::optional<Project> &project, QWidget *parent)
{
    auto *block = new QWidget(parent);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *title = plainLabel(project ? project->name : tr("Not counting"), block);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(cardFont(font(), 13, QFont::DemiBold));
    title->setWordWrap(m_compact);
    if (m_compact) {
        // Room for two lines of text: with a line spacing of 16 pixels the title stops at 32, so a
        // long name cannot stretch the menu.
        title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2);
    }
    layout->addWidget(title);
    // All three are needed: a running project, at least one phase in it and a factory for the
    // switcher.
    if (project && !project->phases.isEmpty() && m_parts.phaseSwitcher) {
        QWidget *switcher = m_parts.phaseSwitcher(*project, block);
        switcher->setObjectName(QStringLiteral("phaseSwitcher"));
        layout->addWidget(switcher, 0, Qt::AlignLeft);
    }
    m_status = plainLabel(QString(), block);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setFont(cardFont(font(), 11));
    m_status->setWordWrap(m_compact);
    if (m_compact) {
        m_status->setMaximumHeight(m_status->fontMetrics().lineSpacing() * 2);
    }
    setTextColour(m_status, secondaryTextColour(palette()));
    layout->addWidget(m_status);
    return block;
}

// Sets m_figure and leaves its text to refreshFigure(). The colour is chosen here once, full
// strength while a session counts and dimmed otherwise; currentSessionIDChanged rebuilds the card,
// which keeps it right.
SteadyLabel *NowCard::makeFigure(QWidget *parent)
{
    m_figure = new SteadyLabel(parent);
    m_figure->setObjectName(QStringLiteral("elapsed"));
    QFont figureFont = cardFont(font(), m_compact ? 30 : 26, QFont::DemiBold);
    figureFont.setStyleHint(QFont::SansSerif);
    m_figure->setFont(figureFont);
    const QColor colour = m_tracker->currentSessionID() ? palette().color(QPalette::WindowText)
                                                        : secondaryTextColour(palette());
    setTextColour(m_figure, colour);
    return m_figure;
}

QWidget *NowCard::makeControls(QWidget *parent)
{
    auto *controls = new QWidget(parent);
    controls->setObjectName(QStringLiteral("controls"));
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    if (focusButtonDue()) {
        row->addWidget(makeFocusButton(controls));
    }
    // The symbol and words are fixed when the button is made. A click changes the tracker, and its
    // pausedChanged brings a new body with the other symbol.
    const bool paused = m_tracker->paused();
    auto *pause = glassSymbolButton(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"),
                                    paused ? tr("Resume") : tr("Pause"), controlSize, controls);
    pause->setObjectName(QStringLiteral("pauseButton"));
    pause->setIconSize(QSize(18, 18));
    connect(pause, &QToolButton::clicked, this, &NowCard::togglePause);
    row->addWidget(pause);
    auto *stopButton = glassSymbolButton(QStringLiteral("stop.fill"), tr("Stop this project"), controlSize, controls);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setIconSize(QSize(18, 18));
    connect(stopButton, &QToolButton::clicked, this, &NowCard::stop);
    row->addWidget(stopButton);
    return controls;
}

// One active project can be started with a single click. With two or more the button opens a menu
// to pick from, and with none the same button is shown but disabled.
QWidget *NowCard::makeStartControl(QWidget *parent)
{
    const QList<Project> projects = m_store->activeProjects();
    const ControlSize size = m_compact ? ControlSize::Large : ControlSize::Regular;
    if (projects.size() == 1) {
        auto *button = symbolCapsule(tr("Start"), QStringLiteral("play.fill"), true, size, parent);
        button->setObjectName(QStringLiteral("startButton"));
        const QUuid id = projects.first().id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { start(id); });
        return button;
    }
    auto *button = symbolCapsule(tr("Start…"), QStringLiteral("play.fill"), true, size, parent);
    button->setObjectName(QStringLiteral("startMenuButton"));
    button->setEnabled(!projects.isEmpty());
    auto *menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("startMenu"));
    for (const Project &project : projects) {
        const QUuid id = project.id;
        menu->addAction(menuText(project.name), this, [this, id] { start(id); });
    }
    // The menu opens under the button's lower left corner and belongs to the button, so a rebuild
    // removes both.
    connect(button, &QAbstractButton::clicked, menu, [button, menu] {
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

// Calls the factory without a test, so callers must have asked focusButtonDue() first.
QWidget *NowCard::makeFocusButton(QWidget *parent) const
{
    QWidget *button = m_parts.focusButton(parent);
    button->setObjectName(QStringLiteral("focusButton"));
    return button;
}

// Null unless the focus timer is on and there is a running phase or a break that is over. In the
// latter case, with the phase at none, the focus button can stand on the card along with this
// section.
QWidget *NowCard::makeFocusSection(QWidget *parent) const
{
    const bool present = focusOn() && m_parts.focus
        && (m_parts.focus->phase() != FocusPhase::none || m_parts.focus->breakOver());
    if (!present || !m_parts.focusLine) {
        return nullptr;
    }
    auto *section = new QWidget(parent);
    section->setObjectName(QStringLiteral("focusSection"));
    auto *layout = new QVBoxLayout(section);
    // The wide idle row starts 4 pixels in, and this lines the section up with it; the other forms
    // have no such inset.
    const int inset = (!m_compact && !runningProject()) ? 4 : 0;
    layout->setContentsMargins(inset, 0, inset, 0);
    layout->setSpacing(10);
    auto *divider = new QFrame(section);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    setTextColour(divider, withOpacity(palette().color(QPalette::WindowText), 0.15));
    layout->addWidget(divider);
    layout->addWidget(m_parts.focusLine(section));
    return section;
}

// Safe to call for every form of the card, since each label is checked before it is written.
void NowCard::refreshTexts()
{
    if (m_status) {
        m_status->setText(m_status->property("prefix").toString() + statusLine());
    }
    refreshFigure();
}

// Writes the running time and, on the wide card, the money. With no project running there is
// neither label, so it stops early.
void NowCard::refreshFigure()
{
    const std::optional<Project> project = runningProject();
    if (!project) {
        return;
    }
    // Read once, so the time and the money are worked out for the same moment, even right at
    // midnight.
    const QDateTime at = moment();
    const double seconds = shownSeconds(at);
    if (m_figure) {
        m_figure->setText(formatClockWithSeconds(seconds));
    }
    if (m_money) {
        // The money moves with the counting ticks, as the day's other money does: the
        // overview's Today tile beside this card shows the same figure.
        const double counted = m_tracker->secondsOnDay(project->id, at);
        m_money->setText(tr("%1 today").arg(m_store->money(m_store->amount(project->id, counted))));
    }
}

// The timer first fires a second from now, so the figure is set at once; otherwise the card would
// open with the time it had when it was hidden.
void NowCard::showEvent(QShowEvent *event)
{
    CardBackground::showEvent(event);
    refreshFigure();
    m_timeline.start();
}

// With the timer stopped a hidden card wakes nothing up each second.
void NowCard::hideEvent(QHideEvent *event)
{
    m_timeline.stop();
    CardBackground::hideEvent(event);
}

// Changes the tracker only. The card follows through the signals connected in the constructor,
// which may replace the very button that was clicked.
void NowCard::start(const QUuid &project)
{
    m_tracker->start(project, std::nullopt);
    feedback();
}

// Reads the state at the time of the click and not the one the button was drawn with.
void NowCard::togglePause()
{
    m_tracker->setPaused(!m_tracker->paused());
    feedback();
}

void NowCard::stop()
{
    m_tracker->stop(Tracker::StopMode::user, std::nullopt);
    feedback();
}

// Shared by start, pause and stop, and called after the tracker has taken the change, so the tap
// follows the deed.
void NowCard::feedback()
{
    levelChangeHaptic(m_parts.haptics);
}

} // namespace wl

#include "moc_NowCard.cpp"
