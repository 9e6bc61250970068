/*
 * Signs the user in with an emailed six-digit code or through the browser. m_codeSent divides the
 * form into two steps: requestCode() has the code sent and then switches the step, and
 * submitCode() has the typed code checked, while signInWithBrowser() needs neither. Success by
 * either way ends in finish(), which calls m_onSignedIn or, without one, emits dismissRequested.
 * refresh() derives what is visible and enabled from m_codeSent, the fields and the account, so it
 * has to run after a change to any of them. SignInDialog wraps the widget and routes its own
 * closing through it.
 */
#include "SignInSheet.h"

#include "accounts/Account.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// Plain text keeps markup from being interpreted, which matters because the explanation includes
// the address the user typed.
QLabel *wrappingLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The icon takes its colour from the parent's palette once, when the button is made.
QPushButton *providerButton(const QString &text, const QString &symbol, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(symbolIcon(symbol, parent->palette().color(QPalette::ButtonText)), text, parent);
    button->setObjectName(name);
    // Return is handled by keyPressEvent(), which clicks the primary button, so no button here
    // should claim it as an auto-default.
    button->setAutoDefault(false);
    button->setMinimumHeight(36);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

// The account must not be null: unlike the profile sheet, this class uses it unchecked, beginning
// with the refresh() at the end of the constructor.
SignInSheet::SignInSheet(Account *account, std::function<void()> onSignedIn, QWidget *parent)
    : QWidget(parent)
    , m_account(account)
    , m_onSignedIn(std::move(onSignedIn))
{
    setObjectName(QStringLiteral("signInSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    // Standing alone, the sheet brings its own margins and width; otherwise both are left to what
    // surrounds it.
    if (standalone()) {
        layout->setContentsMargins(24, 24, 24, 24);
        setFixedWidth(380);
    } else {
        layout->setContentsMargins(0, 0, 0, 0);
    }

    m_title = wrappingLabel(this, QStringLiteral("title"));
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.45);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    m_explanation = wrappingLabel(this, QStringLiteral("explanation"));
    makeSecondary(m_explanation);
    layout->addWidget(m_explanation);

    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("code"));
    m_code->setPlaceholderText(QStringLiteral("123 456"));
    m_code->setAccessibleName(tr("Code"));
    QFont codeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    codeFont.setPointSizeF(font().pointSizeF() * 1.25);
    m_code->setFont(codeFont);
    m_code->installEventFilter(this);
    layout->addWidget(m_code);

    m_apple = providerButton(tr("Continue with Apple"), QStringLiteral("apple.logo"), QStringLiteral("continueWithApple"), this);
    m_google = providerButton(tr("Continue with Google"), QStringLiteral("globe"), QStringLiteral("continueWithGoogle"), this);
    layout->addWidget(m_apple);
    layout->addWidget(m_google);
    m_or = new QLabel(tr("or with your email"), this);
    m_or->setObjectName(QStringLiteral("orWithEmail"));
    m_or->setAlignment(Qt::AlignCenter);
    QFont caption = m_or->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_or->setFont(caption);
    makeSecondary(m_or);
    layout->addWidget(m_or);

    m_email = new QLineEdit(this);
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setPlaceholderText(QStringLiteral("mara@lindenstudio.com"));
    m_email->setAccessibleName(tr("Email"));
    layout->addWidget(m_email);

    m_news = new QCheckBox(tr("Email me news about Worklark now and then"), this);
    m_news->setObjectName(QStringLiteral("news"));
    layout->addWidget(m_news);

    m_message = wrappingLabel(this, QStringLiteral("message"));
    QPalette messagePalette = m_message->palette();
    messagePalette.setColor(QPalette::WindowText, systemOrange());
    m_message->setPalette(messagePalette);
    layout->addWidget(m_message);

    auto *row = new QHBoxLayout;
    m_useAnother = new QPushButton(tr("Use another email"), this);
    m_useAnother->setObjectName(QStringLiteral("useAnotherEmail"));
    m_useAnother->setFlat(true);
    m_useAnother->setAutoDefault(false);
    row->addWidget(m_useAnother);
    row->addStretch(1);
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("busy"));
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(48, 8);
    row->addWidget(m_busy);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);
    row->addWidget(m_cancel);
    m_primary = new QPushButton(this);
    m_primary->setObjectName(QStringLiteral("primary"));
    m_primary->setAutoDefault(false);
    row->addWidget(m_primary);
    layout->addLayout(row);
    layout->addStretch(1);

    connect(m_apple, &QPushButton::clicked, this, [this] { signInWithBrowser(QStringLiteral("apple")); });
    connect(m_google, &QPushButton::clicked, this, [this] { signInWithBrowser(QStringLiteral("google")); });
    connect(m_useAnother, &QPushButton::clicked, this, &SignInSheet::useAnotherEmail);
    connect(m_cancel, &QPushButton::clicked, this, &SignInSheet::cancel);
    connect(m_primary, &QPushButton::clicked, this, [this] { m_codeSent ? submitCode() : requestCode(); });
    connect(m_email, &QLineEdit::textChanged, this, &SignInSheet::refresh);
    connect(m_code, &QLineEdit::textChanged, this, [this] {
        // Only different digits clear the tried code. After 123456 was sent, adding a space
        // changes the text but not the digits, so it stays blocked; deleting the 6 leaves 12345
        // and clears it, so a completed code can be sent again.
        if (m_triedCode && !alreadyTried(m_code->text())) {
            m_triedCode.reset();
        }
        // Follows the reset above, because the primary button's state depends on alreadyTried().
        refresh();
        if (codeDigits(m_code->text()) == 6) {
            m_codeCompletedAt = m_lastCodeKeyAt;
            // The sixth digit submits without a click. submitCode() makes its own checks, so a
            // code that was already tried goes no further.
            submitCode();
        }
    });
    // All of these signals must share one signature, as the loop variable has a single type.
    for (auto signal : {&Account::busyChanged, &Account::messageChanged, &Account::hasSessionChanged,
                        &Account::pendingInviteChanged, &Account::providersChanged, &Account::requireAccountChanged}) {
        connect(m_account, signal, this, &SignInSheet::refresh);
    }
    refresh();
}

