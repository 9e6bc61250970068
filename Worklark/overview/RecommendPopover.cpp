/*
 * Builds the widget with which a user passes on a share link and sees the referral earnings,
 * together with the message, mail and menu that go with the link. The constructor stacks a
 * heading, the share buttons, a "More info" link and an earnings block that starts hidden;
 * setCopied, setMoreInfo and setEarnings then switch texts and visibility as the caller tells
 * them. Clicks go out as signals, except that "Share…" first opens its menu. setMoreInfo and
 * setEarnings finish in fitHeight, because what they show or hide changes the height the widget
 * needs.
 */
#include "RecommendPopover.h"

#include "look/CapsuleButton.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "look/SymbolCapsule.h"
#include "look/Symbols.h"
#include "weblinks/EuroCents.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace wl {

namespace {

constexpr int calloutPixelSize = 12;

void useCalloutFont(QWidget *widget)
{
    // Starting from the widget's own font keeps its family and weight; the size alone is replaced.
    QFont font = widget->font();
    font.setPixelSize(calloutPixelSize);
    widget->setFont(font);
}

QLabel *wrappingLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // With the label's automatic format detection a text containing tags would be rendered as
    // markup.
    label->setTextFormat(Qt::PlainText);
    // Wrapping makes the label's height depend on its width, which is why fitHeight asks the
    // layout for a height at a given width.
    label->setWordWrap(true);
    return label;
}

QPushButton *linkButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; color: palette(link);"
                                         " text-align: left; background: transparent; }"));
    useCalloutFont(button);
    // Maximum keeps the button from growing past its text, so the empty space beside the link does
    // not react to clicks.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

} // namespace

// The menu is a child of the button and goes with it. It is also the context of both connections,
// so whatever the callbacks capture has to live as long as the menu. Either action pointer may be
// null when the caller has no use for that action.
QMenu *recommendShareMenu(QWidget *button, std::function<void()> copy, std::function<void()> email,
                          QAction **copyAction, QAction **emailAction)
{
    auto *menu = new QMenu(button);
    QAction *copying = menu->addAction(RecommendPopover::tr("Copy link"));
    QAction *mailing = menu->addAction(RecommendPopover::tr("Email…"));
    QObject::connect(copying, &QAction::triggered, menu, std::move(copy));
    QObject::connect(mailing, &QAction::triggered, menu, std::move(email));
    if (copyAction) {
        *copyAction = copying;
    }
    if (emailAction) {
        *emailAction = mailing;
    }
    return menu;
}

QString recommendMessage()
{
    return QStringLiteral("I track my billable hours with Worklark. It notices which app I'm working in and counts the "
                          "time for the right client, without me starting a timer.")
        + QStringLiteral(" You get 10% off through my link:");
}

// The URL has no recipient, just a body: the message, a line break and the link. The link goes in
// fully encoded, so it holds no spaces at which it could be cut off.
QUrl recommendMailURL(const QUrl &link)
{
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("body"), recommendMessage() + QLatin1Char('\n') + link.toString(QUrl::FullyEncoded));
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setQuery(query);
    return mail;
}

// Zero friends give an empty string, which setEarnings takes as the sign to hide the line. One
// friend gets the singular sentence, two or more the plural one with the count.
QString referralsSoFarText(const Referrals &referrals, const QLocale &locale)
{
    if (referrals.friends < 1) {
        return {};
    }
    const QString amount = formatEuroCents(referrals.earned, locale);
    if (referrals.friends == 1) {
        return RecommendPopover::tr("So far: %1 from 1 friend.").arg(amount);
    }
    // Both values go into one arg call, which fills the places in a single pass and leaves the
    // inserted amount unsearched for further markers.
    return RecommendPopover::tr("So far: %1 from %2 friends.").arg(amount, QString::number(referrals.friends));
}

