#include "ExportMenu.h"

#include "SaveFile.h"

#include "datastore/Store.h"
#include "look/AskModally.h"
#include "look/DiscardLater.h"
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
#include <QPointer>
#include <QStyleOptionToolButton>

namespace wl {

QString chooseCsvFile(QWidget *parent, const QString &suggestedPath)
{
    return chooseFileToSave(parent, ExportMenu::tr("Export"), suggestedPath,
                            ExportMenu::tr("Comma-separated values (*.csv)"), QStringLiteral("csv"));
}

void showWriteWarning(QWidget *parent, const QString &text)
{
    // On the heap: the window may close while the warning is up, and takes it along.
    auto *box = new QMessageBox(QMessageBox::Warning, ExportMenu::tr("Export"), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    askModally(box);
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
    // A tick may rebuild the toolbar, and this button with it, while the file
    // dialog runs: what the export needs is taken before it opens.
    const QPointer<QWidget> owner = window();
    Store *store = m_services.store;
    const TimeSpan interval = periodInterval(m_scope.period, now());
    const auto projects = m_scope.projects;
    const auto chooseFile = m_chooseFile;
    const auto warn = m_warn;
    const QString path = chooseFile(owner, documentsFolder() + QLatin1Char('/') + suggestedFileName());
    if (path.isEmpty()) {
        return;
    }
    const QString text = sessionsCSV(*store, interval, projects);
    if (const std::optional<QString> failure = writeAtomically(path, text.toUtf8())) {
        warn(owner, tr("Couldn't save %1: %2").arg(QFileInfo(path).fileName(), *failure));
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
    m_services.alignmentHaptic();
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
                             void (ExportMenu::*slot)(), Qt::ConnectionType connection)
{
    QAction *action = m_menu->addAction(symbol(symbolName), text);
    connect(action, &QAction::triggered, this, slot, connection);
    action->setData(symbolName);
    action->setObjectName(objectName);
    return action;
}

void ExportMenu::rebuildMenu()
{
    setIcon(symbol(QStringLiteral("square.and.arrow.up")));
    setToolTip(m_scope.withSummary ? tr("Export: summary as PDF, spreadsheet or text") : tr("Export as a spreadsheet"));
    // The scope may change from inside one of this menu's own items.
    clearMenuLater(m_menu);
    if (m_scope.withSummary) {
        addItem(QStringLiteral("doc.richtext"), tr("Summary as PDF…"), QStringLiteral("summaryAsPdf"),
                &ExportMenu::openSummary);
    }
    // The file dialog waits until the menu has finished with its item: a tick may rebuild
    // the toolbar while the dialog is up, and the menu must not be deleted inside its own click.
    addItem(QStringLiteral("tablecells"), tr("Spreadsheet (CSV)…"), QStringLiteral("spreadsheet"),
            &ExportMenu::exportCSV, Qt::QueuedConnection);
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

#include "moc_ExportMenu.cpp"
