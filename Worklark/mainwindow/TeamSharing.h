#pragma once

#include <QObject>
#include <QString>
#include <QUuid>

namespace wl {

class Store;

// Sharing projects with teams. This marks the records; the team sync of the
// account subsystems takes over sending them.
class TeamSharing : public QObject
{
    Q_OBJECT
public:
    explicit TeamSharing(Store *store, QObject *parent = nullptr);

    // The project, and its client when it has one, become shared with the team; then a sync starts.
    virtual void share(const QUuid &projectID, const QString &teamID);
    virtual void syncNow();

protected:
    Store *m_store;
};

} // namespace wl
