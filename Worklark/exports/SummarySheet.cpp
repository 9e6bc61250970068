/*
 * Shows a summary for one client or for all, with a preview, a choice of period and buttons to
 * copy, mail or save it. The period, the client and the store determine m_summary, which the
 * preview, the copied text and the PDF all use, so what leaves the sheet matches what it shows. A
 * new period or a change in the store goes through rebuild, which renews the summary, then the
 * page and then the mail button. File dialog, warning and mail program are called through members
 * that the constructor fills with the standard functions.
 */
#include "SummarySheet.h"

#include "ExportMenu.h"
#include "SaveFile.h"
#include "SummaryPdf.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "mainwindow/PeriodMenu.h"
#include "platform/Clock.h"
#include "summaries/SummaryText.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace wl {

namespace {

// Today is left out here, so a caller has to map it to another period before opening the sheet, as
// ExportMenu::openSummary does.
QList<Period> sheetPeriods()
{
    QList<Period> periods = allPeriods();
    periods.removeAll(Period::today);
    return periods;
}

QLabel *headerTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

// The colour over a background at the given opacity, as an opaque colour.
QColor tinted(const QColor &background, const QColor &colour, qreal opacity)
{
    // Each channel moves from the background towards the colour by the opacity: black at 0.04 over
    // white gives 1 + (0 - 1) * 0.04 = 0.96, a very light grey.
    return QColor::fromRgbF(background.redF() + (colour.redF() - background.redF()) * opacity,
                            background.greenF() + (colour.greenF() - background.greenF()) * opacity,
                            background.blueF() + (colour.blueF() - background.blueF()) * opacity);
}

CapsuleButton *sheetButton(const QString &text, bool filled, const QString &name, QWidget *parent)
{
    auto *button = new CapsuleButton(text, filled, parent);
    button->setControlSize(ControlSize::Large);
    button->setObjectName(name);
    return button;
}

} // namespace

QString choosePdfFile(QWidget *parent, const QString &suggestedPath)
{
    return chooseFileToSave(parent, SummarySheet::tr("Save PDF"), suggestedPath, SummarySheet::tr("PDF (*.pdf)"),
                            QStringLiteral("pdf"));
}

// False when xdg-email is not installed or cannot be started; true says only that it was started,
// not that a mail was written. The attachment is passed as a path, so the file has to outlive this
// call.
bool composeMail(const QString &address, const QString &subject, const QString &body, const QString &attachment)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        return false;
    }
    // The address goes as a mailto address, so an address from the data can never read as an option.
    QUrl recipient;
    recipient.setScheme(QStringLiteral("mailto"));
    recipient.setPath(address);
    // The arguments go as a list without a shell, so quotes, spaces and line breaks in the subject
    // or body arrive unchanged.
    return QProcess::startDetached(program, {QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                                             QStringLiteral("--body"), body, QStringLiteral("--attach"), attachment,
                                             recipient.toString(QUrl::FullyEncoded)});
}

