#pragma once

#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

namespace wl {

class Account;
class Popover;
class RecommendPopover;
class Settings;

// The overview's toolbar button with which the user recommends Worklark to a friend.
// It opens a popover with the user's share link and the referral earnings so far,
// and asks the account for fresh totals at every opening.
class RecommendButton : public QToolButton
{
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl &url)>;

    // account may be null: nobody is signed in then.
    RecommendButton(Account *account, Settings *settings, QWidget *parent = nullptr);
    ~RecommendButton() override;

    // Opens web pages and new mails; the desktop's handler unless replaced.
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

    bool isOpen() const { return m_open; }
    bool copied() const { return m_copied; }
    bool moreInfo() const { return m_moreInfo; }
    // The popover's window, and what it holds; none until it first opens. It takes the
    // button's locale when one was set on the button.
    Popover *popoverWindow() const { return m_window.get(); }
    RecommendPopover *popover() const { return m_popover; }

    void togglePopover();
    void copyLink();
    void showMoreInfo();
    void openEarningsPage();
    void shareByEmail();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setOpen(bool open);
    // The popover is made when it first opens: most starts never open it.
    void makePopover();
    void loadEarnings();
    void resetOnClose();
    void showEarnings();
    void showSymbol();

    Account *m_account;
    Settings *m_settings;
    UrlOpener m_openUrl;
    std::unique_ptr<Popover> m_window;
    RecommendPopover *m_popover = nullptr;
    bool m_open = false;
    bool m_copied = false;
    bool m_moreInfo = false;
};

} // namespace wl
