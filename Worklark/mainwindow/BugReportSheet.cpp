/*
 * Collects a bug report from a dialog and sends it over the network, with the clipboard as the
 * fallback. Typing, sending and the outcome change the text or the flags m_sending, m_sent and
 * m_failed, and refresh() derives the button and the status line from them. send() takes a
 * snapshot of the fields and gives it to a sender that does not depend on the dialog; the result
 * comes back through finished(), if the dialog still exists. Success starts a short timer that
 * closes the dialog, while failure leaves it open for another try.
 */
#include "BugReportSheet.h"

#include "look/CapsuleButton.h"
#include "look/Palette.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "program/MachineIdentifier.h"
#include "program/VersionTexts.h"
#include "texts/DurationText.h"
#include "watchers/PlacesLog.h"
#include "weblinks/Support.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace wl {

namespace {

const char *fieldStyle = "background: rgba(128,128,128,0.08); border: 1px solid rgba(128,128,128,0.25); border-radius: 10px;";

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Medium);
    label->setFont(font);
    return label;
}

// Adds a labelled editor of fixed height to the layout and returns it. Tab moves on to the next
// field instead of typing a tab character, so the form can be filled in from the keyboard.
QPlainTextEdit *addField(QVBoxLayout *layout, const QString &label, int height, QWidget *parent)
{
    auto *box = new QVBoxLayout;
    box->setSpacing(6);
    box->addWidget(fieldLabel(label, parent));
    auto *editor = new QPlainTextEdit(parent);
    editor->setTabChangesFocus(true);
    editor->setFixedHeight(height);
    editor->setStyleSheet(QStringLiteral("QPlainTextEdit { padding: 8px; %1 }").arg(QLatin1String(fieldStyle)));
    box->addWidget(editor);
    layout->addLayout(box);
    return editor;
}

// Gives the file's modification time in the user's short date format. A file that has gone missing
// has no valid time, and the current moment is used instead.
QString crashDateText(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified().isValid() ? info.lastModified() : QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(modified.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + formatTimeOfDay(modified.time(), locale);
}

} // namespace

BugReportSheet::Files BugReportSheet::currentFiles()
{
    return {PlacesLog::defaultFilePath(), newestCrashNote(Paths::logFolder())};
}

