/*
 * Edits one session, or new time, on a working copy in m_values that reaches the store only
 * through save(). The constructor fills that copy, builds the widgets once and then runs
 * refresh(), which pushes the values into them. User actions change m_values first and then
 * refresh the controls that depend on it, so the values lead and the widgets follow. Day, rounding
 * and span arithmetic comes from the functions in SessionEditorRules. save(), deleteSession() and
 * cancel() end by calling m_done when one is set.
 */
#include "SessionEditor.h"

#include "PhasePicker.h"
#include "ProjectChooser.h"
#include "SessionEditorChip.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/CardText.h"
#include "look/Symbols.h"
#include "platform/Clock.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "texts/DurationText.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace wl {

namespace {

// The system's warning orange and destructive red.
const QColor warningColour(255, 149, 0);
const QColor destructiveColour(255, 59, 48);

QLabel *sectionLabel(const QString &text)
{
    return plainLabel(text, TextRole::Subheadline, nullptr, QFont::Medium, true);
}

// The outer layout must stay a QVBoxLayout, because refreshPhaseBlock() casts the phase block's
// layout to that type to add the picker. Adding content to it makes the block the owner of the
// layout and its widgets.
QWidget *section(const QString &title, QLayout *content)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionLabel(title));
    column->addLayout(content);
    return block;
}

QHBoxLayout *chipRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    return row;
}

// The label is not drawn; it reaches the user only as the tooltip and the accessible name. The
// caller connects the field and refreshTimes() fills it.
QTimeEdit *timeField(const QString &label)
{
    auto *field = new QTimeEdit;
    field->setDisplayFormat(hoursAndMinutesFormat(QLocale()));
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setToolTip(label);
    field->setAccessibleName(label);
    field->setFont(cardFont(TextRole::Title3, QFont::DemiBold, field->font()));
    field->setAlignment(Qt::AlignCenter);
    // The text colour at 6 percent opacity gives a faint fill in light and dark palettes alike.
    // HexArgb carries the alpha into the style sheet; the plain colour name would make the fill
    // opaque.
    QColor tint = field->palette().color(QPalette::WindowText);
    tint.setAlphaF(0.06f);
    field->setStyleSheet(QStringLiteral("QTimeEdit { background: %1; border: none; border-radius: 10px;"
                                        " padding: 6px 10px; }")
                             .arg(tint.name(QColor::HexArgb)));
    return field;
}

// Symbols are drawn in one solid colour, so the faint text colour is mixed with the window's.
QColor tertiaryColour(const QPalette &palette)
{
    // Each channel is 30 percent text and 70 percent window. Black text (0) on a white window (1)
    // gives 0 * 0.3 + 1 * 0.7 = 0.7, a light grey.
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    const qreal share = 0.3;
    return QColor::fromRgbF(text.redF() * share + window.redF() * (1 - share),
                            text.greenF() * share + window.greenF() * (1 - share),
                            text.blueF() * share + window.blueF() * (1 - share));
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

// The order of the body matters: build() reads m_values.project for the chooser, and refresh()
// uses the widgets that build() makes. A store change refreshes the phase block alone, so the day
// and times being edited stay as they are.
SessionEditor::SessionEditor(Store *store, Clock *clock, Haptics *haptics, const std::optional<Session> &session,
                             const std::optional<QUuid> &presetProject, std::function<void()> done, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_clock(clock)
    , m_haptics(haptics)
    , m_session(session)
    , m_done(std::move(done))
{
    m_values = editorSetUp(*m_store, m_session, presetProject, now());
    build();
    connect(m_store, &Store::dbChanged, this, &SessionEditor::refreshPhaseBlock);
    refresh();
}

// The popover is not given this editor as its parent, so it has to be closed and deleted here or
// it would outlive the editor. A popover that is already gone has left the QPointer null.
SessionEditor::~SessionEditor()
{
    if (m_dayPopover) {
        m_dayPopover->close();
        delete m_dayPopover;
    }
}

// Without a clock the system time is used. Callers that need a calendar day convert the result to
// local time themselves.
QDateTime SessionEditor::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
}

// Seconds, with fractions; zero or negative when the end is not after the start.
double SessionEditor::length() const
{
    return spanLength(m_values.start, m_values.end);
}

bool SessionEditor::canSave() const
{
    return canSaveSpan(m_values.project, m_values.start, m_values.end);
}

// ---- building ----

void SessionEditor::build()
{
    setFixedWidth(editorWidth);
    // The widgets and layouts made below start without a parent. This layout is installed on the
    // editor, so adding them to it hands them over to the editor.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(18);

    m_title = plainLabel(isAdding() ? tr("Add time") : tr("Edit time"), TextRole::Title3, nullptr, QFont::DemiBold);
    column->addWidget(m_title);

    m_chooser = new ProjectChooser(m_store, m_haptics);
    m_chooser->setSelection(m_values.project);
    connect(m_chooser, &ProjectChooser::picked, this, &SessionEditor::pickProject);
    column->addWidget(m_chooser);

    column->addWidget(buildPhaseBlock());
    column->addWidget(buildDayBlock());
    column->addWidget(buildLengthBlock());
    column->addLayout(buildTimeRow());
    column->addLayout(buildButtonRow());

    // Escape and Return work wherever the focus is inside the editor.
    auto *cancelKey = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &SessionEditor::cancel);
    cancelKey->setContext(Qt::WidgetWithChildrenShortcut);
    // Return and the keypad's Enter are separate keys in Qt, so each needs its own shortcut. They
    // call save() directly and do not depend on the Save button being enabled.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *saveKey = new QShortcut(QKeySequence(key), this, this, &SessionEditor::save);
        saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    }
}

