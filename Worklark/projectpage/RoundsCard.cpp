/*
 * Keeps no copy of the rounds: rebuild reads the project from the store, makes the whole content
 * anew and runs again on each dbChanged. User actions go the other way. The start button opens the
 * dialog, whose answer ends in startRound, and a line's context menu ends in removeRound; both
 * only write to the store and leave the redraw to its signal. Labels and buttons inside the
 * content are replaced at each rebuild, so they are held by QPointer, while the dialog and the
 * menu are children of the card.
 */
#include "RoundsCard.h"

#include "RoundsBar.h"
#include "RoundsLine.h"
#include "RoundsStartDialog.h"
#include "RoundsText.h"
#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/CardText.h"
#include "platform/Clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace wl {

namespace {

constexpr int cardPadding = 16;
constexpr int partSpacing = 12;

} // namespace

RoundsCard::RoundsCard(Store *store, Clock *clock, const QUuid &projectID, QWidget *parent)
    : Card(cardPadding, parent)
    , m_store(store)
    , m_clock(clock)
    , m_projectID(projectID)
{
    connect(m_store, &Store::dbChanged, this, &RoundsCard::rebuild);
    rebuild();
}

void RoundsCard::startRound(const QDateTime &start)
{
    m_store->addFeedbackRound(m_projectID, start);
}

void RoundsCard::removeRound(qsizetype k)
{
    const std::optional<Project> project = m_store->project(m_projectID);
    if (!project) {
        return;
    }
    // The position counts in start order, so it is turned into an identifier first and the update
    // matches on that; a round already gone by then matches nothing and the others stay as they
    // are.
    const std::optional<QUuid> id = roundIDAt(project->rounds, k);
    if (!id) {
        return;
    }
    m_store->updateProject(m_projectID, [&id](Project &changed) {
        changed.rounds.removeIf([&id](const FeedbackRound &round) { return round.id == *id; });
    });
}

QString RoundsCard::durationText(const Store &store, const Project &project, double seconds)
{
    // Pay and hours per day are read from the copy that projectWithClientTerms returns, not from
    // the project passed in.
    const Project terms = store.projectWithClientTerms(project);
    return roundDurationText(terms.pay, terms.hoursPerDay, seconds);
}

bool RoundsCard::confirmingStart() const
{
    // The pointer alone is not enough: a closed dialog is deleted later, from the event loop, and
    // until then it still exists but is hidden.
    return m_dialog && m_dialog->isVisible();
}

void RoundsCard::openStartDialog()
{
    const std::optional<Project> project = m_store->project(m_projectID);
    if (!project || confirmingStart()) {
        return;
    }
    // With two rounds stored this is 3, the same number the start button is given in makeContent.
    const qint64 next = project->rounds.size() + 1;
    auto *dialog = new RoundsStartDialog(
        startRoundTitle(next), startRoundMessage(project->name, next), m_store->roundDays(m_projectID, 6), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The clock is read when the choice is made, so the round starts at that moment and not when
    // the dialog was opened.
    connect(dialog, &RoundsStartDialog::fromNowChosen, this, [this] { startRound(m_clock->now()); });
    connect(dialog, &RoundsStartDialog::dayChosen, this, &RoundsCard::startRound);
    m_dialog = dialog;
    dialog->open();
}

QList<RoundsLine *> RoundsCard::lines() const
{
    if (!content()) {
        return {};
    }
    return content()->findChildren<RoundsLine *>();
}

QString RoundsCard::hintText() const
{
    return m_hint ? m_hint->text() : QString();
}

QString RoundsCard::shareText() const
{
    return m_share ? m_share->text() : QString();
}

void RoundsCard::rebuild()
{
    // Cleared first, so that hintText and shareText give an empty string unless this rebuild makes
    // the label again.
    m_hint.clear();
    m_share.clear();
    const std::optional<Project> project = m_store->project(m_projectID);
    if (!project) {
        // The project is gone (deleted, or undone): nothing to show or to start.
        if (m_dialog) {
            m_dialog->reject();
        }
        setContent(nullptr);
        hide();
        m_hiddenForMissing = true;
        return;
    }
    // Shown again only if the card hid itself for a missing project; a card hidden from outside
    // stays hidden through a rebuild.
    if (m_hiddenForMissing) {
        m_hiddenForMissing = false;
        show();
    }
    setContent(makeContent(*project));
}

QWidget *RoundsCard::makeContent(const Project &project)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(partSpacing);

    auto *header = new QHBoxLayout;
    header->addWidget(plainLabel(tr("Feedback rounds"), TextRole::Title3, nullptr, QFont::DemiBold));
    header->addStretch(1);
    auto *start = new CapsuleButton(startRoundButtonText(project.rounds.size() + 1), false);
    connect(start, &QAbstractButton::clicked, this, &RoundsCard::openStartDialog);
    header->addWidget(start, 0, Qt::AlignVCenter);
    column->addLayout(header);
    m_startButton = start;

    if (project.rounds.isEmpty()) {
        QLabel *hint = plainLabel(tr("Got feedback from the client? Start a round, and Worklark shows how much time "
                                     "each round of changes takes."),
            TextRole::Body, nullptr, QFont::Normal, true);
        hint->setWordWrap(true);
        column->addWidget(hint);
        m_hint = hint;
        return content;
    }
    const QList<RoundTime> times = m_store->timeByRound(project);
    column->addWidget(makeLines(project, times));
    const QString share = feedbackShareText(times);
    if (!share.isEmpty()) {
        QLabel *label = plainLabel(share, TextRole::Callout, nullptr, QFont::Normal, true);
        label->setWordWrap(true);
        column->addWidget(label);
        m_share = label;
    }
    return content;
}

QWidget *RoundsCard::makeLines(const Project &project, const QList<RoundTime> &times)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(partSpacing);
    // One value shared by all the bars keeps them on the same scale, so their lengths can be
    // compared.
    const double longest = longestRoundLine(times);
    for (int position = 0; position < times.size(); ++position) {
        const RoundTime &time = times.at(position);
        const RoundsBar::Kind kind = position == 0 ? RoundsBar::Kind::Edit : RoundsBar::Kind::Round;
        auto *line = new RoundsLine(position, time.name, durationText(*m_store, project, time.seconds),
            new RoundsBar(time.seconds, longest, kind));
        line->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(line, &QWidget::customContextMenuRequested, this,
            [this, line, position](const QPoint &at) { showLineMenu(position, line->mapToGlobal(at)); });
        column->addWidget(line);
    }
    return box;
}

void RoundsCard::showLineMenu(int position, const QPoint &globalPosition)
{
    // The first edit is no round: it has nothing to remove.
    if (position < 1) {
        return;
    }
    if (m_menu) {
        m_menu->close();
    }
    // The menu belongs to the card, not the line: removing the round rebuilds the lines.
    auto *menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this call; it deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Remove this round")), &QAction::triggered, this,
        [this, position] { removeRound(position - 1); });
    m_menu = menu;
    menu->popup(globalPosition);
}

} // namespace wl

#include "moc_RoundsCard.cpp"
