/*
 * An icon button that opens a popover for sharing a link and seeing referral earnings. The popover
 * is made at the first opening and kept, and setOpen is the single way in and out, whether the
 * button or the window starts it. Opening shows the earnings already known and then asks the
 * account to load them; its signals bring the newer ones to showEarnings.
 */
#include "RecommendButton.h"

#include "RecommendPopover.h"

#include "panels/Popover.h"
#include "look/Symbols.h"
#include "accounts/Account.h"
#include "weblinks/Referral.h"
#include "weblinks/Website.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>

namespace wl {

RecommendButton::RecommendButton(Account *account, Settings *settings, QWidget *parent)
    : QToolButton(parent)
    , m_account(account)
    , m_settings(settings)
    , m_openUrl([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    setText(tr("Recommend Worklark"));
    setToolTip(tr("Recommend Worklark"));
    setAccessibleName(text());
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setCursor(Qt::PointingHandCursor);
    showSymbol();

    connect(this, &QToolButton::clicked, this, &RecommendButton::togglePopover);
    if (m_account) {
        connect(m_account, &Account::referralsChanged, this, &RecommendButton::showEarnings);
        connect(m_account, &Account::infoChanged, this, &RecommendButton::showEarnings);
    }
}

RecommendButton::~RecommendButton()
{
    // The popover's window has no parent; its closing must not call back into this.
    if (m_window) {
        m_window->disconnect(this);
    }
}

void RecommendButton::makePopover()
{
    if (m_window) {
        return;
    }
    m_window = std::make_unique<Popover>();
    m_popover = new RecommendPopover;
    // The popover has no parent to inherit a language from, so a locale set explicitly on this
    // button is passed on by hand.
    if (testAttribute(Qt::WA_SetLocale)) {
        m_popover->setLocale(locale());
    }
    m_window->setContent(m_popover);
    // A click on this button while the popover is open only closes it; replayed to
    // the button, it would open the popover again at once.
    m_window->setAttribute(Qt::WA_NoMouseReplay);
    connect(m_window.get(), &Popover::closed, this, [this] { setOpen(false); });
    connect(m_popover, &RecommendPopover::copyClicked, this, &RecommendButton::copyLink);
    connect(m_popover, &RecommendPopover::emailClicked, this, &RecommendButton::shareByEmail);
    connect(m_popover, &RecommendPopover::moreInfoClicked, this, &RecommendButton::showMoreInfo);
    connect(m_popover, &RecommendPopover::earningsClicked, this, &RecommendButton::openEarningsPage);
}

void RecommendButton::togglePopover()
{
    setOpen(!m_open);
}

void RecommendButton::setOpen(bool open)
{
    // Also ends the round trip on closing: m_open is false before the window is closed, so a
    // closed signal that comes back finds nothing left to do.
    if (m_open == open) {
        return;
    }
    m_open = open;
    if (open) {
        makePopover();
        showEarnings();
        m_window->showAt(this, Popover::Edge::Bottom);
        loadEarnings();
    } else {
        m_window->close();
        resetOnClose();
    }
}

// The button lives on with its popover, so the copied mark and the opened details are cleared for
// the next opening.
void RecommendButton::resetOnClose()
{
    m_copied = false;
    m_moreInfo = false;
    if (m_popover) {
        m_popover->setCopied(false);
        m_popover->setMoreInfo(false);
    }
}

void RecommendButton::loadEarnings()
{
    if (m_account) {
        m_account->loadReferrals();
    }
}

void RecommendButton::copyLink()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Fully encoded, the link is plain ASCII and survives pasting into programs that would cut it
    // at a space or a special letter.
    clipboard->setText(shareLink(*m_settings).toString(QUrl::FullyEncoded));
    m_copied = true;
    if (m_popover) {
        m_popover->setCopied(true);
    }
}

void RecommendButton::shareByEmail()
{
    m_openUrl(recommendMailURL(shareLink(*m_settings)));
}

void RecommendButton::showMoreInfo()
{
    m_moreInfo = true;
    if (m_popover) {
        m_popover->setMoreInfo(true);
    }
}

void RecommendButton::openEarningsPage()
{
    m_openUrl(earningsPageURL(*m_settings));
}

void RecommendButton::showEarnings()
{
    // The account's signals can arrive before the popover was ever opened. Nothing is lost, as
    // setOpen calls this again right after making it.
    if (!m_popover) {
        return;
    }
    if (m_account) {
        m_popover->setEarnings(m_account->referrals(), m_account->isSignedIn());
    } else {
        m_popover->setEarnings(std::nullopt, false);
    }
}

void RecommendButton::showSymbol()
{
    // The colour is drawn into the icon, so it does not follow the palette by itself; changeEvent
    // draws it again when the palette changes.
    setIcon(symbolIcon(QStringLiteral("gift"), palette().color(QPalette::ButtonText)));
}

void RecommendButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        showSymbol();
    }
}

} // namespace wl

#include "moc_RecommendButton.cpp"
