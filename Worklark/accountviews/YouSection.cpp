/*
 * Shows the account's state as one widget tree that is replaced as a whole when the account or the
 * locally set user name changes. The constructor connects those signals to rebuild(), which reads
 * the account and wires the new buttons to account calls, navigation or a prompt. Click handlers
 * leave the shown widgets alone and rely on the signals for the redraw. What has to outlive a
 * rebuild is kept outside the replaced tree: the two prompts are children of the section itself,
 * and the open state of the info text is a member.
 */
#include "YouSection.h"

#include "FormParts.h"

#include "accounts/Account.h"
#include "look/CapsuleButton.h"
#include "look/DiscardLater.h"
#include "look/MoreInfo.h"
#include "look/SecondaryText.h"
#include "mainwindow/Navigator.h"
#include "pictures/Avatar.h"
#include "pictures/TeamBadge.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

// displayName() reads this key and the constructor's settings handler compares against it, so both
// must keep using the same constant.
constexpr auto userNameSetting = "userName";

QLabel *caption(const QString &text, QWidget *parent)
{
    QLabel *label = captionLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Names typed by people, such as those of teams and computers, pass through here. QLabel's default
// would detect rich text in them, so a name containing tags would be rendered instead of shown as
// written.
QLabel *plain(const QString &text, QWidget *parent, const QString &name = {})
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

CapsuleButton *capsule(const QString &text, bool filled, const QString &name, QWidget *parent)
{
    auto *button = new CapsuleButton(text, filled, parent);
    button->setObjectName(name);
    return button;
}

// The layout is added to its parent at once and so has an owner from the start. Widgets put into
// it later get m_content as their parent from the callers, which is what removes them with the old
// content.
QHBoxLayout *row(QVBoxLayout *into)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(12);
    into->addLayout(layout);
    return layout;
}

// A title with a caption under it, two points apart.
QVBoxLayout *titled(QHBoxLayout *into, QWidget *parent, const QString &title, const std::optional<QString> &below,
                    const QString &titleName = {})
{
    auto *stack = new QVBoxLayout;
    stack->setSpacing(2);
    stack->addWidget(plain(title, parent, titleName));
    // A nullopt leaves the caption out altogether, so no empty line or spacing remains under the
    // title.
    if (below) {
        stack->addWidget(caption(*below, parent));
    }
    into->addLayout(stack);
    return stack;
}

} // namespace

YouSection::YouSection(Account *account, Navigator *navigator, Settings *settings, QWidget *parent)
    : QWidget(parent)
    , m_account(account)
    , m_navigator(navigator)
    , m_settings(settings)
    , m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("youSection"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    // The braced list deduces a single element type, so every signal in it must have the same
    // signature. A signal that takes other arguments needs its own connect call.
    for (auto signal : {&Account::infoChanged, &Account::busyChanged, &Account::messageChanged, &Account::hasSessionChanged,
                        &Account::showSignInChanged, &Account::localPhotoChanged, &Account::computersChanged}) {
        connect(m_account, signal, this, &YouSection::rebuild);
    }
    // This covers an account whose info arrives while the section is already visible; showEvent()
    // covers info that was there before. It is connected after rebuild(), and slots run in the
    // order of connection, so the redraw comes first.
    connect(m_account, &Account::infoChanged, this, &YouSection::loadComputersWhenShown);
    connect(m_settings, &Settings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(userNameSetting)) {
            rebuild();
        }
    });
    rebuild();
}

void YouSection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadComputersWhenShown();
}

void YouSection::loadComputersWhenShown()
{
    // An empty list stands for "not loaded yet". Once it holds an entry, neither another show nor
    // another infoChanged asks again, and a hidden section makes no request.
    if (isVisible() && m_account->isSignedIn() && m_account->computers().isEmpty()) {
        m_account->loadComputers();
    }
}

QString YouSection::displayName() const
{
    const std::optional<AccountInfo> &info = m_account->info();
    // The account's name wins over the one set on this computer. The setting is used when signed
    // out and also when the account exists but has no name yet; the result may still be empty,
    // which rebuild() shows as "Add your name".
    if (info && info->hasName()) {
        return info->name.value_or(QString());
    }
    return m_settings->stringValue(QLatin1String(userNameSetting));
}

