/*
 * Records time after the fact in four steps: a kind, a length, a project, then a confirmation.
 * setStep stores the step and rebuild replaces the page with one made for it from the choices and
 * results held in the members; the header stays. Nothing is added to the store until pickProject,
 * which adds a span ending now and notes the sessions that appeared, so that undo can delete
 * exactly those. Back walks one step at a time, except from the first and last steps, where it
 * calls m_done.
 */
#include "QuickAdd.h"

#include "look/CardText.h"
#include "QuickAddText.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/DiscardLater.h"
#include "look/Palette.h"
#include "look/Symbols.h"
#include "platform/Clock.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <QSet>

namespace wl {

const QList<int> QuickAdd::presets = {10, 20, 30, 60};

namespace {

constexpr int projectListWidth = 312;

// Gives the frame a QVBoxLayout, which lengthStep and addedStep rely on when they cast
// page->layout(). The style is bound to the object name, so it does not spread to the widgets
// inside.
QFrame *tile(int padding, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("quickAddTile"));
    frame->setStyleSheet(QStringLiteral("#quickAddTile { background: rgba(128,128,128,0.08); border-radius: 12px; }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(10);
    return frame;
}

} // namespace

QuickAdd::QuickAdd(Store *store, Clock *clock, Haptics *haptics, ListMaker makeList, std::function<void()> done,
                   QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_clock(clock)
    , m_haptics(haptics)
    , m_makeList(std::move(makeList))
    , m_done(std::move(done))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    auto *backButton = new QToolButton(this);
    backButton->setObjectName(QStringLiteral("back"));
    backButton->setIcon(symbolIcon(QStringLiteral("chevron.left"), palette().color(QPalette::WindowText)));
    backButton->setAutoRaise(true);
    connect(backButton, &QToolButton::clicked, this, &QuickAdd::back);
    header->addWidget(backButton);
    header->addWidget(plainLabel(tr("Add time"), TextRole::Body, this, QFont::DemiBold));
    header->addStretch(1);
    // Made before the first rebuild, which writes to it.
    m_headerDetail = plainLabel(QString(), TextRole::Callout, this, QFont::Normal, true);
    header->addWidget(m_headerDetail);
    m_layout->addLayout(header);
    // A step shorter than the one before leaves the panel taller than it needs for a moment:
    // the room goes below the step, never between the header and the step.
    m_layout->addStretch(1);
    rebuild();
}

void QuickAdd::chooseKind(QuickAddKind kind)
{
    m_kind = kind;
    setStep(Step::Length);
}

void QuickAdd::choosePreset(int minutes)
{
    m_minutes = minutes;
    // A preset turns the custom row off, so coming back to the length step shows it closed.
    m_custom = false;
    setStep(Step::Project);
}

void QuickAdd::showCustom()
{
    // Stays on the length step and keeps m_minutes, so the field opens with the last length used.
    m_custom = true;
    rebuild();
}

// Updates the span line and the Next button in place. A rebuild here would replace the spin box
// while the user is typing in it.
void QuickAdd::setMinutes(int minutes)
{
    m_minutes = minutes;
    if (auto *span = findChild<QLabel *>(QStringLiteral("span"))) {
        span->setText(spanLine());
    }
    if (auto *nextButton = findChild<CapsuleButton *>(QStringLiteral("next"))) {
        nextButton->setEnabled(quickAddLengthValid(m_minutes));
    }
}

// Reached from both the Next button and the end of editing, which Qt also reports when the field
// loses focus. The step check lets a second call do nothing once the first has moved on to the
// project.
void QuickAdd::next()
{
    if (m_step == Step::Length && quickAddLengthValid(m_minutes)) {
        setStep(Step::Project);
    }
}

void QuickAdd::pickProject(const QUuid &project)
{
    if (!quickAddLengthValid(m_minutes)) {
        return;
    }
    // The end is the moment of the pick, so the stored span can differ slightly from the one shown
    // in the length step. For 30 minutes the start lies 1800 seconds earlier; qint64 widens the
    // value before the multiplication.
    const QDateTime end = m_clock->now();
    const QDateTime start = end.addSecs(-qint64(m_minutes) * 60);
    // The ids present before the addition. Whatever is in the store afterwards and not in this set
    // is taken as added by addTime, be it no session, one or several.
    QSet<QUuid> before;
    for (const Session &session : m_store->db().sessions) {
        before.insert(session.id);
    }
    // The raw value, not the translation: the symbol is looked up by it later.
    m_store->addTime(project, QString(), rawValue(m_kind), start, end);
    m_added.clear();
    m_addedSeconds = 0;
    for (const Session &session : m_store->db().sessions) {
        if (!before.contains(session.id)) {
            m_added.append(session.id);
            // Summed from the stored sessions rather than taken from m_minutes; addedStep passes
            // both on. A session of 10 minutes gives 600000 ms, or 600 seconds.
            m_addedSeconds += double(session.start.msecsTo(session.end)) / 1000.0;
        }
    }
    m_addedProject = project;
    setStep(Step::Added);
    alignmentHaptic(m_haptics);
}

// Returns to the project step with kind and length kept, so the same time can be given to another
// project. m_added is cleared because its ids no longer stand for stored sessions.
void QuickAdd::undo()
{
    m_store->deleteSessions(QSet<QUuid>(m_added.cbegin(), m_added.cend()));
    m_store->commitPendingEdit();
    m_added.clear();
    setStep(Step::Project);
}

void QuickAdd::back()
{
    switch (m_step) {
    case Step::Kind:
    // The pick has already been handled here, so going back leaves rather than showing the project
    // list again; that is left to undo.
    case Step::Added:
        if (m_done) {
            m_done();
        }
        return;
    case Step::Length:
        setStep(Step::Kind);
        return;
    case Step::Project:
        setStep(Step::Length);
        return;
    }
}

QString QuickAdd::headerDetail() const
{
    switch (m_step) {
    case Step::Length:
        return title(m_kind);
    case Step::Project:
        return title(m_kind) + QStringLiteral(" · ") + quickAddLengthText(m_minutes);
    case Step::Kind:
    case Step::Added:
        break;
    }
    return QString();
}

QString QuickAdd::spanLine() const
{
    return quickAddSpanLine(m_minutes, m_clock->now());
}

void QuickAdd::setStep(Step step)
{
    m_step = step;
    rebuild();
}

void QuickAdd::rebuild()
{
    // Every step's controls lead here, so the old step goes once their click is handled.
    discardLater(m_page);
    switch (m_step) {
    case Step::Kind:
        m_page = kindStep();
        break;
    case Step::Length:
        m_page = lengthStep();
        break;
    case Step::Project:
        m_page = projectStep();
        break;
    case Step::Added:
        m_page = addedStep();
        break;
    }
    // Puts the page just above the stretch, which is the last item. With only the header and the
    // stretch, count() is 2 and the index is 1.
    m_layout->insertWidget(m_layout->count() - 1, m_page);
    m_headerDetail->setText(headerDetail());
    // The back button is made once and outlives the pages, so its tip has to be set for each step.
    if (auto *backButton = findChild<QToolButton *>(QStringLiteral("back"))) {
        const bool leaves = m_step == Step::Kind || m_step == Step::Added;
        backButton->setToolTip(leaves ? tr("Back to the menu") : tr("Back"));
    }
}

QWidget *QuickAdd::kindStep()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    const QList<QuickAddKind> kinds = quickAddKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        const QuickAddKind kind = kinds.at(i);
        auto *button = new CapsuleButton(QString(), false, page);
        button->setObjectName(rawValue(kind));
        button->setAccessibleName(title(kind));
        auto *label = new QHBoxLayout(button);
        const QMarginsF padding = CapsuleButton::padding(button->controlSize());
        label->setContentsMargins(qRound(padding.left()), 0, qRound(padding.right()), 0);
        label->setSpacing(8);
        QLabel *symbol = symbolLabel(symbolName(kind), secondaryTextColour(palette()), 14, button);
        symbol->setFixedWidth(18);
        // The labels lie over the button, so they let the mouse through and the button gets the
        // click.
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->addWidget(symbol);
        QLabel *name = plainLabel(title(kind), TextRole::Body, button);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->addWidget(name, 1);
        button->setMinimumHeight(button->sizeHint().height());
        connect(button, &CapsuleButton::clicked, this, [this, kind] { chooseKind(kind); });
        // Two columns, filled row by row: index 3 goes to row 1, column 1.
        grid->addWidget(button, i / 2, i % 2);
    }
    return page;
}