// Makes only the titled, hidden frame. The picker needs a project to be constructed, so
// refreshPhaseBlock() adds it once some project has phases.
QWidget *SessionEditor::buildPhaseBlock()
{
    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    m_phaseBlock = section(tr("Phase"), content);
    m_phaseBlock->setVisible(false);
    return m_phaseBlock;
}

QWidget *SessionEditor::buildDayBlock()
{
    QHBoxLayout *row = chipRow();
    m_today = new SessionEditorChip(tr("Today"));
    m_yesterday = new SessionEditorChip(tr("Yesterday"));
    m_otherDay = new SessionEditorChip(tr("Other day…"), QStringLiteral("calendar"));
    // now() is read at the click, not when the chip is built, so an editor left open past midnight
    // still moves to the right day.
    connect(m_today, &QAbstractButton::clicked, this, [this] {
        moveToDay(now());
    });
    // Local time comes first so that addDays steps back one local calendar day and keeps the clock
    // time. In UTC it would step exactly 24 hours, which can miss the intended local date around a
    // clock change.
    connect(m_yesterday, &QAbstractButton::clicked, this, [this] {
        moveToDay(now().toLocalTime().addDays(-1));
    });
    connect(m_otherDay, &QAbstractButton::clicked, this, &SessionEditor::openDayPicker);
    row->addWidget(m_today);
    row->addWidget(m_yesterday);
    row->addWidget(m_otherDay);
    row->addStretch(1);
    return section(tr("Day"), row);
}

// The chips are appended in the order of quickLengths(), and refreshDays() pairs the two lists by
// index. Skipping or reordering a chip here would mark the wrong length as selected.
QWidget *SessionEditor::buildLengthBlock()
{
    QHBoxLayout *row = chipRow();
    for (const QuickLength &quick : quickLengths()) {
        auto *chip = new SessionEditorChip(quick.label);
        const int seconds = quick.seconds;
        connect(chip, &QAbstractButton::clicked, this, [this, seconds] {
            chooseLength(seconds);
        });
        row->addWidget(chip);
        m_lengthChips.append(chip);
    }
    row->addStretch(1);
    return section(tr("How long"), row);
}

QLayout *SessionEditor::buildTimeRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    m_from = timeField(tr("From"));
    m_to = timeField(tr("To"));
    // timeChanged also fires when code sets the time, which is why refreshTimes() blocks the
    // signals of both fields.
    connect(m_from, &QTimeEdit::timeChanged, this, &SessionEditor::setStartTime);
    connect(m_to, &QTimeEdit::timeChanged, this, &SessionEditor::setEndTime);
    auto *arrow = symbolLabel(QStringLiteral("arrow.right"), tertiaryColour(palette()), 14);
    m_length = plainLabel(QString(), TextRole::Callout, nullptr, QFont::Medium);
    m_length->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_from);
    row->addWidget(arrow);
    row->addWidget(m_to);
    row->addStretch(1);
    row->addWidget(m_length);
    return row;
}

QLayout *SessionEditor::buildButtonRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    // Only an existing session can be deleted. When adding, m_delete stays null and the row starts
    // with the stretch.
    if (!isAdding()) {
        auto *button = new QPushButton(tr("Delete"));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(CapsuleButton::font(ControlSize::Large, button->font()));
        button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent;"
                                             " padding: 8px 0px; }")
                                  .arg(destructiveColour.name()));
        connect(button, &QAbstractButton::clicked, this, &SessionEditor::deleteSession);
        m_delete = button;
        row->addWidget(button);
    }
    row->addStretch(1);
    m_cancel = new CapsuleButton(tr("Cancel"), false);
    m_cancel->setControlSize(ControlSize::Large);
    connect(m_cancel, &QAbstractButton::clicked, this, &SessionEditor::cancel);
    m_save = new CapsuleButton(isAdding() ? tr("Add") : tr("Save"), true);
    m_save->setControlSize(ControlSize::Large);
    connect(m_save, &QAbstractButton::clicked, this, &SessionEditor::save);
    row->addWidget(m_cancel);
    row->addWidget(m_save);
    return row;
}

