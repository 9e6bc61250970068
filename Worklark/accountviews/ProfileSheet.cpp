/*
 * Runs the dialog in which the user edits a name and a photo, and saves them to this computer and,
 * when signed in, to the account. Save moves through save(), saveName(), savePhoto() and
 * finishSave(); where a step needs a request, its callback starts the next one. m_saving stays set
 * along the whole chain, so a second Save cannot start another. The widgets follow the account's
 * signals: refresh() updates texts and states, rebuildAccountRows() replaces the email and team
 * rows. m_account and m_settings may both be null, and each use of them is guarded.
 */
#include "ProfileSheet.h"

#include "YouSection.h"

#include "accounts/Account.h"
#include "look/DiscardLater.h"
#include "look/Palette.h"
#include "look/PlainLabel.h"
#include "look/SecondaryText.h"
#include "pictures/TeamBadge.h"
#include "platform/Settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wl {

namespace {

constexpr auto userNameKey = "userName";

QLabel *namedLabel(const QString &text, QWidget *parent, const QString &name = {})
{
    auto *label = plainLabel(text, parent);
    if (!name.isEmpty()) {
        label->setObjectName(name);
    }
    return label;
}

// Expects a font sized in points, since pointSizeF() is -1 for one sized in pixels. The weight is
// set on each call, so a bold font comes back normal unless a weight is passed. A 10 point font
// with factor 1.45 becomes 14.5 points.
QFont scaled(QFont font, double factor, QFont::Weight weight = QFont::Normal)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

// The timer is tied to context: if that object is destroyed during the pause, the action is
// dropped.
void runLater(int milliseconds, QObject *context, std::function<void()> action)
{
    QTimer::singleShot(milliseconds, context, std::move(action));
}

} // namespace

ProfileSheet::ProfileSheet(Account *account, Settings *settings, QWidget *parent, PhotoChooser choose, Later later)
    : QDialog(parent)
    , m_account(account)
    , m_settings(settings)
    , m_later(later ? std::move(later) : Later(runLater))
{
    setObjectName(QStringLiteral("profileSheet"));
    setWindowTitle(tr("Your profile"));
    setWindowModality(Qt::WindowModal);
    // This is the class's own constant, 420, which hides QWidget::width() here.
    setFixedWidth(width);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    QLabel *title = namedLabel(tr("Your profile"), this, QStringLiteral("title"));
    title->setFont(scaled(font(), 1.45, QFont::DemiBold));
    layout->addWidget(title);

    m_lead = namedLabel(QString(), this, QStringLiteral("lead"));
    m_lead->setWordWrap(true);
    makeSecondary(m_lead);
    layout->addWidget(m_lead);

    m_photo = new ProfilePhotoArea(account, std::move(choose), this);
    layout->addWidget(m_photo, 0, Qt::AlignHCenter);

    auto *details = new QVBoxLayout;
    details->setSpacing(6);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setAccessibleName(tr("Name"));
    m_name->setPlaceholderText(tr("Your full name"));
    m_name->setFont(scaled(font(), 1.2));
    connect(m_name, &QLineEdit::textChanged, this, &ProfileSheet::refresh);
    details->addWidget(m_name);
    m_accountRows = new QWidget(this);
    m_accountLayout = new QVBoxLayout(m_accountRows);
    m_accountLayout->setContentsMargins(0, 0, 0, 0);
    m_accountLayout->setSpacing(6);
    details->addWidget(m_accountRows);
    layout->addLayout(details);

    m_message = namedLabel(QString(), this, QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setFont(scaled(font(), 0.95));
    QPalette orange = m_message->palette();
    orange.setColor(QPalette::WindowText, systemOrange());
    m_message->setPalette(orange);
    layout->addWidget(m_message);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    // A range of 0 to 0 makes a moving busy indicator without a percentage.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(48, 8);
    buttons->addWidget(m_progress);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused Cancel would then
    // take Return away from Save.
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &ProfileSheet::cancel);
    buttons->addWidget(m_cancel);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &ProfileSheet::save);
    buttons->addWidget(m_save);
    layout->addLayout(buttons);

    if (m_account) {
        // The braces deduce a single type, so a signal added to either list needs the same
        // signature as its neighbours.
        for (auto signal : {&Account::infoChanged, &Account::hasSessionChanged}) {
            connect(m_account, signal, this, &ProfileSheet::rebuildAccountRows);
        }
        for (auto signal : {&Account::infoChanged, &Account::busyChanged, &Account::messageChanged}) {
            connect(m_account, signal, this, &ProfileSheet::refresh);
        }
    }
    rebuildAccountRows();
    // Each opening makes a new sheet, so this is each time it is shown.
    loadName();
    // Needed even after loadName(): putting an empty name into the empty field emits no
    // textChanged, so the lead, the message and Save would be left unset.
    refresh();
    m_name->setFocus();
}

