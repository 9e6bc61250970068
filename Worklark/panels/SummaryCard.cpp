/*
 * Builds the card that closes a sitting: app icon, greeting, a sentence on what was worked on, the
 * table of times and, when the summary asks for it, a question about the project's phase. The
 * constructor fills everything from the summary passed in. The button, Return and Escape all lead
 * to close(), which clears the summary in the tracker instead of touching the widget.
 */
#include "SummaryCard.h"

#include "look/CardText.h"
#include "platform/Greeting.h"
#include "PhaseQuestion.h"
#include "SittingTable.h"

#include "datastore/Store.h"
#include "look/AppMark.h"
#include "look/CapsuleButton.h"
#include "tracking/Tracker.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

namespace wl {

SummaryCard::SummaryCard(const PanelContext &context, const RunSummary &summary, QWidget *parent)
    : CardFrame(28, 420, 18, Qt::AlignHCenter, Appear::Scale, parent)
    , m_context(context)
{
    auto *icon = new QLabel(this);
    const QIcon appIcon = QApplication::windowIcon();
    // If the application has no window icon, the mark is drawn in the text colour and scaled
    // smoothly to the same 60 by 60 size.
    icon->setPixmap(appIcon.isNull() ? QPixmap::fromImage(appMarkImage(palette().color(QPalette::WindowText), 2.0))
                                           .scaled(60, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     : appIcon.pixmap(60, 60));
    icon->setFixedSize(60, 60);
    // Together with the fixed size this keeps the icon at 60 by 60 even when the pixmap holds more
    // or fewer pixels, as on high-density screens.
    icon->setScaledContents(true);
    content()->addWidget(icon, 0, Qt::AlignHCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *greeting = plainLabel(greetingWithFirstName(tr("Nice work"), context.settings), TextRole::Title2, this,
                                QFont::DemiBold);
    greeting->setObjectName(QStringLiteral("greeting"));
    greeting->setAlignment(Qt::AlignCenter);
    texts->addWidget(greeting);
    auto *said = plainLabel(sentence(*context.store, summary), TextRole::Body, this, QFont::Normal, true);
    said->setObjectName(QStringLiteral("sentence"));
    said->setAlignment(Qt::AlignCenter);
    said->setWordWrap(true);
    texts->addWidget(said);
    content()->addLayout(texts);

    auto *table = new SittingTable(context.store, summary.lines, this);
    content()->addWidget(table);

    // The question needs both an ask and a project that is still in the store. If either is
    // absent, the card goes straight from the table to the button.
    if (summary.phaseAsk) {
        if (const auto project = context.store->project(summary.phaseAsk->projectID)) {
            m_phaseQuestion = new PhaseQuestion(context, *summary.phaseAsk, *project, this);
            content()->addWidget(m_phaseQuestion);
        }
    }

    m_close = new CapsuleButton(tr("Close"), true, this);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setControlSize(ControlSize::Large);
    m_close->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_close, &QAbstractButton::clicked, this, &SummaryCard::close);
    content()->addWidget(m_close);
    // Return and Escape both close; closing plays no haptic.
    setReturnAction([this] { close(); });
    setEscapeAction([this] { close(); });
}

QString SummaryCard::sentence(const Store &store, const RunSummary &summary)
{
    // Exactly one line names its project, or "your project" if the store no longer has it. Other
    // counts use the plural text, so three lines give "You worked on 3 projects this sitting." The
    // size check also guards first(), which must not be called on an empty list.
    if (summary.lines.size() == 1) {
        const auto project = store.project(summary.lines.first().projectID);
        return tr("You stopped working on %1.").arg(project ? project->name : tr("your project"));
    }
    return tr("You worked on %n projects this sitting.", nullptr, int(summary.lines.size()));
}

// Hides QWidget::close(), so calls within this class, including the button's connection, reach
// this method. It reads nothing from the card after the tracker call and so needs no copy of the
// context.
void SummaryCard::close()
{
    m_context.tracker->setSummary(std::nullopt);
}

} // namespace wl

#include "moc_SummaryCard.cpp"