QWidget *QuickAdd::lengthStep()
{
    QFrame *page = tile(12, this);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    for (const int preset : presets) {
        auto *button = new CapsuleButton(quickAddLengthText(preset), false, page);
        connect(button, &CapsuleButton::clicked, this, [this, preset] { choosePreset(preset); });
        row->addWidget(button);
    }
    auto *customButton = new CapsuleButton(tr("Custom"), m_custom, page);
    connect(customButton, &CapsuleButton::clicked, this, &QuickAdd::showCustom);
    row->addWidget(customButton);
    layout->addLayout(row);

    if (m_custom) {
        auto *custom = new QHBoxLayout;
        custom->setSpacing(10);
        auto *field = new QSpinBox(page);
        field->setObjectName(QStringLiteral("minutes"));
        field->setRange(1, quickAddLongest);
        field->setSingleStep(5);
        field->setValue(m_minutes);
        field->setAlignment(Qt::AlignRight);
        field->setFont(cardFont(TextRole::Title3, QFont::DemiBold));
        field->setFixedWidth(56 + 20 + 20);
        // Connected after setValue, so filling the field does not call setMinutes while the page
        // is still being built.
        connect(field, &QSpinBox::valueChanged, this, &QuickAdd::setMinutes);
        connect(field, &QSpinBox::editingFinished, this, [this] { next(); });
        custom->addWidget(field);
        custom->addWidget(plainLabel(tr("min"), TextRole::Body, page, QFont::Normal, true));
        custom->addStretch(1);
        auto *nextButton = new CapsuleButton(tr("Next"), true, page);
        nextButton->setObjectName(QStringLiteral("next"));
        nextButton->setEnabled(quickAddLengthValid(m_minutes));
        connect(nextButton, &CapsuleButton::clicked, this, &QuickAdd::next);
        custom->addWidget(nextButton);
        layout->addLayout(custom);
    }
    QLabel *span = plainLabel(spanLine(), TextRole::Caption, page, QFont::Normal, true);
    span->setObjectName(QStringLiteral("span"));
    layout->addWidget(span);
    return page;
}

