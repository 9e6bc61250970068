// The last rows of the settings page: updates, help, the bug report, recommending
// Worklark, and the removal.
#include "SettingsView.h"

#include "SettingsTexts.h"

#include "accounts/Account.h"
#include "look/CapsuleButton.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "look/SymbolCapsule.h"
#include "mainwindow/Navigator.h"
#include "overview/RecommendPopover.h"
#include "program/VersionTexts.h"
#include "weblinks/Referral.h"
#include "weblinks/Website.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace wl {

namespace {

// Plain text keeps anything like markup in a title as it is, and wrapping lets a long translation
// grow downwards instead of widening the page.
QLabel *lineLabel(const QString &text, QWidget *parent, bool caption)
{
    QLabel *label = caption ? captionLabel(text, parent) : new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A row of the help rows: a title with an optional line under it, a flexible
// space, then the buttons added to the returned layout.
QHBoxLayout *helpRow(QBoxLayout *into, const QString &name, const QString &title, const QString &line,
                     QLabel **lineOut = nullptr)
{
    // Made without a parent; adding it to the outer layout below gives it one.
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(lineLabel(title, row, false));
    // The second label is made even for an empty line and only hidden, so a caller that asks for
    // it through lineOut can fill and show it later, as updates() does.
    QLabel *second = lineLabel(line, row, true);
    second->setVisible(!line.isEmpty());
    lines->addWidget(second);
    if (lineOut) {
        *lineOut = second;
    }
    layout->addLayout(lines, 1);
    into->addWidget(row);
    return layout;
}

} // namespace

// The row starts with an empty line and a button without a text; the refresh function below fills
// in both. The click handler doesn't rely on what the button says but asks for the state again.
QWidget *SettingsView::updates()
{
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    QLabel *line = nullptr;
    QHBoxLayout *row = helpRow(rows, QStringLiteral("updatesRow"),
                               tr("Version %1").arg(VersionTexts::appVersionText()), QString(), &line);
    line->setObjectName(QStringLiteral("updatesLine"));
    auto *button = new CapsuleButton(QString(), false, content);
    button->setObjectName(QStringLiteral("updatesButton"));
    row->addWidget(button, 0, Qt::AlignVCenter);
    const SettingsParts::Updates &hooks = m_parts.updates;
    connect(button, &CapsuleButton::clicked, this, [this] {
        const SettingsParts::Updates &updates = m_parts.updates;
        // An update may have turned up or gone since the last refresh, so the click acts on the
        // state of this moment. With an update available but no update hook it does nothing,
        // rather than check again.
        const bool available = updates.available && updates.available();
        if (available && updates.update) {
            updates.update();
        } else if (!available && updates.check) {
            updates.check();
        }
    });
    // hooks is a reference, but the capture copies it, so this function keeps its own set of
    // hooks. The click handler above reads m_parts each time instead.
    onRefresh([hooks, line, button] {
        const std::optional<QString> available = hooks.available ? hooks.available() : std::nullopt;
        const bool upToDate = hooks.upToDate && hooks.upToDate();
        const bool controller = hooks.hasController && hooks.hasController();
        // The palette is taken from the label as it is now, so both branches must set the text
        // colour; otherwise the accent of an earlier update would stay on "Up to date".
        QPalette colours = line->palette();
        if (available) {
            line->setText(tr("Worklark %1 is available").arg(*available));
            colours.setColor(QPalette::WindowText, inkColour(appearanceOf(line->palette())));
        } else {
            line->setText(upToDate ? tr("Up to date") : QString());
            colours.setColor(QPalette::WindowText, secondaryTextColour(line->palette()));
        }
        line->setPalette(colours);
        // An available update shows the line and a filled Update button. When up to date the line
        // shows too, but the button, now a check, is there only with a controller. With neither
        // state known the line is hidden.
        line->setVisible(available || upToDate);
        button->setText(available ? tr("Update") : tr("Check for Updates…"));
        button->setFilled(bool(available));
        button->setVisible(available || controller);
    });
    return content;
}

QWidget *SettingsView::helpAndFeedback()
{
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    Settings *settings = m_parts.services.settings;
    // The click handlers below take copies of this function, since the local one is gone once the
    // method returns.
    auto open = [this](const QUrl &url) {
        if (m_parts.openUrl) {
            m_parts.openUrl(url);
        }
    };

    QHBoxLayout *help = helpRow(rows, QStringLiteral("helpRow"), tr("Get help"),
                                tr("Answered by the person who makes Worklark."));
    auto *helpPage = new CapsuleButton(tr("Help page"), false, content);
    helpPage->setObjectName(QStringLiteral("helpPage"));
    connect(helpPage, &CapsuleButton::clicked, this, [settings, open] {
        // The page's address is made from the settings, so without them the click does nothing.
        if (settings) {
            open(websitePage(*settings, QStringLiteral("support")));
        }
    });
    help->addWidget(helpPage, 0, Qt::AlignVCenter);
    CapsuleButton *mail = symbolCapsule(tr("Email support"), QStringLiteral("envelope"), false, content);
    mail->setObjectName(QStringLiteral("emailSupport"));
    connect(mail, &CapsuleButton::clicked, this, [this] {
        if (m_parts.openSupportMail) {
            m_parts.openSupportMail(tr("Help with Worklark"));
        }
    });
    help->addWidget(mail, 0, Qt::AlignVCenter);

    QHBoxLayout *report = helpRow(rows, QStringLiteral("reportBugRow"), tr("Report a bug"), QString());
    CapsuleButton *reportButton = symbolCapsule(tr("Report…"), QStringLiteral("ladybug"), false, content);
    reportButton->setObjectName(QStringLiteral("reportBug"));
    connect(reportButton, &CapsuleButton::clicked, this, [this] {
        // The navigator is looked up at the click, so it needn't be there when the page is made.
        if (Navigator *navigator = m_parts.services.navigator) {
            navigator->setShowBugReport(true);
        }
    });
    report->addWidget(reportButton, 0, Qt::AlignVCenter);

    // Recommending Worklark: the offer or what it earned, the earnings page and the link to share.
    QLabel *offer = nullptr;
    QHBoxLayout *recommend = helpRow(rows, QStringLiteral("recommendRow"), tr("Recommend Worklark"),
                                     tr("Friends get 10% off, you get €2.50 for each one who buys."), &offer);
    offer->setObjectName(QStringLiteral("recommendLine"));
    Account *account = m_parts.services.account;
    auto *earnings = new CapsuleButton(tr("Earnings"), false, content);
    earnings->setObjectName(QStringLiteral("earnings"));
    connect(earnings, &CapsuleButton::clicked, this, [settings, open] {
        if (settings) {
            open(earningsPageURL(*settings));
        }
    });
    recommend->addWidget(earnings, 0, Qt::AlignVCenter);
    CapsuleButton *share = symbolCapsule(tr("Share…"), QStringLiteral("square.and.arrow.up"), false, content);
    share->setObjectName(QStringLiteral("share"));
    // The menu gets two actions, copying the link and mailing it. Both make the link from the
    // settings when they are chosen, so it is the current one.
    QMenu *menu = recommendShareMenu(
        share,
        [settings] {
            if (settings) {
                // Fully encoded, the link survives being pasted into other programs: a space in it
                // would be copied as %20.
                QGuiApplication::clipboard()->setText(shareLink(*settings).toString(QUrl::FullyEncoded));
            }
        },
        [settings, open] {
            if (settings) {
                open(recommendMailURL(shareLink(*settings)));
            }
        });
    // Opens the menu 2 pixels below the button's lower left corner; for a button 28 high that is
    // the point (0, 30) in the button's own coordinates.
    connect(share, &CapsuleButton::clicked, menu,
            [share, menu] { menu->popup(share->mapToGlobal(QPoint(0, share->height() + 2))); });
    recommend->addWidget(share, 0, Qt::AlignVCenter);
    // Kept before a refresh can overwrite the label, so the offer can come back when there are no
    // referrals to show, for instance after signing out.
    const QString offerText = offer->text();
    onRefresh([account, offer, earnings, offerText] {
        // Without an account, without totals or with zero friends the offer stays. From the first
        // friend on, the line tells what was earned instead.
        const std::optional<Referrals> referrals = account ? account->referrals() : std::nullopt;
        offer->setText(referrals && referrals->friends >= 1
                           ? SettingsTexts::referralEarnings(referrals->earned, referrals->friends, referrals->paid)
                           : offerText);
        earnings->setVisible(account && account->isSignedIn());
    });
    if (account) {
        // Connected before the totals are asked for below, so even an answer that comes at once is
        // seen.
        connect(account, &Account::referralsChanged, this, &SettingsView::refresh);
        connect(account, &Account::infoChanged, this, &SettingsView::refresh);
        // The totals are fetched again each time the page is made; a failure changes nothing.
        account->loadReferrals();
    }
    return content;
}

QWidget *SettingsView::removal()
{
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *row = helpRow(rows, QStringLiteral("removeRow"), tr("Remove Worklark"),
                               tr("Everything it put on this computer, your hours too."));
    auto *remove = new CapsuleButton(tr("Remove Worklark…"), false, content);
    remove->setObjectName(QStringLiteral("removeWorklark"));
    // The removal comes with its own work; until its sheet is there the button waits.
    remove->setEnabled(bool(m_parts.removeSheet));
    // Nothing is removed here; the click only passes on that the removal was asked for. The button
    // above is enabled by a check made once, while the row is built.
    connect(remove, &CapsuleButton::clicked, this, [this] { setRemoving(true); });
    row->addWidget(remove, 0, Qt::AlignVCenter);
    return content;
}

} // namespace wl
