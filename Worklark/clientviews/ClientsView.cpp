#include "ClientsView.h"

#include "PageColumn.h"

#include "datastore/DurationText.h"
#include "datastore/Store.h"
#include "look/Card.h"
#include "look/Divider.h"
#include "look/SecondaryText.h"
#include "mainwindow/Navigator.h"
#include "pictures/ClientAvatar.h"
#include "platform/Clock.h"
#include "tracking/Tracker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// A whole row that reacts to clicks like a plain button.
class RowButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override {}
};

} // namespace

ClientsView::ClientsView(const PageContext &context, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
{
    setWindowTitle(tr("Clients"));
    m_column = makePageColumn(this, 860, 24, 20);
    connect(m_context.services.store, &Store::dbChanged, this, &ClientsView::refresh);
    if (m_context.services.tracker) {
        connect(m_context.services.tracker, &Tracker::nowChanged, this, &ClientsView::refresh);
    }
    refresh();
}

TimeSpan ClientsView::yearAround(const QDateTime &moment)
{
    const QDate first(moment.date().year(), 1, 1);
    return TimeSpan {QDateTime(first, QTime(0, 0), moment.timeZone()),
                     QDateTime(first.addYears(1), QTime(0, 0), moment.timeZone())};
}

QHash<QUuid, ClientsView::Figures> ClientsView::figures(const Store &store, const TimeSpan &year)
{
    const QHash<QUuid, double> seconds = store.secondsByProject(year);
    QHash<QUuid, QHash<QUuid, double>> byClient;
    QHash<QUuid, Figures> result;
    for (const Project &project : store.db().projects) {
        if (!project.clientID) {
            continue;
        }
        Figures &figures = result[*project.clientID];
        ++figures.projects;
        const double projectSeconds = seconds.value(project.id);
        figures.seconds += projectSeconds;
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
    return count == 1 ? tr("1 project") : tr("%1 projects").arg(count);
}

QDateTime ClientsView::now() const
{
    if (m_context.services.tracker && m_context.services.tracker->now().isValid()) {
        return m_context.services.tracker->now();
    }
    return m_context.services.clock ? m_context.services.clock->now() : QDateTime::currentDateTime();
}

void ClientsView::refresh()
{
    clearLayout(m_column);
    const Store &store = *m_context.services.store;
    const QList<Client> &clients = store.db().clients;
    if (clients.isEmpty()) {
        auto *tile = new Card(16);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto *title = new QLabel(tr("No clients yet"));
        QFont font = title->font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
        auto *text = new QLabel(tr("Add the people and companies you work for. Link projects to them, give them a rate "
                                   "once, and see over the months and years what each one brings in."));
        text->setWordWrap(true);
        makeSecondary(text);
        column->addWidget(title);
        column->addWidget(text);
        tile->setContent(content);
        tile->setObjectName(QStringLiteral("noClients"));
        m_column->addWidget(tile);
        m_column->addStretch(1);
        return;
    }
    const QHash<QUuid, Figures> all = figures(store, yearAround(now()));
    auto *list = new Card(4);
    list->setObjectName(QStringLiteral("clientList"));
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < clients.size(); ++i) {
        if (i > 0) {
            rows->addWidget(makeDivider());
        }
        rows->addWidget(makeRow(clients[i], all.value(clients[i].id)));
    }
    list->setContent(content);
    m_column->addWidget(list);
    m_column->addStretch(1);
}

QWidget *ClientsView::makeRow(const Client &client, const Figures &figures)
{
    auto *row = new RowButton;
    row->setObjectName(QStringLiteral("clientRow"));
    row->setProperty("clientID", client.id);
    row->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(new ClientAvatar(client, 18));
    auto *name = plainLabel(client.name);
    name->setObjectName(QStringLiteral("clientName"));
    layout->addWidget(name);
    auto *count = new QLabel(projectCountText(figures.projects));
    count->setObjectName(QStringLiteral("projectCount"));
    makeSecondary(count);
    layout->addWidget(count);
    layout->addStretch(1);
    auto *hours = new QLabel(formatHours(figures.seconds));
    hours->setObjectName(QStringLiteral("clientHours"));
    makeSecondary(hours);
    layout->addWidget(hours);
    auto *money = new QLabel(m_context.services.store->money(figures.money));
    money->setObjectName(QStringLiteral("clientMoney"));
    money->setMinimumWidth(90);
    money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(money);
    row->setMinimumHeight(layout->sizeHint().height());
    const QUuid id = client.id;
    connect(row, &QPushButton::clicked, this, [this, id] {
        if (m_context.services.navigator) {
            m_context.services.navigator->setSelection(Destination::client(id));
        }
    });
    return row;
}

void ClientsView::newClient()
{
    if (!m_context.naming) {
        return;
    }
    Store *store = m_context.services.store;
    Navigator *navigator = m_context.services.navigator;
    m_context.naming(NameRequest::make(tr("New client"), QString(), [store, navigator](const QString &name) {
        if (name.trimmed().isEmpty()) {
            return;
        }
        const Client client = store->addClient(name.trimmed());
        if (navigator) {
            navigator->setSelection(Destination::client(client.id));
        }
    }));
}

QWidget *ClientsView::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("newClient"));
    add->setText(tr("New client"));
    add->setToolTip(tr("New client"));
    add->setIcon(QIcon::fromTheme(QStringLiteral("contact-new")));
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(add, &QToolButton::clicked, this, &ClientsView::newClient);
    row->addWidget(add);
    return items;
}

} // namespace wl
