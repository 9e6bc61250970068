/*
 * Asks for the staff password and then, if the service wants one, a six-digit code. Both steps use
 * the same form and the same login call: the first sends the password alone, the second sends it
 * again with the code. The answers set m_askCode, m_usesApp and m_note, and refresh derives what
 * is visible, enabled and written from these and the typed text. m_askCode is never set back, so
 * once a code is asked for, the form stays at that step.
 */
#include "AdminLogin.h"

#include "AdminClient.h"
#include "AdminViews.h"
#include "look/Card.h"
#include "look/SecondaryText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

AdminLogin::AdminLogin(AdminClient *admin, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    auto *form = new QWidget(this);
    form->setMaximumWidth(520);
    outer->addStretch();
    outer->addWidget(form, 1, Qt::AlignTop);
    outer->addStretch();

    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *card = new Card(16, form);
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);

    auto *heading = new QVBoxLayout;
    heading->setContentsMargins(0, 4, 0, 4);
    heading->setSpacing(4);
    auto *title = adminLabel(tr("Admin"), content);
    QFont titleFont = title->font();
    // Scales the platform's own size instead of fixing one: 10 points become 13.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    auto *subtitle = adminLabel(tr("Log in once on this computer. It then opens straight away for 90 days."), content);
    subtitle->setWordWrap(true);
    makeSecondary(subtitle);
    heading->addWidget(title);
    heading->addWidget(subtitle);
    rows->addLayout(heading);

    auto *fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_password = new QLineEdit(content);
    m_password->setObjectName(QStringLiteral("adminPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    fields->addRow(adminLabel(tr("Admin password"), content), m_password);
    m_code = new QLineEdit(content);
    m_code->setObjectName(QStringLiteral("adminCode"));
    m_codeTitle = adminLabel(tr("6-digit code"), content);
    fields->addRow(m_codeTitle, m_code);
    rows->addLayout(fields);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_noteLabel = adminLabel(QString(), content);
    m_noteLabel->setFont(adminCaptionFont(font()));
    m_noteLabel->setWordWrap(true);
    makeSecondary(m_noteLabel);
    buttons->addWidget(m_noteLabel, 1);
    buttons->addStretch(0);
    m_email = new QPushButton(tr("Email me a code instead"), content);
    // In a dialog, an auto-default button answers Return while it has the focus, which here would
    // mail a code. Return is left to the main button.
    m_email->setAutoDefault(false);
    buttons->addWidget(m_email);
    m_main = new QPushButton(content);
    m_main->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_email->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_main->setDefault(true);
    buttons->addWidget(m_main);
    rows->addLayout(buttons);

    card->setContent(content);
    column->addWidget(card);
    column->addStretch();

    // Typing has to run refresh, since the main button's enabled state depends on the text in both
    // fields.
    connect(m_password, &QLineEdit::textChanged, this, &AdminLogin::refresh);
    connect(m_code, &QLineEdit::textChanged, this, &AdminLogin::refresh);
    connect(m_password, &QLineEdit::returnPressed, this, &AdminLogin::submit);
    connect(m_code, &QLineEdit::returnPressed, this, &AdminLogin::submit);
    connect(m_main, &QPushButton::clicked, this, &AdminLogin::submit);
    connect(m_email, &QPushButton::clicked, this, &AdminLogin::emailCode);
    // Gives the form its first state: the main button has no text until now, and the code row is
    // still visible.
    refresh();
}

void AdminLogin::refresh()
{
    // Locked at the code step, so the password sent along with the code is the one the service has
    // already answered.
    m_password->setEnabled(!m_askCode);
    m_code->setVisible(m_askCode);
    m_codeTitle->setVisible(m_askCode);
    // Offered only where codes come from an authenticator app; without one there is nothing to
    // replace by a mailed code.
    m_email->setVisible(m_askCode && m_usesApp);
    m_email->setEnabled(!m_busy);
    m_main->setText(m_askCode ? tr("Log in") : tr("Next"));
    // Counts digits and ignores other characters, so "123 456" and "123-456" both count 6 and
    // enable the button, while "12345" does not. submit passes the text on as typed.
    int digits = 0;
    for (const QChar c : m_code->text()) {
        digits += c.isDigit() ? 1 : 0;
    }
    m_main->setEnabled(!m_busy && !m_password->text().isEmpty() && (!m_askCode || digits == 6));
    m_noteLabel->setText(m_note.value_or(QString()));
    m_noteLabel->setVisible(m_note.has_value());
}

// Goes through refresh, so callers that set m_note or m_askCode first have those shown by the same
// call.
void AdminLogin::setBusy(bool busy)
{
    m_busy = busy;
    refresh();
}

void AdminLogin::submit()
{
    setBusy(true);
    // No code at the first step is sent as an absent value, not as an empty text.
    const std::optional<QString> code = m_askCode ? std::optional<QString>(m_code->text()) : std::nullopt;
    m_admin->login(m_password->text(), code, false, this, [this](const AdminClient::Outcome &outcome) {
        if (!outcome.ok()) {
            // A failure leaves the step and the typed text alone, so a mistyped code can be
            // corrected and sent again.
            m_note = outcome.failure;
        } else if (outcome.value["next"].text() == QLatin1String("code")) {
            // Any other successful answer changes nothing here but the busy state.
            m_askCode = true;
            m_usesApp = outcome.value["app"].toBool();
            m_note = outcome.value["emailed"].toBool() ? tr("A code is on its way to your inbox.")
                                                       : tr("Enter the code from your authenticator app.");
            m_code->setFocus();
        }
        // Comes last so that refresh sees the new step and note together.
        setBusy(false);
    });
}

// Makes the same login call with no code and the mail flag set. The step is left unchanged: the
// mailed code goes into the code field and is sent by submit.
void AdminLogin::emailCode()
{
    setBusy(true);
    m_admin->login(m_password->text(), std::nullopt, true, this, [this](const AdminClient::Outcome &outcome) {
        m_note = outcome.ok() ? tr("Sent. Check your inbox.") : outcome.failure;
        setBusy(false);
    });
}

} // namespace wl

#include "moc_AdminLogin.cpp"
