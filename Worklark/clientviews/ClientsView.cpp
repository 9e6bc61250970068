/*
 * Lists every client with the figures of its projects and lets the user create a new one. items()
 * runs figures() over the per-project seconds it is given, then joins the result to the store's
 * clients by identifier and makes one CollectionItem for each. figures() works in two passes,
 * first summing time per client and then pricing it, because the store prices a whole set of
 * projects at once.
 */
#include "ClientsView.h"

#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "pictures/ClientAvatar.h"

namespace wl {

ClientsView::ClientsView(const PageContext &context, QWidget *parent)
    : ListPage(context, Period::thisYear, parent)
{
    setObjectName(QStringLiteral("clients"));
    setWindowTitle(tr("Clients"));
    // At this point the overrides of this class are in effect, which they are not while the
    // ListPage constructor runs.
    refresh();
}

QHash<QUuid, ClientsView::Figures> ClientsView::figures(const Store &store, const QHash<QUuid, double> &yearSeconds)
{
    QHash<QUuid, QHash<QUuid, double>> byClient;
    QHash<QUuid, Figures> result;
    for (const Project &project : store.db().projects) {
        if (!project.clientID) {
            continue;
        }
        // The entry is created on first use, so a client whose projects are all idle still gets
        // its project count, with zero seconds and money.
        Figures &figures = result[*project.clientID];
        ++figures.projects;
        const double projectSeconds = yearSeconds.value(project.id);
        figures.seconds += projectSeconds;
        // Two projects with 3600 and 0 seconds count as 2, but only the first is passed on for
        // pricing.
        if (projectSeconds > 0) {
            byClient[*project.clientID].insert(project.id, projectSeconds);
        }
    }
    for (auto it = byClient.cbegin(); it != byClient.cend(); ++it) {
        result[it.key()].money = store.totalAmount(it.value());
    }
    return result;
}

QString ClientsView::projectCountText(qsizetype count)
{
    return count == 1 ? tr("1 project") : tr("%n projects", nullptr, int(count));
}

QList<CollectionItem> ClientsView::items(const QHash<QUuid, double> &seconds)
{
    const Store &store = *context().services.store;
    const QHash<QUuid, Figures> all = figures(store, seconds);
    QList<CollectionItem> items;
    for (const Client &client : store.db().clients) {
        // A client without projects has no entry and gets the zeros of a default Figures.
        const Figures figures = all.value(client.id);
        const QUuid id = client.id;
        items.append(CollectionItem {id, client.name, projectCountText(figures.projects), figures.seconds,
                                     store.money(figures.money), [this, id] { open(Destination::client(id)); },
                                     [client](int size) { return new ClientAvatar(client, size); }, qHash(client)});
    }
    return items;
}

QString ClientsView::emptyTitle() const
{
    return tr("No clients yet");
}

QString ClientsView::emptyText() const
{
    return tr("Add the people and companies you work for. Link projects to them, give them a rate once, and see over "
              "the months and years what each one brings in.");
}

QString ClientsView::createLabel() const
{
    return tr("New client");
}

QString ClientsView::createSymbol() const
{
    return QStringLiteral("person.badge.plus");
}

void ClientsView::newClient()
{
    if (!context().naming) {
        return;
    }
    Store *store = context().services.store;
    Navigator *navigator = context().services.navigator;
    // The callback holds the store and navigator, not the page, so it does not need the page to
    // exist when the name arrives.
    context().naming(NameRequest::make(tr("New client"), QString(), [store, navigator](const QString &name) {
        if (name.trimmed().isEmpty()) {
            return;
        }
        const Client client = store->addClient(name.trimmed());
        if (navigator) {
            navigator->setSelection(Destination::client(client.id));
        }
    }));
}

} // namespace wl

#include "moc_ClientsView.cpp"
