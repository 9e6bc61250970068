#pragma once

#include "datastore/Period.h"
#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"
#include "exports/ExportMenu.h"
#include "panels/Popover.h"

#include <QPointer>
#include <QScrollArea>
#include <QUuid>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMimeData;
class QVBoxLayout;

namespace wl {

class GroupIcon;
class PeriodMenu;

// One group's page: its icon and name, edited in place, the money and hours
// of its projects (archived ones too) in the page's period, and its projects,
// open ones first. Shows nothing once the group is gone.
class GroupView : public QScrollArea, public PageToolbar
{
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 760;

    GroupView(const PageContext &context, const QUuid &groupID, QWidget *parent = nullptr);
    ~GroupView() override;

    QUuid groupID() const { return m_groupID; }
    Period period() const { return m_period; }
    void setPeriod(Period period);
    void refresh();
    QWidget *makeToolbar() override;

    // Sets the group's image from the first dropped file that opens as an image;
    // false when none does or it cannot be stored (message() says why).
    bool dropImage(const QMimeData *data);
    QString message() const;

    // Null while the group does not exist.
    QWidget *content() const { return m_content; }
    QAbstractButton *iconButton() const { return m_iconButton; }
    QLineEdit *nameField() const { return m_name; }
    QLabel *moneyLabel() const { return m_money; }
    QLabel *hoursLine() const { return m_hours; }
    QList<QAbstractButton *> projectRows() const { return m_rows; }
    QLabel *emptyHint() const { return m_hint; }
    QAbstractButton *newProjectButton() const { return m_newProject; }
    Popover *iconPopover() const { return m_popover; }
    ExportMenu *exportMenu() const { return m_exportMenu; }
    void openIconPicker();

    // "12.5 h this month, across 3 projects".
    static QString hoursText(double seconds, Period period, qsizetype projects);

private:
    void buildContent();
    void refreshFigures();

    PageContext m_context;
    QUuid m_groupID;
    Period m_period = Period::thisMonth;
    QPointer<QWidget> m_content;
    QVBoxLayout *m_pageColumn;
    QAbstractButton *m_iconButton = nullptr;
    GroupIcon *m_icon = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_money = nullptr;
    QLabel *m_hours = nullptr;
    QLabel *m_message = nullptr;
    QAbstractButton *m_newProject = nullptr;
    QVBoxLayout *m_projects = nullptr;
    QPointer<QWidget> m_list;
    QList<QAbstractButton *> m_rows;
    QLabel *m_hint = nullptr;
    QPointer<Popover> m_popover;
    QPointer<PeriodMenu> m_periodMenu;
    QPointer<ExportMenu> m_exportMenu;
};

} // namespace wl
