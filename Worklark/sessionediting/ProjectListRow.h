#pragma once

#include "datastore/Project.h"

#include <QAbstractButton>

namespace wl {

class Store;

// One project in the project list: its icon and name, and a check mark when it
// is the creator's current choice. The whole row takes clicks.
class ProjectListRow : public QAbstractButton
{
    Q_OBJECT
public:
    ProjectListRow(Store *store, const Project &project, bool selected, QWidget *parent = nullptr);

    const Project &project() const { return m_project; }
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Store *m_store;
    Project m_project;
    bool m_selected;
};

} // namespace wl
