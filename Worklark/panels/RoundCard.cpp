/*
 * Builds the card that asks whether returning to a project starts a new feedback round. The
 * constructor lays out the current project, the question and two row buttons from the ask it is
 * given. Clicks and the Return and Escape keys all end in answer(), which hands the decision to
 * the tracker and then plays the haptic.
 */
#include "RoundCard.h"

#include "look/CardText.h"
#include "RowButton.h"

#include "datastore/Store.h"
#include "pictures/ProjectIcon.h"
#include "look/Symbols.h"
#include "tracking/Tracker.h"

#include <QBoxLayout>
#include <QLabel>

namespace wl {

RoundCard::RoundCard(const PanelContext &context, const RoundAsk &ask, QWidget *parent)
    : CardFrame(24, 440, 18, Qt::AlignLeft, Appear::SlideFromRight, parent)
    , m_context(context)
{
    // The project may no longer be in the store. The card still appears then, with "this project"
    // in place of the name.
    const std::optional<Project> project = context.store->project(ask.projectID);
    auto *now = new QHBoxLayout;
    now->setSpacing(6);
    now->addWidget(symbolLabel(QStringLiteral("checkmark.circle.fill"), secondaryTextColour(palette()), 12, this));
    auto *nowOn = plainLabel(tr("Now on %1").arg(project ? project->name : tr("this project")), TextRole::Callout,
                             this, QFont::Normal, true);
    nowOn->setObjectName(QStringLiteral("nowOn"));
    now->addWidget(nowOn, 1);
    content()->addLayout(now);

    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(new ProjectIcon(context.store, project, 44, this), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    // tr() fills %n from the day count and picks the plural form, and arg() then fills %1. With 21
    // days and number 2 this reads "Back after 21 days. Feedback round 2?"
    auto *title = plainLabel(tr("Back after %n days. Feedback round %1?", nullptr, int(ask.days)).arg(ask.number),
                             TextRole::Title3, this, QFont::DemiBold);
    title->setObjectName(QStringLiteral("title"));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto *explain = plainLabel(
        tr("Got feedback from the client? Start round %1 and Worklark shows what the changes take.").arg(ask.number),
        TextRole::Body, this, QFont::Normal, true);
    explain->setWordWrap(true);
    texts->addWidget(explain);
    row->addLayout(texts, 1);
    content()->addLayout(row);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    auto *start = new RowButton(true, this);
    start->setObjectName(QStringLiteral("startRound"));
    start->addLeadingText(tr("Yes, start round %1").arg(ask.number));
    // The symbol takes its dimmed colour from the button, not from the card, because the filled
    // button has a text colour of its own.
    start->addTrailing(symbolLabel(QStringLiteral("return"), start->textColour(true), 11, start));
    connect(start, &QAbstractButton::clicked, this, [this] { answer(true); });
    buttons->addWidget(start);
    auto *carryOn = new RowButton(false, this);
    carryOn->setObjectName(QStringLiteral("carryOn"));
    carryOn->addLeadingText(tr("No, just carry on"));
    connect(carryOn, &QAbstractButton::clicked, this, [this] { answer(false); });
    buttons->addWidget(carryOn);
    content()->addLayout(buttons);
    m_start = start;
    m_carryOn = carryOn;

    // Return must match the filled button, which shows the return symbol, and Escape must match
    // "No, just carry on".
    setReturnAction([this] { answer(true); });
    setEscapeAction([this] { answer(false); });
}

void RoundCard::answer(bool start)
{
    // The haptic call after the tracker call uses this local copy, so it does not depend on the
    // card still existing once the tracker has changed its state.
    const PanelContext context = m_context;
    if (start) {
        context.tracker->startRound(true);
    } else {
        // Declining clears the pending ask and starts no round.
        context.tracker->setRoundAsk(std::nullopt);
    }
    context.levelChangeHaptic();
}

} // namespace wl

#include "moc_RoundCard.cpp"