// The account's name wins; the one in the settings is used when there is no account info or it
// holds no name. With neither, the field is empty and Save stays disabled.
void ProfileSheet::loadName()
{
    // With std::nullopt as one branch, the conditional yields a temporary copy whose life the
    // reference extends. info is therefore a snapshot that later account changes do not touch.
    const std::optional<AccountInfo> &info = m_account ? m_account->info() : std::nullopt;
    if (info && info->hasName()) {
        m_name->setText(info->name.value_or(QString()));
    } else {
        m_name->setText(m_settings ? m_settings->stringValue(QLatin1String(userNameKey)) : QString());
    }
}

void ProfileSheet::refresh()
{
    const bool signedIn = m_account && m_account->isSignedIn();
    m_lead->setText(signedIn ? tr("Your teams see your name and photo. Nothing else about you.")
                             : tr("Your name and photo stay on this computer."));
    const bool busy = m_account && m_account->busy();
    const std::optional<QString> message = m_account ? m_account->message() : std::nullopt;
    m_message->setText(message.value_or(QString()));
    m_message->setVisible(message.has_value());
    m_progress->setVisible(busy);
    m_save->setEnabled(!busy && !m_name->text().trimmed().isEmpty());
}

// Shows one of three states: the email and team rows when there is info, the sign-in button when
// there is neither info nor a session, and no rows at all when a session exists but its info does
// not.
void ProfileSheet::rebuildAccountRows()
{
    discardLayoutItems(m_accountLayout);
    // Cleared along with the old rows, so that signInButton() returns null unless a new button is
    // made below.
    m_signIn = nullptr;
    const std::optional<AccountInfo> &info = m_account ? m_account->info() : std::nullopt;
    const QFont callout = scaled(font(), 0.95);
    if (info) {
        QLabel *email = namedLabel(info->email, m_accountRows, QStringLiteral("email"));
        email->setFont(callout);
        makeSecondary(email);
        m_accountLayout->addWidget(email);
    } else if (!m_account || !m_account->hasSession()) {
        m_signIn = new QPushButton(tr("Sign in to share your name and photo with your teams…"), m_accountRows);
        m_signIn->setObjectName(QStringLiteral("signIn"));
        m_signIn->setFlat(true);
        m_signIn->setAutoDefault(false);
        m_signIn->setFont(callout);
        m_signIn->setCursor(Qt::PointingHandCursor);
        m_signIn->setStyleSheet(QStringLiteral("text-align: left; padding: 0; color: %1;")
                                    .arg(palette().color(QPalette::Highlight).name()));
        connect(m_signIn, &QPushButton::clicked, this, &ProfileSheet::signIn);
        m_accountLayout->addWidget(m_signIn, 0, Qt::AlignLeft);
    }
    if (!info) {
        return;
    }
    const QFont caption = scaled(font(), 0.85);
    for (const AccountTeam &team : info->teams) {
        auto *row = new QWidget(m_accountRows);
        row->setObjectName(QStringLiteral("team:") + team.id);
        auto *inside = new QHBoxLayout(row);
        inside->setContentsMargins(0, 2, 0, 0);
        inside->setSpacing(8);
        auto *badge = new QLabel(row);
        badge->setPixmap(TeamBadge::pixmap(team.name, team.id, 18));
        inside->addWidget(badge);
        inside->addWidget(namedLabel(team.name, row));
        QLabel *role = namedLabel(YouSection::roleWord(team.role), row, QStringLiteral("role"));
        role->setFont(caption);
        makeSecondary(role);
        inside->addWidget(role);
        inside->addStretch(1);
        m_accountLayout->addWidget(row);
    }
}