SummarySheet::SummarySheet(const MainWindowServices &services, const std::optional<QUuid> &client, Period period,
                           QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_client(client)
    , m_period(period)
    , m_chooseFile(choosePdfFile)
    , m_warn(showWriteWarning)
    , m_composeMail(composeMail)
{
    setObjectName(QStringLiteral("summarySheet"));
    setWindowTitle(tr("Summary"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(680, 540);
    // Built before the widgets, because the page below lays itself out from it in its constructor.
    m_summary = SummaryData::build(*m_services.store, m_period, m_client, now());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    header->addWidget(headerTitle(tr("Summary"), this));
    header->addStretch(1);
    m_periodMenu = new PeriodMenu(m_period, this, sheetPeriods());
    m_periodMenu->setObjectName(QStringLiteral("period"));
    m_periodMenu->setAccessibleName(tr("Period"));
    connect(m_periodMenu, &PeriodMenu::periodChosen, this, &SummarySheet::setPeriod);
    header->addWidget(m_periodMenu);
    column->addLayout(header);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("preview"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the host fill the viewport, so that the page can be centred in it. The page needs 595 +
    // 2 * 20 = 635 of the sheet's 680 units, which leaves 45 for the vertical scroll bar; that is
    // why no horizontal one is needed.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *host = new QWidget(scroll);
    // A plain child widget does not paint its own background, so without this the tinted window
    // colour set below would not show.
    host->setAutoFillBackground(true);
    QPalette hostPalette = host->palette();
    hostPalette.setColor(QPalette::Window, tinted(hostPalette.color(QPalette::Window),
                                                  hostPalette.color(QPalette::WindowText), 0.04));
    host->setPalette(hostPalette);
    auto *hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(20, 20, 20, 20);
    // The page keeps this callback and calls it again for each new layout. It captures the sheet,
    // which owns the page by way of the scroll area and the host.
    m_page = new SummaryPage(m_summary, [this](double amount) { return money(amount); }, host);
    m_page->setCornerRadius(8);
    auto *shadow = new QGraphicsDropShadowEffect(m_page);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    m_page->setGraphicsEffect(shadow);
    hostLayout->addWidget(m_page, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The stretch takes up the spare height, so a short page stays at the top.
    hostLayout->addStretch(1);
    scroll->setWidget(host);
    column->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 20, 20, 20);
    buttons->setSpacing(8);
    CapsuleButton *copy = sheetButton(tr("Copy text"), false, QStringLiteral("copyText"), this);
    connect(copy, &QAbstractButton::clicked, this, &SummarySheet::copyText);
    buttons->addWidget(copy);
    m_emailButton = sheetButton(QString(), false, QStringLiteral("email"), this);
    // The address is read at the click, not when connecting, so it is the one the last
    // rebuildButtons found.
    connect(m_emailButton, &QAbstractButton::clicked, this, [this] { email(m_emailAddress); });
    buttons->addWidget(m_emailButton);
    buttons->addStretch(1);
    CapsuleButton *close = sheetButton(tr("Close"), false, QStringLiteral("close"), this);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    CapsuleButton *save = sheetButton(tr("Save PDF…"), true, QStringLiteral("savePdf"), this);
    connect(save, &QAbstractButton::clicked, this, &SummarySheet::savePDF);
    buttons->addWidget(save);
    column->addLayout(buttons);

    // Edits made while the sheet is open show up at once, including a changed name or address of
    // the client.
    connect(m_services.store, &Store::dbChanged, this, &SummarySheet::rebuild);
    // The mail button was made without a text; this gives it its first text and visibility.
    rebuildButtons();
}

void SummarySheet::setPeriod(Period period)
{
    // Stored before rebuild, which reads the period from the member. The menu is set too, so that
    // a call from code leaves it showing the same period.
    m_period = period;
    m_periodMenu->setPeriod(period);
    rebuild();
}

void SummarySheet::rebuild()
{
    m_summary = SummaryData::build(*m_services.store, m_period, m_client, now());
    m_page->setData(m_summary);
    rebuildButtons();
}

void SummarySheet::rebuildButtons()
{
    // Looked up anew each time, as the client may have been edited or removed since. Without a
    // client, or with one that has no address, the mail button is hidden.
    const std::optional<Client> client = m_client ? m_services.store->client(*m_client) : std::nullopt;
    m_emailAddress = client ? client->email : QString();
    m_emailButton->setText(client ? tr("Email %1…").arg(client->name) : QString());
    m_emailButton->setVisible(!m_emailAddress.isEmpty());
}

void SummarySheet::copyText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The text comes from the summary already on show, not from a new one, so it agrees with the
    // preview.
    clipboard->setText(summaryText(*m_services.store, m_summary));
    m_services.alignmentHaptic();
}

void SummarySheet::email(const QString &address)
{
    // The PDF is made afresh for each mail, from the current summary. Its file stays in the
    // process's temporary folder, where the mail program can pick it up by path.
    const SummaryPdfFile file = summaryPDF(m_summary, m_period, [this](double amount) { return money(amount); });
    if (!file.written()) {
        m_warn(this, tr("Couldn't make the PDF: %1").arg(file.failure));
        return;
    }
    m_composeMail(address, tr("Hours · %1").arg(m_summary.range), summaryText(*m_services.store, m_summary), file.path);
}

void SummarySheet::savePDF()
{
    // Made before the dialog opens: it supplies the suggested file name, and its bytes are held
    // here. If the store changes while the dialog is up, the saved PDF is still the one from the
    // moment of the click.
    const SummaryPdfFile file = summaryPDF(m_summary, m_period, [this](double amount) { return money(amount); });
    if (!file.written()) {
        m_warn(this, tr("Couldn't make the PDF: %1").arg(file.failure));
        return;
    }
    const QString target =
        m_chooseFile(this, documentsFolder() + QLatin1Char('/') + QFileInfo(file.path).fileName());
    // An empty answer is a cancel and ends without a warning.
    if (target.isEmpty()) {
        return;
    }
    // Replaced whole or not at all: a failed save leaves the file that was there.
    if (const std::optional<QString> failure = writeAtomically(target, file.bytes)) {
        m_warn(this, tr("Couldn't save %1: %2").arg(QFileInfo(target).fileName(), *failure));
    }
}

void SummarySheet::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries the keypad modifier, which is masked out so that both keys
    // save. With Ctrl or Shift held the key goes on to QDialog, as do all other keys, so Escape
    // still closes the sheet.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        savePDF();
        // Returning here keeps QDialog from also pressing a default button for the same key.
        return;
    }
    QDialog::keyPressEvent(event);
}

QDateTime SummarySheet::now() const
{
    // The clock service, where there is one, decides which days a period such as this week covers;
    // otherwise the system time in UTC does.
    return m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
}

QString SummarySheet::money(double amount) const
{
    return m_services.store->money(amount);
}

} // namespace wl

#include "moc_SummarySheet.cpp"