BugReportSheet::BugReportSheet(const MainWindowServices &services, Files files, std::function<void()> done, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_files(std::move(files))
    , m_done(std::move(done))
    , m_thanks(new QTimer(this))
{
    setWindowTitle(tr("Report a bug"));
    setFixedWidth(520);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    auto *title = new QLabel(tr("Report a bug"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    header->addWidget(title);
    auto *subtitle = new QLabel(tr("Tell what happened; Worklark adds the version and your system so you don't have to."), this);
    subtitle->setWordWrap(true);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    header->addWidget(subtitle);
    layout->addLayout(header);

    m_happened = addField(layout, tr("What happened?"), 110, this);
    m_expected = addField(layout, tr("What did you expect instead? (optional)"), 60, this);

    auto *attachments = new QVBoxLayout;
    attachments->setSpacing(6);
    m_attachLog = new QCheckBox(tr("Attach Worklark's log of what it saw in your apps"), this);
    m_attachLog->setChecked(true);
    // Without a log file the box is disabled but keeps its check mark, so the mark alone does not
    // mean that a log will be attached. input() therefore asks for both enabled and checked.
    m_attachLog->setEnabled(QFileInfo::exists(m_files.placesLog));
    attachments->addWidget(m_attachLog);
    if (m_files.crash) {
        m_attachCrash = new QCheckBox(tr("Attach the latest crash report (%1)").arg(crashDateText(*m_files.crash)), this);
        m_attachCrash->setChecked(true);
        attachments->addWidget(m_attachCrash);
    }
    layout->addLayout(attachments);

    auto *reply = new QVBoxLayout;
    reply->setSpacing(6);
    reply->addWidget(fieldLabel(tr("Your email, if you'd like a reply (optional)"), this));
    m_replyTo = new QLineEdit(this);
    m_replyTo->setPlaceholderText(QStringLiteral("you@example.com"));
    m_replyTo->setStyleSheet(QStringLiteral("QLineEdit { padding: 8px 10px; %1 }").arg(QLatin1String(fieldStyle)));
    reply->addWidget(m_replyTo);
    layout->addLayout(reply);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->hide();
    layout->addWidget(m_status);

    auto *footer = new QHBoxLayout;
    auto *versions = new QLabel(QStringLiteral("Worklark ") + VersionTexts::appVersionText() + QStringLiteral(" · ")
                                    + VersionTexts::systemVersionText(),
                                this);
    QFont small = versions->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    versions->setFont(small);
    versions->setForegroundRole(QPalette::PlaceholderText);
    footer->addWidget(versions, 1);
    auto *cancel = new CapsuleButton(tr("Cancel"), false, this);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    m_send = new CapsuleButton(tr("Send"), true, this);
    connect(m_send, &QAbstractButton::clicked, this, &BugReportSheet::send);
    footer->addWidget(m_send);
    layout->addLayout(footer);

    connect(m_happened, &QPlainTextEdit::textChanged, this, &BugReportSheet::refresh);
    m_thanks->setSingleShot(true);
    m_thanks->setInterval(thanksMilliseconds);
    connect(m_thanks, &QTimer::timeout, this, &BugReportSheet::thanksShown);
    // Cancel and the close after a successful send both end in QDialog::finished, so m_done is
    // called here once for either way out. The class has its own finished(bool), which is why the
    // signal is named through QDialog.
    connect(this, &QDialog::finished, this, [this] {
        if (m_done) {
            m_done();
        }
    });
    m_happened->setFocus();
    // Has to come last, because refresh() uses the editor, the send button, the status label and
    // the finished layout. With the editor still empty it leaves Send disabled.
    refresh();
}

BugReportInput BugReportSheet::input() const
{
    BugReportInput input;
    input.happened = m_happened->toPlainText();
    input.expected = m_expected->toPlainText();
    input.replyTo = m_replyTo->text();
    input.attachLog = m_attachLog->isEnabled() && m_attachLog->isChecked();
    // m_attachCrash stays null when there was no crash note, since its checkbox is made only for
    // an existing one.
    input.attachCrash = m_attachCrash && m_attachCrash->isChecked();
    return input;
}

void BugReportSheet::send()
{
    // send() is public and can be called without a click, so the button's state doubles as the
    // precondition: some text, nothing under way and nothing sent yet.
    if (!m_send->isEnabled()) {
        return;
    }
    m_sending = true;
    // Clears an earlier failure, so that a second try hides the orange message while it runs.
    m_failed = false;
    refresh();
    // The text version and the JSON come from the same snapshot. What is typed while the request
    // runs changes neither the report nor what a failure copies.
    const BugReportInput report = input();
    const QString plainText = bugReportPlainText(report);
    const QJsonObject json = bugReportJson(report, m_files.placesLog, m_files.crash, MachineIdentifier::machineIdentifier(m_services.machine));
    const QUrl endpoint = m_services.settings ? reportEndpointURL(*m_services.settings) : QUrl();

    // The send outlives the sheet: a report cancelled half-way still reaches the
    // clipboard when it fails.
    auto *network = new QNetworkAccessManager;
    auto *sender = new BugReportSender(network, network);
    // The pointer turns null when the dialog is destroyed. The connection's context is the network
    // manager, not the dialog, so the handler below still runs in that case.
    QPointer<BugReportSheet> sheet(this);
    connect(sender, &BugReportSender::finished, network, [network, sheet, plainText](bool accepted) {
        // Deferred, because this code runs inside a signal from the sender that works with this
        // manager.
        network->deleteLater();
        // Copied before the dialog is told, so the report is already on the clipboard when the
        // status line says so.
        if (!accepted) {
            QApplication::clipboard()->setText(plainText);
        }
        if (sheet) {
            sheet->finished(accepted);
        }
    });
    sender->send(endpoint, json);
}

void BugReportSheet::finished(bool accepted)
{
    if (accepted) {
        // m_sending stays true through the pause that follows and is cleared in thanksShown(). On
        // failure it is cleared at once, which makes Send available again for a retry.
        m_sent = true;
        m_services.alignmentHaptic();
        m_thanks->start();
    } else {
        m_failed = true;
        m_sending = false;
    }
    refresh();
}

void BugReportSheet::thanksShown()
{
    // This can also be called before the timer has run out; stopping it prevents a second accept()
    // later.
    m_thanks->stop();
    m_sending = false;
    accept();
}

void BugReportSheet::refresh()
{
    m_send->setText(m_sending ? tr("Sending…") : tr("Send"));
    // Text of nothing but spaces or line breaks counts as empty. m_sent is tested as well as
    // m_sending, because thanksShown() clears m_sending, and a report that went through must not
    // be sent twice.
    m_send->setEnabled(!m_happened->toPlainText().trimmed().isEmpty() && !m_sending && !m_sent);
    if (m_sent) {
        m_status->setText(QStringLiteral("✓ ") + tr("Sent. Thank you!"));
        m_status->setStyleSheet(QString());
        m_status->show();
    } else if (m_failed) {
        const QString address = m_services.settings ? supportEmailAddress(*m_services.settings) : QString();
        m_status->setText(tr("Couldn't send it just now. The report is copied, so you can paste it into an email to %1.").arg(address));
        m_status->setStyleSheet(QStringLiteral("color: %1;").arg(systemOrange().name()));
        m_status->show();
    } else {
        m_status->hide();
    }
    // A window keeps its height when a wrapped line appears in it, and the rows
    // would be squeezed over each other: the sheet grows to what its rows need.
    QLayout *column = layout();
    // Showing or changing the status label only marks the layout as outdated. Activating it now
    // makes the height computed next include the new text.
    column->activate();
    const int needed = column->hasHeightForWidth() ? column->totalHeightForWidth(width()) : column->totalSizeHint().height();
    // The sheet grows but does not shrink: at a height of 500, a need of 540 resizes it to 540,
    // while a need of 460 leaves it at 500.
    if (height() < needed) {
        resize(width(), needed);
    }
}

} // namespace wl

#include "moc_BugReportSheet.cpp"
