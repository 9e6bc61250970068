#pragma once

#include "accounts/Account.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace wl {

class CapsuleButton;

// The plain message that goes with a shared link; it reads the same in every language.
QString recommendMessage();
// A new mail with the message and the link as its body, for desktops without a share sheet.
QUrl recommendMailURL(const QUrl &link);
// "So far: €5 from 2 friends."; empty while no friend has been counted.
// The share menu of a recommend button: copy the link, or mail it with the message.
QMenu *recommendShareMenu(QWidget *button, std::function<void()> copy, std::function<void()> email,
                          QAction **copyAction = nullptr, QAction **emailAction = nullptr);
QString referralsSoFarText(const Referrals &referrals, const QLocale &locale = QLocale());

// What the recommend button's popover holds: the offer, the ways to pass the link on,
// and what the user earned so far. It only shows what it is told; its buttons report
// through signals.
class RecommendPopover : public QWidget
{
    Q_OBJECT
public:
    static constexpr int popoverWidth = 300;
    static constexpr int padding = 16;
    static constexpr int spacing = 12;

    explicit RecommendPopover(QWidget *parent = nullptr);

    void setCopied(bool copied);
    void setMoreInfo(bool moreInfo);
    void setEarnings(const std::optional<Referrals> &referrals, bool signedIn);

    QLabel *title() const { return m_title; }
    QLabel *offer() const { return m_offer; }
    CapsuleButton *shareButton() const { return m_share; }
    QMenu *shareMenu() const { return m_shareMenu; }
    QAction *shareCopyAction() const { return m_shareCopy; }
    QAction *shareEmailAction() const { return m_shareEmail; }
    CapsuleButton *copyButton() const { return m_copy; }
    QString copyText() const;
    QString copySymbol() const { return m_copySymbolName; }
    QPushButton *moreInfoButton() const { return m_moreInfo; }
    QWidget *earningsBlock() const { return m_earnings; }
    QLabel *payoutText() const { return m_payout; }
    QLabel *soFarText() const { return m_soFar; }
    QPushButton *earningsButton() const { return m_earningsButton; }

Q_SIGNALS:
    void copyClicked();
    void emailClicked();
    void moreInfoClicked();
    void earningsClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *makeHeading();
    QWidget *makeShareButtons();
    QWidget *makeEarnings();
    void showCopySymbol();
    void fitHeight();

    QLabel *m_title = nullptr;
    QLabel *m_offer = nullptr;
    CapsuleButton *m_share = nullptr;
    QLabel *m_shareIcon = nullptr;
    QMenu *m_shareMenu = nullptr;
    QAction *m_shareCopy = nullptr;
    QAction *m_shareEmail = nullptr;
    CapsuleButton *m_copy = nullptr;
    QLabel *m_copyIcon = nullptr;
    QLabel *m_copyLabel = nullptr;
    QString m_copySymbolName;
    QPushButton *m_moreInfo = nullptr;
    QWidget *m_earnings = nullptr;
    QLabel *m_payout = nullptr;
    QLabel *m_soFar = nullptr;
    QPushButton *m_earningsButton = nullptr;
};

} // namespace wl