// Escape and closing the window arrive here too, through reject(). It must end with done(), as
// calling reject() would lead straight back here. Dropping the invitation keeps a later save from
// joining it.
void ProfileSheet::cancel()
{
    if (m_account && m_account->pendingInvite()) {
        m_account->setPendingInvite(std::nullopt);
    }
    done(QDialog::Rejected);
}

// Closes with done() and not cancel(), so a pending invitation survives the move to the sign-in
// sheet.
void ProfileSheet::signIn()
{
    done(QDialog::Rejected);
    // The account outlives the sheet; the sign-in sheet follows once this one is gone.
    if (Account *account = m_account) {
        m_later(signInPauseMilliseconds, account, [account] { account->setShowSignIn(true); });
    }
}

void ProfileSheet::save()
{
    const QString name = m_name->text().trimmed();
    // refresh() enables Save by the account's busy state and not by m_saving, so this test is what
    // stops a second chain.
    if (name.isEmpty() || m_saving) {
        return;
    }
    if (m_settings) {
        // Written before any request, so the name stays on this computer even if the rename fails.
        m_settings->setValue(QLatin1String(userNameKey), name);
    }
    m_saving = true;
    // Read once and handed down, so the name and photo steps act on the same answer even if the
    // session changes between them.
    const bool signedIn = m_account && m_account->isSignedIn();
    saveName(name, signedIn);
}

void ProfileSheet::saveName(const QString &name, bool signedIn)
{
    const std::optional<AccountInfo> &info = m_account ? m_account->info() : std::nullopt;
    // An account without a name never equals the typed one, so it is renamed. An unchanged name
    // costs no request.
    if (!signedIn || !info || info->name == name) {
        savePhoto(signedIn);
        return;
    }
    // Turns null if the sheet is destroyed while the request is out, and the callback then does
    // nothing.
    QPointer<ProfileSheet> self(this);
    m_account->rename(name, [self, signedIn](bool renamed) {
        if (!self) {
            return;
        }
        if (!renamed) {
            self->m_saving = false;
            return;
        }
        self->savePhoto(signedIn);
    });
}

// A picked photo comes before a removal, and a removal before sending a photo kept on this
// computer. A branch that makes a request returns and leaves finishSave() to its callback; the
// others fall through to the call at the end.
void ProfileSheet::savePhoto(bool signedIn)
{
    QPointer<ProfileSheet> self(this);
    auto after = [self](bool stored) {
        if (!self) {
            return;
        }
        if (!stored) {
            self->m_saving = false;
            return;
        }
        self->finishSave();
    };
    const std::optional<AccountInfo> &info = m_account ? m_account->info() : std::nullopt;
    if (m_photo->picked()) {
        const std::optional<QByteArray> bytes = m_photo->croppedPhoto();
        // The crop could not be made. No photo has been stored at this point, and clearing
        // m_saving lets the user try again.
        if (!bytes) {
            m_saving = false;
            return;
        }
        if (m_account) {
            m_account->saveLocalPhoto(bytes);
        }
        if (signedIn && m_account) {
            m_account->setPhoto(bytes, after);
            return;
        }
    } else if (m_photo->removePhoto()) {
        if (m_account) {
            m_account->saveLocalPhoto(std::nullopt);
        }
        // The local copy is dropped either way; a request is made only if the account has a photo
        // to remove.
        if (signedIn && info && info->photo) {
            m_account->setPhoto(std::nullopt, after);
            return;
        }
    } else if (signedIn && info && !info->photo && m_account->localPhoto()) {
        // A photo set while signed out reaches the account this way.
        m_account->setPhoto(m_account->localPhoto(), [self](bool) {
            // The result is ignored, unlike in after: the user changed no photo here, so a failed
            // upload still lets the sheet close.
            if (self) {
                self->finishSave();
            }
        });
        return;
    }
    finishSave();
}

void ProfileSheet::finishSave()
{
    m_saving = false;
    // Copied first so that nothing after done() reads the sheet's members.
    Account *account = m_account;
    done(QDialog::Accepted);
    if (account && account->pendingInvite()) {
        account->join(*account->pendingInvite());
    }
}

} // namespace wl

#include "moc_ProfileSheet.cpp"
