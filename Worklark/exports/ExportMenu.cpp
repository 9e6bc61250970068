#include "ExportMenu.h"

#include "datastore/Store.h"
#include "look/Symbols.h"
#include "mainwindow/Navigator.h"
#include "platform/Clock.h"
#include "summaries/SessionsCsv.h"
#include "summaries/SummaryData.h"
#include "summaries/SummaryText.h"

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyleOptionToolButton>

namespace wl {

namespace {

// Writes the whole text or leaves any existing file as it was; the reason of a failure otherwise.
std::optional<QString> writeAtomically(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

QString documentsFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return folders.isEmpty() ? QDir::homePath() : folders.first();
}

} // namespace

QString chooseCsvFile(QWidget *parent, const QString &suggestedPath)
{
    const QFileInfo suggested(suggestedPath);
    QFileDialog dialog(parent, ExportMenu::tr("Export"), suggested.absolutePath(),
                       ExportMenu::tr("Comma-separated values (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

void showWriteWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, ExportMenu::tr("Export"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ExportMenu::ExportMenu(const MainWindowServices &services, const Scope &scope, QWidget *parent)
    : QToolButton(parent)
    , m_services(services)
    , m_scope(scope)
    , m_menu(new QMenu(this))
    , m_chooseFile(chooseCsvFile)
    , m_warn(showWriteWarning)
{
    setObjectName(QStringLiteral("exportMenu"));
    setText(tr("Export"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    rebuildMenu();
}

void ExportMenu::setScope(const Scope &scope)
{
    m_scope = scope;
    rebuildMenu();
}

void ExportMenu::setPeriod(Period period)
{
    m_scope.period = period;
}

QString ExportMenu::suggestedFileName() const
{
    QString name = m_scope.name + QLatin1Char(' ') + periodTitle(m_scope.period) + QStringLiteral(".csv");
    // A slash in a group's or client's name would make the suggestion a folder path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name;
}

void ExportMenu::exportCSV()
{
    const QString path = m_chooseFile(window(), documentsFolder() + QLatin1Char('/') + suggestedFileName());
    if (path.isEmpty()) {
        return;
    }
    const QString text = sessionsCSV(*m_services.store, periodInterval(m_scope.period, now()), m_scope.projects);
    if (const std::optional<QString> failure = writeAtomically(path, text)) {
        m_warn(window(), tr("Couldn't save %1: %2").arg(QFileInfo(path).fileName(), *failure));
    }
}

void ExportMenu::openSummary()
{
    if (!m_services.navigator) {
        return;
    }
    // The summary sheet offers no Today.
    const Period period = m_scope.period == Period::today ? Period::thisWeek : m_scope.period;
    m_services.navigator->setSummary(SummaryRequest {QUuid::createUuid(), period, m_scope.client});
}

void ExportMenu::copySummary()
{
    const SummaryData summary = SummaryData::build(*m_services.store, m_scope.period, m_scope.client, now());
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(summaryText(*m_services.store, summary));
    m_services.performAlignment();
}

void ExportMenu::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    // No menu arrow, and no room kept for one.
    option->features &= ~QStyleOptionToolButton::HasMenu;
}

void ExportMenu::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        refreshIcons();
    }
}

void ExportMenu::refreshIcons()
{
    setIcon(symbol(QStringLiteral("square.and.arrow.up")));
    for (QAction *action : m_menu->actions()) {
        if (!action->isSeparator()) {
            action->setIcon(symbol(action->data().toString()));
        }
    }
}

QAction *ExportMenu::addItem(const QString &symbolName, const QString &text, const QString &objectName,
                             void (ExportMenu::*slot)())
{
    QAction *action = m_menu->addAction(symbol(symbolName), text, this, slot);
    action->setData(symbolName);
    action->setObjectName(objectName);
    return action;
}

void ExportMenu::rebuildMenu()
{
    setIcon(symbol(QStringLiteral("square.and.arrow.up")));
    setToolTip(m_scope.withSummary ? tr("Export: summary as PDF, spreadsheet or text") : tr("Export as a spreadsheet"));
    m_menu->clear();
    if (m_scope.withSummary) {
        addItem(QStringLiteral("doc.richtext"), tr("Summary as PDF…"), QStringLiteral("summaryAsPdf"),
                &ExportMenu::openSummary);
    }
    addItem(QStringLiteral("tablecells"), tr("Spreadsheet (CSV)…"), QStringLiteral("spreadsheet"),
            &ExportMenu::exportCSV);
    if (m_scope.withSummary) {
        m_menu->addSeparator();
        addItem(QStringLiteral("doc.on.doc"), tr("Copy summary"), QStringLiteral("copySummary"),
                &ExportMenu::copySummary);
    }
}

QDateTime ExportMenu::now() const
{
    return m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
}

QIcon ExportMenu::symbol(const QString &name) const
{
    return symbolIcon(name, palette().color(QPalette::ButtonText));
}

} // namespace wl
