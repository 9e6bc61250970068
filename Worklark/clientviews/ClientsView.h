#pragma once

#include "lists/ListPage.h"

#include <QHash>
#include <QUuid>

namespace wl {

class Store;

// Every client with the hours and money of its projects in the current calendar
// year, as a list or a gallery; a click opens the client's page.
class ClientsView : public ListPage
{
    Q_OBJECT
public:
    ClientsView(const PageContext &context, QWidget *parent = nullptr);

    // One client's line: its projects (archived ones too) and their figures.
    struct Figures
    {
        qsizetype projects = 0;
        double seconds = 0;
        double money = 0;
    };
    static QHash<QUuid, Figures> figures(const Store &store, const QHash<QUuid, double> &yearSeconds);
    // "1 project", "%lld projects".
    static QString projectCountText(qsizetype count);

    void newClient();

protected:
    QList<CollectionItem> items(const QHash<QUuid, double> &seconds) override;
    QString emptyTitle() const override;
    QString emptyText() const override;
    QString createLabel() const override;
    QString createSymbol() const override;
    void create() override { newClient(); }
    bool hasPeriodMenu() const override { return false; }
};

} // namespace wl
