#pragma once

#include "datastore/Period.h"
#include "mainwindow/MainWindowServices.h"

#include <QSet>
#include <QToolButton>
#include <QUuid>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace wl {

// The toolbar's Export button: the period's sessions as a CSV file and, where
// the page offers them, the summary sheet and the summary text on the clipboard.
class ExportMenu : public QToolButton
{
    Q_OBJECT
public:
    // What the hosting page exports.
    struct Scope
    {
        Period period = Period::thisWeek;
        std::optional<QUuid> client;
        std::optional<QSet<QUuid>> projects;
        // The first part of the file name.
        QString name;
        bool withSummary = true;
    };

    // Asks where to save; an empty answer means the user cancelled.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggestedPath)>;
    // Tells the user that a file could not be written.
    using Warning = std::function<void(QWidget *parent, const QString &text)>;

    ExportMenu(const MainWindowServices &services, const Scope &scope, QWidget *parent = nullptr);

    const Scope &scope() const { return m_scope; }
    void setScope(const Scope &scope);
    void setPeriod(Period period);

    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setWarning(Warning warning) { m_warn = std::move(warning); }

    // name, a space, the period's title and ".csv".
    QString suggestedFileName() const;

    void exportCSV();
    void openSummary();
    void copySummary();

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildMenu();
    void refreshIcons();
    QAction *addItem(const QString &symbolName, const QString &text, const QString &objectName,
                     void (ExportMenu::*slot)(),
                     Qt::ConnectionType connection = Qt::AutoConnection);
    QDateTime now() const;
    QIcon symbol(const QString &name) const;

    MainWindowServices m_services;
    Scope m_scope;
    QMenu *m_menu = nullptr;
    FileChooser m_chooseFile;
    Warning m_warn;
};

// The standard save dialog for CSV files.
QString chooseCsvFile(QWidget *parent, const QString &suggestedPath);
// A warning box with a plain-text message.
void showWriteWarning(QWidget *parent, const QString &text);

} // namespace wl
