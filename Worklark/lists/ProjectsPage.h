#pragma once

#include "ListPage.h"

namespace wl {

struct Project;
class Store;

// The projects in progress, or the archived ones, with their hours and money in
// the page's period, in the store's order.
class ProjectsPage : public ListPage
{
    Q_OBJECT
public:
    // The projects page starts at this month, the archived page at all time.
    ProjectsPage(const PageContext &context, bool archived, QWidget *parent = nullptr);

    bool archived() const { return m_archived; }

    // "Client · Group", leaving out what the project lacks or what no longer exists.
    static QString subtitle(const Store &store, const Project &project);

protected:
    QList<CollectionItem> items(const QHash<QUuid, double> &seconds) override;
    QString emptyTitle() const override;
    QString emptyText() const override;
    QString createLabel() const override;
    QString createSymbol() const override { return QStringLiteral("plus"); }
    void create() override;

private:
    bool m_archived;
};

} // namespace wl