// Counts digits and skips everything else, so "123 456" gives 6. Callers ask for exactly 6: a
// pasted code with 7 digits is neither sent nor enables the button.
int SignInSheet::codeDigits(const QString &code)
{
    return static_cast<int>(std::count_if(code.begin(), code.end(), [](QChar c) { return c.isDigit(); }));
}

// Holds only until a session exists; from then on dismissible() is true for a standalone sheet,
// and refresh() shows Cancel.
bool SignInSheet::askingForAccount() const
{
    return standalone() && m_account->requireAccount() && !m_account->hasSession();
}

bool SignInSheet::dismissible() const
{
    return standalone() && !askingForAccount();
}

QString SignInSheet::titleText() const
{
    if (m_codeSent) {
        return tr("Check your email");
    }
    if (askingForAccount()) {
        return tr("Worklark now uses an account");
    }
    return tr("Sign in to Worklark");
}

// A pending invitation goes before the request for an account here, while titleText() does not
// look at it. With both, the title speaks of the account and this text of joining the team.
QString SignInSheet::explanationText() const
{
    if (m_codeSent) {
        return tr("We sent a 6-digit code to %1.").arg(m_email->text());
    }
    if (m_account->pendingInvite()) {
        return tr("Sign in to join the team. No password: we email you a code.");
    }
    if (askingForAccount()) {
        return tr("Sign in once on this computer. Your hours stay on your computer, and tracking keeps going.");
    }
    return tr("Your account holds your teams. Signing in makes one if you have none, and there is no password. "
              "Your hours stay on your computer.");
}

void SignInSheet::refresh()
{
    const bool busy = m_account->busy();
    const AccountProviders &providers = m_account->providers();
    m_title->setText(titleText());
    m_explanation->setText(explanationText());
    m_code->setVisible(m_codeSent);
    // This system has no sign-in form of its own, so Apple is always the browser's.
    m_apple->setVisible(!m_codeSent && providers.apple);
    m_google->setVisible(!m_codeSent && providers.google);
    m_apple->setEnabled(!busy);
    m_google->setEnabled(!busy);
    m_or->setVisible(!m_codeSent && (providers.apple || providers.google));
    m_email->setVisible(!m_codeSent);
    m_news->setVisible(!m_codeSent);
    m_message->setText(m_account->message().value_or(QString()));
    m_message->setVisible(m_account->message().has_value());
    m_useAnother->setVisible(m_codeSent);
    m_busy->setVisible(busy);
    m_cancel->setVisible(dismissible());
    m_primary->setText(m_codeSent ? tr("Sign in") : tr("Send code"));
    // The code step needs exactly six digits that have not been tried; the email step needs no
    // more than an @ in the field.
    const bool ready = m_codeSent ? codeDigits(m_code->text()) == 6 && !alreadyTried(m_code->text())
                                  : m_email->text().contains(u'@');
    m_primary->setEnabled(!busy && ready);
}

void SignInSheet::requestCode()
{
    const QString email = m_email->text().trimmed();
    if (!email.contains(u'@') || m_account->busy()) {
        return;
    }
    // The sheet may be destroyed before the answer comes, so the callback holds a QPointer. When
    // sending fails, the form stays at the email step.
    m_account->sendCode(email, [self = QPointer(this), email](bool sent) {
        if (!self || !sent) {
            return;
        }
        // Puts back the trimmed address the code went to, replacing edits made meanwhile.
        // explanationText() and verifyCode() both read this field later, so it has to match.
        self->m_email->setText(email);
        self->m_codeSent = true;
        self->refresh();
        // The code field is hidden until refresh() has run with m_codeSent set, so the focus moves
        // last.
        self->m_code->setFocus();
    });
}