std::optional<QString> YouSection::avatarPhoto() const
{
    const std::optional<AccountInfo> &info = m_account->info();
    if (info && info->photo) {
        return info->photo;
    }
    // The local photo is held as raw bytes, so it is Base64-encoded to fit the text form this
    // method returns. Base64 is pure ASCII, which makes the Latin-1 conversion lossless.
    if (const std::optional<QByteArray> &local = m_account->localPhoto()) {
        return QString::fromLatin1(local->toBase64());
    }
    return std::nullopt;
}

// The comparison is exact and case-sensitive, and whatever is neither "owner" nor "admin" reads as
// a member. A role this code doesn't know therefore gets the lowest title and not an empty label.
QString YouSection::roleWord(const QString &role)
{
    if (role == QLatin1String("owner")) {
        return tr("Owner");
    }
    if (role == QLatin1String("admin")) {
        return tr("Admin");
    }
    return tr("Member");
}

void YouSection::rebuild()
{
    // An account call made from a button's click may emit one of the connected signals before it
    // returns, which lands here while that button is still handling the click. The old content is
    // therefore handed to discardLater() and not deleted on the spot. On the first call it is
    // still null.
    discardLater(m_content);
    m_content = new QWidget(this);
    auto *rows = new QVBoxLayout(m_content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    m_rows->addWidget(m_content);

    const std::optional<AccountInfo> &info = m_account->info();
    const bool busy = m_account->busy();
    const QString name = displayName();

    // The profile.
    QHBoxLayout *profile = row(rows);
    auto *picture = new QToolButton(m_content);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAutoRaise(true);
    picture->setToolTip(tr("Change your name and photo"));
    auto *pictureLayout = new QHBoxLayout(picture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(new Avatar(avatarPhoto(), name, 40, picture));
    // A tool button's size hint comes from its icon and text, not from a layout placed inside it,
    // so the size is fixed to match the 40-point avatar.
    picture->setFixedSize(40, 40);
    profile->addWidget(picture);
    titled(profile, m_content, name.isEmpty() ? tr("Add your name") : name,
           info ? std::optional(info->email) : std::nullopt, QStringLiteral("displayName"));
    profile->addStretch(1);
    // Edit is filled, and so stands out, only while there is no name to show.
    CapsuleButton *edit = capsule(tr("Edit…"), name.isEmpty(), QStringLiteral("edit"), m_content);
    profile->addWidget(edit);
    // The casts give both buttons one common type, which the braced list needs.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(picture), static_cast<QAbstractButton *>(edit)}) {
        connect(button, &QAbstractButton::clicked, this, [this] { m_account->setShowProfile(true); });
    }
    if (m_account->isSignedIn()) {
        CapsuleButton *signOut = capsule(tr("Sign out"), false, QStringLiteral("signOut"), m_content);
        // Buttons that start an account operation are disabled while another one runs. busyChanged
        // triggers a rebuild, which creates them enabled again.
        signOut->setEnabled(!busy);
        connect(signOut, &QAbstractButton::clicked, this, [this] { m_account->signOut(); });
        profile->addWidget(signOut);
        if (m_account->keyKeptInFile()) {
            QLabel *keyInFile = caption(tr("No keyring answered, so your sign-in is kept in a private file on this computer."), m_content);
            keyInFile->setObjectName(QStringLiteral("keyInFile"));
            rows->addWidget(keyInFile);
        }
        const QList<AccountComputer> &computers = m_account->computers();
        // The heading appears only if some computer other than this one is listed. With just the
        // current computer there is no heading and no row; with the current one and two others
        // there is the heading and two rows.
        if (std::any_of(computers.cbegin(), computers.cend(), [](const AccountComputer &c) { return !c.current; })) {
            rows->addWidget(caption(tr("Other computers signed in to your account"), m_content));
        }
        for (const AccountComputer &computer : computers) {
            if (computer.current) {
                continue;
            }
            QHBoxLayout *computerRow = row(rows);
            computerRow->addWidget(plain(computer.device, m_content), 1);
            CapsuleButton *end = capsule(tr("Sign out"), false, QStringLiteral("signOutComputer:") + computer.id, m_content);
            end->setEnabled(!busy);
            // The id is copied for the handler because the loop's reference points into the
            // account's list, which may have changed by the time of the click.
            const QString id = computer.id;
            connect(end, &QAbstractButton::clicked, this, [this, id] { m_account->signOutComputer(id); });
            computerRow->addWidget(end);
        }
    }

    if (info) {
        auto *news = new QCheckBox(tr("Email me news about Worklark"), m_content);
        news->setObjectName(QStringLiteral("news"));
        // A missing news value shows as unchecked. The handler listens to clicked, which
        // setChecked() doesn't emit, so filling in the box during a rebuild never sends the value
        // back to the account.
        news->setChecked(info->news.value_or(false));
        connect(news, &QCheckBox::clicked, this, [this](bool on) { m_account->setNews(on); });
        rows->addLayout(switchWithCaption(news, caption(tr("New features and offers, now and then."), m_content)));

        for (const AccountTeam &team : info->teams) {
            auto *teamRow = new QPushButton(m_content);
            teamRow->setObjectName(QStringLiteral("team:") + team.id);
            teamRow->setFlat(true);
            teamRow->setToolTip(tr("Open %1").arg(team.name));
            auto *inside = new QHBoxLayout(teamRow);
            inside->setContentsMargins(4, 2, 4, 2);
            auto *badge = new QLabel(teamRow);
            badge->setPixmap(TeamBadge::pixmap(team.name, team.id, 18));
            inside->addWidget(badge);
            inside->addWidget(plain(team.name, teamRow));
            inside->addStretch(1);
            QLabel *role = plain(roleWord(team.role), teamRow, QStringLiteral("role"));
            makeSecondary(role);
            inside->addWidget(role);
            inside->addWidget(caption(QStringLiteral("›"), teamRow));
            // The button has no text of its own and its size hint ignores the inner layout, so the
            // minimum height makes room for the badge and labels.
            teamRow->setMinimumHeight(28);
            const QString id = team.id;
            connect(teamRow, &QPushButton::clicked, this, [this, id] { m_navigator->setSelection(Destination::forTeam(id)); });
            rows->addWidget(teamRow);
        }

        QHBoxLayout *start = row(rows);
        // The longer invitation to begin is shown while the account has no teams; from the first
        // team on it shrinks to "Start another team".
        QLabel *startCaption = caption(info->teams.isEmpty() ? tr("Run a studio? Start a team and invite your people.")
                                                             : tr("Start another team"),
                                       m_content);
        startCaption->setObjectName(QStringLiteral("startCaption"));
        start->addWidget(startCaption, 1);
        CapsuleButton *startButton = capsule(tr("Start a team…"), false, QStringLiteral("startTeam"), m_content);
        startButton->setEnabled(!busy);
        connect(startButton, &QAbstractButton::clicked, this, &YouSection::beginStartTeam);
        start->addWidget(startButton);

        for (const AccountInvite &invite : info->invites) {
            QHBoxLayout *inviteRow = row(rows);
            // An invitation without a sender shows only the "Join" title, with no caption under
            // it.
            titled(inviteRow, m_content, tr("Join %1").arg(invite.team),
                   invite.from ? std::optional(tr("Invited by %1").arg(*invite.from)) : std::nullopt);
            inviteRow->addStretch(1);
            CapsuleButton *join = capsule(tr("Join"), true, QStringLiteral("join:") + invite.token, m_content);
            join->setEnabled(!busy);
            const QString token = invite.token;
            connect(join, &QAbstractButton::clicked, this, [this, token] { m_account->join(token); });
            inviteRow->addWidget(join);
        }
    }

    // This asks for a session, while the sign-out button above asks isSignedIn(). An account that
    // has a session but isn't signed in gets neither button.
    if (!m_account->hasSession()) {
        QHBoxLayout *signIn = row(rows);
        titled(signIn, m_content, tr("Account"), tr("Starting or joining a team needs an account."));
        signIn->addStretch(1);
        CapsuleButton *button = capsule(tr("Sign in"), true, QStringLiteral("signIn"), m_content);
        connect(button, &QAbstractButton::clicked, this, [this] { m_account->setShowSignIn(true); });
        signIn->addWidget(button);
    }

    // While the sign-in sheet is up it shows the message itself.
    if (m_account->message() && !m_account->showSignIn()) {
        QLabel *message = caption(*m_account->message(), m_content);
        message->setObjectName(QStringLiteral("message"));
        rows->addWidget(message);
    }

    auto *footer = new QVBoxLayout;
    footer->setSpacing(6);
    auto *more = new MoreInfo(tr("Teams work through your account. Your projects and hours stay on this computer as "
                                 "always; only what you track on a team's projects goes to that team."),
                              m_content);
    // The remembered state is applied before the signal is connected; later changes by the user
    // are written back to m_moreInfoOpen for the next rebuild.
    more->setExpanded(m_moreInfoOpen);
    connect(more, &MoreInfo::expandedChanged, this, [this](bool open) { m_moreInfoOpen = open; });
    footer->addWidget(more);
    if (m_account->isSignedIn()) {
        auto *remove = new QPushButton(tr("Delete account…"), m_content);
        remove->setObjectName(QStringLiteral("deleteAccount"));
        remove->setFlat(true);
        // Works on a copy of the button's font, so the size scales with the user's own: 10 pt
        // becomes 8.5 pt.
        QFont small = remove->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        remove->setFont(small);
        connect(remove, &QPushButton::clicked, this, &YouSection::confirmDelete);
        footer->addWidget(remove, 0, Qt::AlignLeft);
    }
    rows->addLayout(footer);
}

void YouSection::beginStartTeam()
{
    const std::optional<AccountInfo> &info = m_account->info();
    // A team can be started only under a name. Without one the profile is opened instead, and this
    // click doesn't go on to the naming prompt.
    if (!info || !info->hasName()) {
        m_account->setShowProfile(true);
        return;
    }
    // One prompt at a time: a second click while it is open changes nothing.
    if (m_naming) {
        return;
    }
    m_naming = textPrompt(this, QStringLiteral("startTeamPrompt"), tr("Start a team"), tr("Next you can invite your people."),
                          tr("Start"), tr("Studio name"));
    connect(m_naming, &QInputDialog::textValueSelected, this, &YouSection::startTeam);
    // The prompt deletes itself when it closes, so the pointer is cleared on destruction.
    // Otherwise the check above would see a dangling pointer and block later attempts.
    connect(m_naming, &QObject::destroyed, this, [this] { m_naming = nullptr; });
    m_naming->open();
}

void YouSection::startTeam(const QString &name)
{
    // The callback may run after the navigator is gone; the QPointer then reads as null. It
    // doesn't capture the section, so it doesn't depend on that being alive either. Without a team
    // id the selection stays as it is.
    QPointer<Navigator> navigator(m_navigator);
    m_account->createTeam(name, [navigator](std::optional<QString> teamID) {
        if (teamID && navigator) {
            navigator->setSelection(Destination::forTeam(*teamID));
        }
    });
}

void YouSection::confirmDelete()
{
    if (m_confirmingDelete) {
        return;
    }
    m_confirmingDelete = new QMessageBox(this);
    m_confirmingDelete->setObjectName(QStringLiteral("deleteConfirmation"));
    m_confirmingDelete->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmingDelete->setTextFormat(Qt::PlainText);
    m_confirmingDelete->setText(tr("Delete your Worklark account?"));
    m_confirmingDelete->setInformativeText(tr("Your account goes away on every computer and you leave your teams. "
                                              "Your hours stay in the backups on this computer."));
    QPushButton *remove = m_confirmingDelete->addButton(tr("Delete Account"), QMessageBox::DestructiveRole);
    m_confirmingDelete->addButton(QMessageBox::Cancel);
    // Return must not delete.
    m_confirmingDelete->setDefaultButton(QMessageBox::Cancel);
    m_confirmingDelete->setWindowModality(Qt::WindowModal);
    connect(m_confirmingDelete, &QMessageBox::finished, this, [this, remove] {
        // The result code of finished is of no use for a custom button, so the clicked button is
        // compared instead. Cancel, Escape or closing the window all fail this test and leave the
        // account alone.
        if (m_confirmingDelete && m_confirmingDelete->clickedButton() == remove) {
            m_account->deleteAccount();
        }
        // The box deletes itself after closing; clearing the pointer lets the next confirmDelete()
        // open a new one.
        m_confirmingDelete = nullptr;
    });
    m_confirmingDelete->open();
}

} // namespace wl

#include "moc_YouSection.cpp"
