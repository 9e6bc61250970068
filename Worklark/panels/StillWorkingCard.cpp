/*
 * Asks whether the user is still working on a project and sends the answer to the tracker as a
 * number. The ask decides the layout: a check-in offers four answers, otherwise there are two.
 * Every button is made by answerButton(), which wires its code to answer() and files the button
 * under that code. The codes mean the same in both layouts: 0 keeps counting, 1 asks for a
 * reminder, 2 stops and counts the minutes, 3 stops without them.
 */
#include "StillWorkingCard.h"

#include "look/CardText.h"
#include "SittingTable.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "pictures/ProjectIcon.h"
#include "tracking/Tracker.h"

#include <QBoxLayout>
#include <QLabel>

#include <cmath>

namespace wl {

qint64 StillWorkingCard::wholeMinutes(double counted)
{
    // Rounds down but never below one, so the buttons do not offer "0 min": 150 seconds give 2,
    // and 40 seconds give 1.
    return std::max<qint64>(1, qint64(std::floor(counted / 60.0)));
}

StillWorkingCard::StillWorkingCard(const PanelContext &context, const StillWorkingAsk &ask, QWidget *parent)
    : CardFrame(28, 420, 18, Qt::AlignHCenter, Appear::Scale, parent)
    , m_context(context)
{
    const std::optional<Project> project = context.store->project(ask.projectID);
    content()->addWidget(new ProjectIcon(context.store, project, 52, this), 0, Qt::AlignHCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *title = plainLabel(tr("Still working on %1?").arg(project ? project->name : tr("this project")),
                             TextRole::Title2, this, QFont::DemiBold);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    texts->addWidget(title);
    auto *detail = plainLabel(ask.detail, TextRole::Body, this, QFont::Normal, true);
    detail->setObjectName(QStringLiteral("detail"));
    detail->setAlignment(Qt::AlignCenter);
    detail->setWordWrap(true);
    texts->addWidget(detail);
    content()->addLayout(texts);

    // Without lines the table would be a bare header, so it is left out.
    if (!ask.lines.isEmpty()) {
        content()->addWidget(new SittingTable(context.store, ask.lines, this));
    }

    if (ask.checkIn) {
        // Both stop buttons use this text, so counting and skipping name the same amount, for
        // example "Stop, skip the 2 min".
        const QString minutes = tr("%1 min").arg(wholeMinutes(ask.counted));
        auto *stack = new QVBoxLayout;
        stack->setSpacing(8);
        stack->addWidget(answerButton(tr("Yes, keep counting"), true, 0));
        stack->addWidget(answerButton(tr("Remind me in 10 minutes"), false, 1));
        auto *stops = new QHBoxLayout;
        stops->setSpacing(8);
        stops->addWidget(answerButton(tr("Stop, count the %1").arg(minutes), false, 2));
        stops->addWidget(answerButton(tr("Stop, skip the %1").arg(minutes), false, 3));
        stack->addLayout(stops);
        content()->addLayout(stack);
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        // Plain stopping sends 3, the same code as skipping the minutes in a check-in.
        row->addWidget(answerButton(tr("Stop counting"), false, 3));
        row->addWidget(answerButton(tr("Keep counting"), true, 0));
        content()->addLayout(row);
    }
    // Codes 0 and 3 exist in both layouts, so the keys need no case of their own. In a check-in,
    // Escape therefore stops and skips the minutes in question.
    setReturnAction([this] { answer(0); });
    setEscapeAction([this] { answer(3); });
}

CapsuleButton *StillWorkingCard::answerButton(const QString &text, bool filled, int code)
{
    auto *button = new CapsuleButton(text, filled, this);
    button->setControlSize(ControlSize::Large);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QAbstractButton::clicked, this, [this, code] { answer(code); });
    // A code may be used once per card: inserting it again would replace the earlier button in the
    // map, though that button would still be shown and work.
    m_buttons.insert(code, button);
    return button;
}

void StillWorkingCard::answer(int code)
{
    // Copied so that the haptic can still be played if the tracker's reaction to the answer
    // removes this card.
    const PanelContext context = m_context;
    context.tracker->answerStillWorking(code);
    context.levelChangeHaptic();
}

} // namespace wl

#include "moc_StillWorkingCard.cpp"
