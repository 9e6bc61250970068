#pragma once

#include "datastore/AppRule.h"
#include "datastore/Project.h"

#include <QWidget>

#include <optional>

namespace wl {

class AppCatalog;
class Store;
struct Database;

// The application whose icon stands for the project: its first work application
// by name. None gives the colour dot.
std::optional<QString> projectIconApp(const Database &db, const Project &project);

// A project in lists and menus: the icon of one of its work applications, else a
// dot in its colour, half the size, centred. No project: the neutral dot.
class ProjectIcon : public QWidget
{
    Q_OBJECT
public:
    ProjectIcon(Store *store, const std::optional<Project> &project, int size, QWidget *parent = nullptr,
                AppCatalog *catalog = nullptr);

    // What the icon shows now, for a label or a menu entry.
    static QPixmap pixmap(Store *store, const std::optional<Project> &project, int size, qreal ratio = 1.0,
                          AppCatalog *catalog = nullptr);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followStore();

    Store *m_store;
    // The rules the icon was drawn from, held to see whether a write changed them.
    QList<AppRule> m_rules;
    std::optional<Project> m_project;
    int m_size;
    AppCatalog *m_catalog;
};

} // namespace wl