QString SignInSheet::digitsOf(const QString &code)
{
    QString digits = code;
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return digits;
}

// Compares digits alone, so "123 456" counts as tried once "123456" was sent.
bool SignInSheet::alreadyTried(const QString &code) const
{
    return m_triedCode && *m_triedCode == digitsOf(code);
}

void SignInSheet::submitCode()
{
    // Leaving while the account is busy does not mark the code as tried, so the button can still
    // send it once busyChanged brings refresh() round again.
    if (codeDigits(m_code->text()) != 6 || m_account->busy() || alreadyTried(m_code->text())) {
        return;
    }
    // The service compares the digits alone; a code typed in the prompt's "123 456" form must match too.
    const QString digits = digitsOf(m_code->text());
    // Each code typed costs one of the service's few tries: the sixth digit sends it,
    // and a Return or click after that must not send the same code again.
    m_triedCode = digits;
    // Disables "Sign in" before the request goes out, since alreadyTried() is now true for the
    // text in the field.
    refresh();
    // On failure nothing is undone here: the code stays in the field and marked as tried, and the
    // user has to change its digits to send again.
    m_account->verifyCode(m_email->text(), digits, [self = QPointer(this)](bool signedIn) {
        if (self && signedIn) {
            self->finish();
        }
    });
}

void SignInSheet::signInWithBrowser(const QString &provider)
{
    if (m_account->busy()) {
        return;
    }
    m_account->signInWithBrowser(provider, [self = QPointer(this)](bool signedIn) {
        if (self && signedIn) {
            self->finish();
        }
    });
}

void SignInSheet::finish()
{
    if (m_news->isChecked()) {
        // The account sends it; its failure sentence stays in the account's message.
        m_account->setNews(true);
    }
    // Comes last, since the receiver may close the sheet in response. The dialog passes no
    // callback and relies on the signal.
    if (m_onSignedIn) {
        m_onSignedIn();
    } else {
        Q_EMIT dismissRequested();
    }
}

void SignInSheet::useAnotherEmail()
{
    // Must come before clear(), whose textChanged handler calls refresh() and should already find
    // the email step. The address is kept for editing.
    m_codeSent = false;
    m_code->clear();
    m_triedCode.reset();
    m_account->setMessage(std::nullopt);
    refresh();
    m_email->setFocus();
}

// Reached from the button, from Escape and from SignInDialog::reject(). The test keeps the sheet
// in place while an account is required.
void SignInSheet::cancel()
{
    if (!dismissible()) {
        return;
    }
    m_account->setMessage(std::nullopt);
    // Giving up the sign-in also gives up the invitation, so it does not wait for a later one.
    m_account->setPendingInvite(std::nullopt);
    Q_EMIT dismissRequested();
}

// A filter sees the key press before the field does, so the time is already stored when the digit
// it adds fires textChanged. The event is passed on and typing is unaffected.
bool SignInSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        m_lastCodeKeyAt = static_cast<QKeyEvent *>(event)->timestamp();
    }
    return QWidget::eventFilter(watched, event);
}

void SignInSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_primary->isEnabled()) {
            m_primary->click();
        }
        // Accepted even when the button is disabled, so that Return does not travel on to the
        // surrounding window and its default button.
        event->accept();
        return;
    }
    // When the sheet may not be dismissed, Escape goes on to the parent; in SignInDialog it ends
    // in reject(), which can ask to quit.
    if (event->key() == Qt::Key_Escape && dismissible()) {
        cancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SignInSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Asked for on each showing; the provider buttons appear when providersChanged leads to
    // refresh().
    m_account->loadProviders();
    (m_codeSent ? m_code : m_email)->setFocus();
}

SignInDialog::SignInDialog(Account *account, QWidget *parent)
    : QDialog(parent)
    , m_sheet(new SignInSheet(account, {}, this))
{
    setObjectName(QStringLiteral("signInDialog"));
    setWindowTitle(tr("Sign in"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Keeps the dialog at the size its content asks for as refresh() shows and hides fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_sheet);
    // This has to be accept(): reject() calls the sheet's cancel(), which emits this same signal,
    // and would run in a circle. Signing in and cancelling therefore both close with the Accepted
    // result.
    connect(m_sheet, &SignInSheet::dismissRequested, this, &QDialog::accept);
}

// While the sheet is not dismissible and m_quit is empty, the call does nothing and the dialog
// stays open.
void SignInDialog::reject()
{
    // Escape and the window manager's close leave only when "Cancel" would;
    // otherwise they ask to quit.
    if (m_sheet->dismissible()) {
        m_sheet->cancel();
    } else if (m_quit) {
        m_quit();
    }
}

} // namespace wl

#include "moc_SignInSheet.cpp"
