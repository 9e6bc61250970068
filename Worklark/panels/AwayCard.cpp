/*
 * Asks about one absence and hands the answer to the tracker: "No" clears the tracker's away
 * return, "Yes" has it count the time. The absence is not sent with the click, so the tracker
 * works from the one it holds. The two text functions are static and need no card.
 */
#include "AwayCard.h"

#include "AskCardText.h"
#include "look/CardText.h"
#include "CornerCardFrame.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "pictures/ProjectIcon.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace wl {

AwayCard::AwayCard(Store *store, Tracker *tracker, const AwayReturn &away, QWidget *parent)
    : QWidget(parent)
{
    CornerCardFrame *frame = CornerCardFrame::fill(this);

    const std::optional<Project> project = store->project(away.projectID);
    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new ProjectIcon(store, project, 22, frame), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_title = plainLabel(title(away), TextRole::Body, frame, QFont::DemiBold);
    // A project missing from the store is passed on as no name, and line() then picks the general
    // phrase.
    m_line = plainLabel(line(away, project ? std::optional<QString>(project->name) : std::nullopt), TextRole::Callout,
                        frame, QFont::Normal, true);
    m_line->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_line);
    top->addLayout(texts, 1);
    frame->content()->addLayout(top);

    m_no = new CapsuleButton(tr("No"), false, frame);
    m_yes = new CapsuleButton(tr("Yes, count it"), true, frame);
    frame->addButtons(m_no, m_yes);

    connect(m_no, &CapsuleButton::clicked, tracker, [tracker] { tracker->setAwayReturn(std::nullopt); });
    connect(m_yes, &CapsuleButton::clicked, tracker, [tracker] { tracker->countAway(); });
}

QString AwayCard::title(const AwayReturn &away)
{
    // An absence from 9:00 to 10:05 is 3900 seconds, which the formatter turns into hours and
    // minutes.
    return tr("You were away %1").arg(formatShortDuration(double(away.from.secsTo(away.to))));
}

QString AwayCard::line(const AwayReturn &away, const std::optional<QString> &projectName)
{
    // All three values go into one arg() call, so a "%1" inside a project name is shown as it
    // stands and not filled in.
    return tr("%1 – %2, during %3. Count this time?")
        .arg(cardTimeOfDay(away.from), cardTimeOfDay(away.to), projectName.value_or(tr("this project")));
}

} // namespace wl

#include "moc_AwayCard.cpp"