QWidget *QuickAdd::projectStep()
{
    QFrame *page = tile(0, this);
    if (m_makeList) {
        // The callback goes to code outside this class, so it holds a guarded pointer and does
        // nothing once this widget is gone. Without a list maker the tile stays empty.
        QWidget *list = m_makeList([self = QPointer(this)](const QUuid &project) {
            if (self) {
                self->pickProject(project);
            }
        }, projectListWidth, page);
        list->setObjectName(QStringLiteral("projects"));
        page->layout()->addWidget(list);
    }
    return page;
}

QWidget *QuickAdd::addedStep()
{
    QFrame *page = tile(12, this);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    // The project is looked up by id for its current name; if it no longer exists, the name passed
    // on is empty.
    const std::optional<Project> project = m_addedProject ? m_store->project(*m_addedProject) : std::nullopt;
    const QuickAddResult result =
        quickAddResult(title(m_kind), m_addedSeconds, m_minutes, project ? project->name : QString());
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    auto *check = new QLabel(page);
    check->setPixmap(symbolIcon(QStringLiteral("checkmark.circle.fill"), inkColour()).pixmap(22, 22));
    row->addWidget(check);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    QLabel *headline = plainLabel(result.headline, TextRole::Body, page, QFont::DemiBold);
    headline->setObjectName(QStringLiteral("headline"));
    QLabel *detail = plainLabel(result.detail, TextRole::Callout, page, QFont::Normal, true);
    detail->setObjectName(QStringLiteral("detail"));
    // A long project name takes a second line rather than cutting the sentence off.
    detail->setWordWrap(true);
    lines->addWidget(headline);
    lines->addWidget(detail);
    row->addLayout(lines, 1);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    // Undo is offered only if the addition produced at least one session.
    if (!m_added.isEmpty()) {
        auto *undoButton = new CapsuleButton(tr("Undo"), false, page);
        undoButton->setObjectName(QStringLiteral("undo"));
        connect(undoButton, &CapsuleButton::clicked, this, &QuickAdd::undo);
        buttons->addWidget(undoButton);
    }
    buttons->addStretch(1);
    auto *doneButton = new CapsuleButton(tr("Done"), true, page);
    connect(doneButton, &CapsuleButton::clicked, this, [this] {
        if (m_done) {
            m_done();
        }
    });
    buttons->addWidget(doneButton);
    layout->addLayout(buttons);
    return page;
}

} // namespace wl

#include "moc_QuickAdd.cpp"