RecommendPopover::RecommendPopover(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(popoverWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    column->addWidget(makeHeading());
    column->addWidget(makeShareButtons(), 0, Qt::AlignLeft);
    m_moreInfo = linkButton(tr("More info"), this);
    connect(m_moreInfo, &QPushButton::clicked, this, &RecommendPopover::moreInfoClicked);
    column->addWidget(m_moreInfo, 0, Qt::AlignLeft);
    column->addWidget(makeEarnings());
    // This is the state setMoreInfo(false) gives. It has to be set before fitHeight, or the first
    // height would include the block.
    m_earnings->hide();
    showCopySymbol();
    fitHeight();
}

QWidget *RecommendPopover::makeHeading()
{
    auto *heading = new QWidget(this);
    auto *stack = new QVBoxLayout(heading);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    m_title = new QLabel(tr("Recommend Worklark"), heading);
    m_title->setTextFormat(Qt::PlainText);
    QFont headline = m_title->font();
    headline.setWeight(QFont::DemiBold);
    m_title->setFont(headline);
    m_offer = wrappingLabel(tr("Friends get 10% off. You get €2.50 for each one who buys."), heading);
    makeSecondary(m_offer);
    stack->addWidget(m_title);
    stack->addWidget(m_offer);
    return heading;
}

QWidget *RecommendPopover::makeShareButtons()
{
    auto *buttons = new QWidget(this);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    // The share label's text stays the same, so its pointer is not kept; the copy button's label
    // is, for setCopied.
    QLabel *shareText = nullptr;
    m_share = symbolCapsule(tr("Share…"), true, buttons, &m_shareIcon, &shareText);
    // The menu's copy entry and the copy button emit the same signal, so the receiver need not
    // tell them apart.
    m_shareMenu = recommendShareMenu(
        m_share, [this] { Q_EMIT copyClicked(); }, [this] { Q_EMIT emailClicked(); }, &m_shareCopy, &m_shareEmail);
    // The menu opens 2 pixels below the button's lower left corner. popup returns at once, and the
    // choice arrives later through the menu's actions.
    connect(m_share, &QAbstractButton::clicked, this,
        [this] { m_shareMenu->popup(m_share->mapToGlobal(QPoint(0, m_share->height() + 2))); });

    m_copy = symbolCapsule(tr("Copy link"), false, buttons, &m_copyIcon, &m_copyLabel);
    connect(m_copy, &QAbstractButton::clicked, this, &RecommendPopover::copyClicked);

    row->addWidget(m_share, 0, Qt::AlignVCenter);
    row->addWidget(m_copy, 0, Qt::AlignVCenter);
    return buttons;
}

QWidget *RecommendPopover::makeEarnings()
{
    m_earnings = new QWidget(this);
    auto *stack = new QVBoxLayout(m_earnings);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    m_payout = wrappingLabel(tr("Your credit adds up and is paid out by bank transfer once it reaches €25. You ask "
                                "for the payout on your account page."),
        m_earnings);
    m_soFar = wrappingLabel(QString(), m_earnings);
    for (QLabel *label : { m_payout, m_soFar }) {
        useCalloutFont(label);
        makeSecondary(label);
    }
    m_earningsButton = linkButton(tr("See your earnings"), m_earnings);
    connect(m_earningsButton, &QPushButton::clicked, this, &RecommendPopover::earningsClicked);
    stack->addWidget(m_payout);
    stack->addWidget(m_soFar);
    stack->addWidget(m_earningsButton, 0, Qt::AlignLeft);
    // Both stay hidden until setEarnings has something to show in them.
    m_soFar->hide();
    m_earningsButton->hide();
    return m_earnings;
}

void RecommendPopover::setCopied(bool copied)
{
    m_copyLabel->setText(copied ? tr("Copied") : tr("Copy link"));
    // Screen readers get the same words as the label, including the change to "Copied".
    m_copy->setAccessibleName(m_copyLabel->text());
    m_copySymbolName = copied ? QStringLiteral("checkmark") : QStringLiteral("link");
    showCopySymbol();
}

void RecommendPopover::setMoreInfo(bool moreInfo)
{
    // The link and the block it reveals take turns: one of the two is shown at a time.
    m_moreInfo->setVisible(!moreInfo);
    m_earnings->setVisible(moreInfo);
    fitHeight();
}

// A missing total and a total without friends look the same: the line is hidden. The earnings link
// depends on signedIn alone, so it can stand there without a total. It may be called while the
// block is hidden; the children then appear together with it.
void RecommendPopover::setEarnings(const std::optional<Referrals> &referrals, bool signedIn)
{
    const QString soFar = referrals ? referralsSoFarText(*referrals, locale()) : QString();
    m_soFar->setText(soFar);
    m_soFar->setVisible(!soFar.isEmpty());
    m_earningsButton->setVisible(signedIn);
    fitHeight();
}

QString RecommendPopover::copyText() const
{
    return m_copyLabel->text();
}

void RecommendPopover::showCopySymbol()
{
    // The name is still empty when the constructor calls, before any setCopied.
    if (m_copySymbolName.isEmpty()) {
        m_copySymbolName = QStringLiteral("link");
    }
    m_shareIcon->setPixmap(symbolPixmap(QStringLiteral("square.and.arrow.up"), capsuleTextColour(m_share), this));
    m_copyIcon->setPixmap(symbolPixmap(m_copySymbolName, capsuleTextColour(m_copy), this));
    // "Copied" and "Copy link" differ in width, so the capsules are fitted again after each
    // change.
    fitCapsule(m_share);
    fitCapsule(m_copy);
}

void RecommendPopover::fitHeight()
{
    // Pending layout changes from showing or hiding children are applied first, so that the
    // measured height counts them.
    layout()->activate();
    setFixedHeight(layout()->totalHeightForWidth(popoverWidth));
    // Inside its open popover the window follows the content.
    if (!isWindow() && window()->isVisible()) {
        window()->adjustSize();
    }
}

void RecommendPopover::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The symbols are pixmaps drawn in the text colour of the moment, so they have to be drawn
    // again when the palette changes.
    if (event->type() == QEvent::PaletteChange) {
        showCopySymbol();
    }
}

} // namespace wl

#include "moc_RecommendPopover.cpp"
