#pragma once

#include "ListPage.h"

namespace wl {

struct ProjectGroup;

// Every group with the hours and money of its projects (archived ones too) in
// the page's period, and "New group".
class GroupsPage : public ListPage
{
    Q_OBJECT
public:
    GroupsPage(const PageContext &context, QWidget *parent = nullptr);

    // "1 project", "3 projects": the group's open projects.
    static QString projectCount(qsizetype open);

protected:
    QList<CollectionItem> items(const QHash<QUuid, double> &seconds) override;
    QString emptyTitle() const override;
    QString emptyText() const override;
    QString createLabel() const override;
    QString createSymbol() const override { return QStringLiteral("folder.badge.plus"); }
    void create() override;
};

} // namespace wl
