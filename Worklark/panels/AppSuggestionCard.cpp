/*
 * Lays out one suggestion as a card and passes the user's answer to the tracker. The texts and
 * icons are fixed when the card is built. Neither button sends the offer along, so the answer
 * applies to the suggestion the tracker holds at that moment, and the card does not hide itself
 * afterwards.
 */
#include "AppSuggestionCard.h"

#include "look/CardText.h"
#include "CornerCardFrame.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "pictures/ProjectIcon.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wl {

AppSuggestionCard::AppSuggestionCard(Store *store, Tracker *tracker, const AppSuggestion &offer, AppCatalog *catalog,
                                     QWidget *parent)
    : QWidget(parent)
{
    CornerCardFrame *frame = CornerCardFrame::fill(this);

    // The project may no longer be in the store; the texts then use a general phrase, and the
    // badge is given the empty optional.
    const std::optional<Project> project = store->project(offer.projectID);
    const QString projectName = project ? project->name : tr("this project");

    // The application's icon with the project's icon on its lower right corner.
    auto *icons = new QWidget(frame);
    icons->setFixedSize(28 + 4, 28 + 4);
    auto *appIcon = new QLabel(icons);
    const QIcon icon = catalog ? catalog->icon(offer.app.bundleID)
                               : QIcon::fromTheme(QStringLiteral("application-x-executable"));
    appIcon->setPixmap(icon.pixmap(28, 28));
    appIcon->setGeometry(0, 0, 28, 28);
    auto *badge = new ProjectIcon(store, project, 14, icons);
    // The badge starts at 28 - 14 + 4 = 18 and ends at 32, the edge of the container, so it sticks
    // out 4 pixels past the 28-pixel icon.
    badge->setGeometry(28 - 14 + 4, 28 - 14 + 4, 14, 14);

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(icons, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_title = plainLabel(tr("Add %1 to %2?").arg(offer.app.name, projectName), TextRole::Body, frame, QFont::DemiBold);
    m_title->setWordWrap(true);
    // Wrapping stops at two lines, so a long name cannot stretch the card.
    m_title->setMaximumHeight(m_title->fontMetrics().lineSpacing() * 2);
    m_line = plainLabel(tr("You keep switching between %1 and %2. Its time would count on this project too.")
                            .arg(offer.app.name, offer.with),
                        TextRole::Callout, frame, QFont::Normal, true);
    m_line->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_line);
    top->addLayout(texts, 1);
    frame->content()->addLayout(top);

    m_dismiss = new CapsuleButton(tr("Dismiss"), false, frame);
    m_add = new CapsuleButton(tr("Add %1").arg(offer.app.name), true, frame);
    frame->addButtons(m_dismiss, m_add);

    // With the tracker as context, the connection ends when the tracker is destroyed, and the
    // captured pointer is not used after that.
    connect(m_dismiss, &CapsuleButton::clicked, tracker, [tracker] { tracker->declineSuggestion(); });
    connect(m_add, &CapsuleButton::clicked, tracker, [tracker] { tracker->acceptSuggestion(); });
}

} // namespace wl

#include "moc_AppSuggestionCard.cpp"
