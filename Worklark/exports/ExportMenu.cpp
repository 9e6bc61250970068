#include "ExportMenu.h"

#include "SaveFile.h"

#include "datastore/Store.h"
#include "look/Symbols.h"
#include "mainwindow/Navigator.h"
#include "platform/Clock.h"
#include "summaries/SessionsCsv.h"
#include "summaries/SummaryData.h"
#include "summaries/SummaryText.h"

#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStyleOptionToolButton>

namespace wl {

QString chooseCsvFile(QWidget *parent, const QString &suggestedPath)
{
    return chooseFileToSave(parent, ExportMenu::tr("Export"), suggestedPath,
                            ExportMenu::tr("Comma-separated values (*.csv)"), QStringLiteral("csv"));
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
    return fileNameFrom(m_scope.name + QLatin1Char(' ') + periodTitle(m_scope.period) + QStringLiteral(".csv"));
}

void ExportMenu::exportCSV()
{
    const QString path = m_chooseFile(window(), documentsFolder() + QLatin1Char('/') + suggestedFileName());
    if (path.isEmpty()) {
        return;
    }
    const QString text = sessionsCSV(*m_services.store, periodInterval(m_scope.period, now()), m_scope.projects);
    if (const std::optional<QString> failure = writeAtomically(path, text.toUtf8())) {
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
