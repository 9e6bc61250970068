/*
 * Builds the three nudge cards on a shared frame: a header with symbol and texts, optional content
 * below it, and a pair of buttons. Each card reads its data once, in the constructor, and doesn't
 * update its texts afterwards. The buttons write to Wellbeing or ReviewAsk rather than closing the
 * card themselves, so taking a card off the screen is left to whoever follows those models.
 */
#include "NudgeCards.h"

#include "look/CardText.h"
#include "CornerCardFrame.h"

#include "look/CapsuleButton.h"
#include "look/MenuSymbols.h"
#include "look/Palette.h"
#include "platform/Clock.h"
#include "summaries/ReviewAsk.h"
#include "texts/DurationText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// The texts beside a card's symbol line up this far from the card's leading edge.
constexpr int textIndent = 34;

// The first row of a nudge card: its symbol in a 24 pt square, then the title over the line.
void addHeader(CornerCardFrame *frame, const QString &symbol, const QColor &colour, int symbolSize, QLabel *title,
               QLabel *line)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    auto *mark = new QLabel(frame);
    // The fixed 24 and the row spacing of 10 add up to textIndent, 34. Change them together, or
    // the details and the last row no longer line up with the title.
    mark->setFixedSize(24, 24);
    mark->setAlignment(Qt::AlignCenter);
    // Drawn for the label's pixel ratio, so that the symbol stays sharp on a dense screen.
    mark->setPixmap(menuSymbolPixmap(symbol, colour, symbolSize, mark->devicePixelRatioF()));
    row->addWidget(mark, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    title->setWordWrap(true);
    // Caps the title at two lines; the line below it wraps without a limit.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2);
    line->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(line);
    // The texts take all the width the symbol leaves, which gives the wrapping labels their room.
    row->addLayout(texts, 1);
    frame->content()->addLayout(row);
}

QLabel *headline(const QString &text, QWidget *parent)
{
    return plainLabel(text, TextRole::Body, parent, QFont::DemiBold);
}

QLabel *secondaryLine(const QString &text, QWidget *parent, TextRole role = TextRole::Callout)
{
    return plainLabel(text, role, parent, QFont::Normal, true);
}

} // namespace

BreakCard::BreakCard(const Wellbeing::BreakNudge &nudge, Wellbeing *wellbeing, QWidget *parent)
    : QWidget(parent)
{
    CornerCardFrame *frame = CornerCardFrame::fill(this);
    m_line = headline(nudge.line, frame);
    m_stretch = secondaryLine(breakStretchText(nudge), frame);
    addHeader(frame, QStringLiteral("cup.and.saucer.fill"), systemGreen(), 17, m_line, m_stretch);

    m_later = new CapsuleButton(tr("Later"), false, frame);
    m_takingOne = new CapsuleButton(tr("Taking one"), true, frame);
    frame->addButtons(m_later, m_takingOne);
    // Both buttons call the model directly; the card holds no answer of its own.
    connect(m_later, &CapsuleButton::clicked, wellbeing, &Wellbeing::remindLater);
    connect(m_takingOne, &CapsuleButton::clicked, wellbeing, &Wellbeing::takeBreak);
}

RecapCard::RecapCard(const Wellbeing::Recap &recap, Wellbeing *wellbeing, Clock *clock, QWidget *parent)
    : QWidget(parent)
{
    CornerCardFrame *frame = CornerCardFrame::fill(this);
    // The clock is read only here, so the title is worded for the moment the card is built.
    m_title = headline(recapTitle(recap, clock->now()), frame);
    m_subtitle = secondaryLine(recapSubtitle(recap), frame);
    addHeader(frame, QStringLiteral("sun.max.fill"), systemOrange(), 18, m_title, m_subtitle);

    // The folded state lives in Wellbeing, not in the card, so a card built anew keeps it. This
    // instance doesn't fold or unfold later: its details and its button's label both come from
    // this one reading.
    const bool expanded = wellbeing->recapExpanded();
    if (expanded) {
        m_details = new QWidget(frame);
        m_details->setObjectName(QStringLiteral("details"));
        auto *details = new QVBoxLayout(m_details);
        details->setContentsMargins(textIndent, 0, 0, 0);
        details->setSpacing(6);
        const QString span = recapSpan(recap);
        // An empty span gets no label, which would otherwise leave a blank row and its spacing
        // above the apps.
        if (!span.isEmpty()) {
            details->addWidget(plainLabel(span, TextRole::Caption, m_details));
        }
        for (const Wellbeing::Recap::App &app : recap.apps) {
            auto *row = new QHBoxLayout;
            QLabel *name = plainLabel(app.name, TextRole::Caption, m_details);
            name->setObjectName(QStringLiteral("appName"));
            QLabel *time = secondaryLine(formatShortDuration(app.seconds), m_details, TextRole::Caption);
            // The name takes the spare width, which pushes the time to the trailing edge.
            row->addWidget(name, 1);
            row->addWidget(time);
            details->addLayout(row);
        }
        QLabel *note = secondaryLine(
            tr("Only time you're using your computer counts. Closing the lid or stepping away stops it."), m_details,
            TextRole::Caption);
        note->setWordWrap(true);
        details->addWidget(note);
        frame->content()->addWidget(m_details);
    }

    m_more = borderlessButton(expanded ? tr("Less") : tr("More info"), frame);
    m_gotIt = new CapsuleButton(tr("Got it"), true, frame);
    frame->addButtons(m_more, m_gotIt);
    // Reads the flag at the click instead of using the value from construction, so it flips
    // whatever state holds by then.
    connect(m_more, &QPushButton::clicked, wellbeing, [wellbeing] { wellbeing->setRecapExpanded(!wellbeing->recapExpanded()); });
    connect(m_gotIt, &CapsuleButton::clicked, wellbeing, &Wellbeing::dismissRecap);
}

ReviewCard::ReviewCard(ReviewAsk *ask, Actions actions, QWidget *parent)
    : QWidget(parent)
{
    CornerCardFrame *frame = CornerCardFrame::fill(this);
    addHeader(frame, QStringLiteral("star.fill"), systemGreen(), 17, headline(tr("Enjoying Worklark?"), frame),
              secondaryLine(tr("A short review on Trustpilot helps other creatives find it."), frame));

    m_notNow = borderlessButton(tr("Not now"), frame);
    m_review = new CapsuleButton(tr("Leave a review"), true, frame);
    frame->addButtons(m_notNow, m_review);

    auto *last = new QHBoxLayout;
    last->setContentsMargins(textIndent, 0, 0, 0);
    m_tellUs = borderlessButton(tr("Something not right? Tell us"), frame, TextRole::Caption);
    makeSecondary(m_tellUs);
    last->addWidget(m_tellUs);
    last->addStretch(1);
    frame->content()->addLayout(last);

    // All three buttons end here, in the same state as the card's time-out. It captures the model
    // and not the card, so it doesn't depend on the card's members.
    const auto hide = [ask] { ask->setShowing(false); };
    connect(m_notNow, &QPushButton::clicked, ask, hide);
    // The action is copied into the connection, so it outlives the constructor's parameter. It
    // runs before the card is hidden; with no action set, the click only hides the card.
    connect(m_review, &CapsuleButton::clicked, ask, [hide, open = actions.openReviewPage] {
        if (open) {
            open();
        }
        hide();
    });
    // Works like the review button: writing to us also withdraws the request.
    connect(m_tellUs, &QPushButton::clicked, ask, [hide, write = actions.writeToUs] {
        if (write) {
            write();
        }
        hide();
    });
}

} // namespace wl

#include "moc_NudgeCards.cpp"
