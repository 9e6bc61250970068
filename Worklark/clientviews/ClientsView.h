#pragma once

#include "datastore/TimeSpan.h"
#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"

#include <QHash>
#include <QScrollArea>
#include <QUuid>

class QVBoxLayout;

namespace wl {

struct Client;
class Store;

// Every client with the hours and money of its projects in the current calendar
// year; a click opens the client's page.
class ClientsView : public QScrollArea, public PageToolbar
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
    static QHash<QUuid, Figures> figures(const Store &store, const TimeSpan &year);
    // "1 project", "%lld projects".
    static QString projectCountText(qsizetype count);
    // The calendar year around the moment, in its zone.
    static TimeSpan yearAround(const QDateTime &moment);

    QWidget *makeToolbar() override;
    void newClient();
    void refresh();

private:
    QDateTime now() const;
    QWidget *makeRow(const Client &client, const Figures &figures);

    PageContext m_context;
    QVBoxLayout *m_column;
};

} // namespace wl