// ---- showing the values ----

void SessionEditor::refresh()
{
    // The full refresh serves changes of project, day or quick length. Typed times call only the
    // day and time parts, since they cannot affect the phases.
    refreshPhaseBlock();
    refreshDays();
    refreshTimes();
}

// Decides between three states: the picker is shown for the chosen project, hidden with its room
// kept, or hidden with no room. It also runs on each store change, so it must be able to run
// repeatedly without effect.
void SessionEditor::refreshPhaseBlock()
{
    // Stays empty when no project is chosen or the store does not find the id; the block is then
    // hidden.
    std::optional<Project> project;
    if (m_values.project) {
        project = m_store->project(*m_values.project);
    }
    const bool shown = project && !project->phases.isEmpty();
    // While any project has phases, the block keeps its room when it is hidden: choosing a
    // project with phases, or one without, moves nothing below it under the pointer.
    std::optional<Project> phased = shown ? project : std::nullopt;
    // The first project with phases stands in here only so that a picker exists and gives the
    // hidden block its height. Its phases are not shown, because shown is false in this case.
    if (!phased) {
        for (const Project &candidate : m_store->db().projects) {
            if (!candidate.phases.isEmpty()) {
                phased = candidate;
                break;
            }
        }
    }
    if (phased) {
        if (!m_phasePicker) {
            m_phasePicker = new PhasePicker(m_store, *phased);
            connect(m_phasePicker, &PhasePicker::picked, this, &SessionEditor::pickPhase);
            qobject_cast<QVBoxLayout *>(m_phaseBlock->layout())->addWidget(m_phasePicker, 0, Qt::AlignLeft);
        } else if (shown && !(m_phasePicker->project() == *project)) {
            m_phasePicker->setProject(*project);
        }
        // The selection is set after the project, so the phase is applied to the project the
        // picker now holds.
        if (shown && m_phasePicker->selection() != m_values.phase) {
            m_phasePicker->setSelection(m_values.phase);
        }
    }
    // sizePolicy() returns a copy, so the change takes effect only when it is set back. If no
    // project has phases, retaining is turned off and the block takes up no room.
    QSizePolicy policy = m_phaseBlock->sizePolicy();
    policy.setRetainSizeWhenHidden(phased.has_value());
    m_phaseBlock->setSizePolicy(policy);
    m_phaseBlock->setVisible(shown);
}

// The three day chips test the same value, so exactly one is selected. The third shows the actual
// date while it is selected and returns to its prompt otherwise.
void SessionEditor::refreshDays()
{
    const EditorDay day = dayOf(m_values.start, now());
    m_today->setSelected(day == EditorDay::Today);
    m_yesterday->setSelected(day == EditorDay::Yesterday);
    m_otherDay->setSelected(day == EditorDay::Other);
    m_otherDay->setText(day == EditorDay::Other ? shortDayTitle(m_values.start) : tr("Other day…"));
    m_otherDay->updateGeometry();
    const double seconds = length();
    // A span from 12:00 to 13:00 is 3600 seconds and selects "1 h"; one of 45 minutes matches no
    // entry and leaves all the chips plain.
    for (int index = 0; index < m_lengthChips.size(); ++index) {
        m_lengthChips[index]->setSelected(quickLengthMatches(quickLengths()[index].seconds, seconds));
    }
}

void SessionEditor::refreshTimes()
{
    {
        // Without the blockers, setTime would emit timeChanged and run setStartTime() or
        // setEndTime() in the middle of the refresh, which would write m_values again and refresh
        // recursively.
        const QSignalBlocker fromBlocker(m_from);
        const QSignalBlocker toBlocker(m_to);
        m_from->setTime(m_values.start.toLocalTime().time());
        m_to->setTime(m_values.end.toLocalTime().time());
    }
    const double seconds = length();
    m_length->setText(lengthText(seconds));
    // An empty or backwards span turns the text into a warning, so its colour changes at the same
    // limit of zero.
    setTextColour(m_length, seconds > 0 ? secondaryTextColour(palette()) : warningColour);
    m_save->setEnabled(canSave());
}

// ---- the user's actions ----

void SessionEditor::pickProject(const QUuid &projectID)
{
    const std::optional<QUuid> next = projectID;
    // The phase has to be worked out before m_values.project is overwritten, because the rule
    // compares the old project with the new one. Picking the same project again keeps the chosen
    // phase.
    m_values.phase = phaseAfterProjectChange(*m_store, m_values.project, next, m_values.phase);
    m_values.project = next;
    m_chooser->setSelection(next);
    refresh();
}

// No refresh is needed: the picker reported the choice itself, and neither the other controls nor
// canSave() depend on the phase. An empty phaseID means no phase.
void SessionEditor::pickPhase(const std::optional<QUuid> &phaseID)
{
    m_values.phase = phaseID;
}

// Start and end move by the same number of seconds, so the length is kept and an end past midnight
// stays on the day after the start. Moving 09:00 to 10:30 from yesterday to today normally adds
// 86400 to both.
void SessionEditor::moveToDay(const QDateTime &day)
{
    const qint64 shift = dayShiftSeconds(m_values.start, day);
    m_values.start = m_values.start.addSecs(shift);
    m_values.end = m_values.end.addSecs(shift);
    refresh();
}

// The end stays and the start moves. With 10:00 to 10:15, choosing 3600 gives 09:15 to 10:15. With
// an end at 00:30 the start becomes 23:30 on the day before, so the day chips need refreshing too.
void SessionEditor::chooseLength(int seconds)
{
    m_values.start = m_values.end.addSecs(-seconds);
    refresh();
}

void SessionEditor::setStartTime(const QTime &time)
{
    m_values.start = withClockTime(m_values.start, time);
    refreshDays();
    refreshTimes();
}

// The end keeps its own date. If From is 23:00 and To is set to 01:00 with both on one day, the
// length is negative, the warning appears and Save is disabled.
void SessionEditor::setEndTime(const QTime &time)
{
    m_values.end = withClockTime(m_values.end, time);
    refreshDays();
    refreshTimes();
}

void SessionEditor::openDayPicker()
{
    // One popover at a time. The QPointer becomes null once the closed popover has been deleted,
    // and from then on the picker can be opened again.
    if (m_dayPopover) {
        return;
    }
    auto *frame = new QWidget;
    auto *padding = new QVBoxLayout(frame);
    padding->setContentsMargins(12, 12, 12, 12);
    m_calendar = new QCalendarWidget;
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setMaximumDate(now().toLocalTime().date());
    m_calendar->setSelectedDate(m_values.start.toLocalTime().date());
    // clicked reports a mouse click, while activated covers the Return key and a double click. If
    // both arrive for one date, the second call shifts by zero seconds.
    connect(m_calendar, &QCalendarWidget::clicked, this, &SessionEditor::dayPicked);
    connect(m_calendar, &QCalendarWidget::activated, this, &SessionEditor::dayPicked);
    padding->addWidget(m_calendar);
    m_dayPopover = new Popover(frame);
    connect(m_dayPopover, &Popover::closed, m_dayPopover, &QObject::deleteLater);
    m_dayPopover->showAt(m_otherDay, Popover::Edge::Bottom);
}

void SessionEditor::dayPicked(const QDate &date)
{
    // The calendar refuses later days, but a typed date could still get past it.
    if (!date.isValid() || date > now().toLocalTime().date()) {
        return;
    }
    // Only the date of this moment matters, since moveToDay() keeps the clock time of the start.
    moveToDay(date.startOfDay());
    if (m_dayPopover) {
        m_dayPopover->close();
    }
}

void SessionEditor::save()
{
    // The Return shortcut gets here even while the Save button is disabled. The check also
    // guarantees that m_values.project holds a value before it is dereferenced below.
    if (!canSave()) {
        return;
    }
    const std::optional<QUuid> editedID = m_session ? std::optional<QUuid>(m_session->id) : std::nullopt;
    m_store->saveSession(editedID, *m_values.project, m_values.start, m_values.end, m_values.phase,
                         tr("Added by hand"));
    alignmentHaptic(m_haptics);
    // Called last, because it closes whatever shows the editor and may destroy the editor with it.
    if (m_done) {
        m_done();
    }
}

void SessionEditor::deleteSession()
{
    if (!m_session) {
        return;
    }
    m_store->deleteSession(m_session->id);
    if (m_done) {
        m_done();
    }
}

// Nothing has to be undone, since the edits exist only in m_values.
void SessionEditor::cancel()
{
    if (m_done) {
        m_done();
    }
}

// The maker captures plain pointers, so the store, the clock and the haptics must outlive it and
// the editors it makes. The clock may be null.
SessionEditorMaker sessionEditorMaker(Store *store, Clock *clock, Haptics *haptics)
{
    return [store, clock, haptics](const std::optional<Session> &session, const std::optional<QUuid> &presetProject,
                                   std::function<void()> done, QWidget *parent) -> QWidget * {
        return new SessionEditor(store, clock, haptics, session, presetProject, std::move(done), parent);
    };
}

} // namespace wl

#include "moc_SessionEditor.cpp"
