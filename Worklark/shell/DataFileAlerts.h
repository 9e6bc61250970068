#pragma once

#include <QObject>
#include <QPointer>

#include <QMessageBox>

namespace wl {

class Notifications;
class Store;

// Tells the user what went wrong with the data file: at start, an alert when an
// unreadable file was set aside; while saves fail, a notification with the
// system's reason, withdrawn once a save succeeds.
class DataFileAlerts : public QObject
{
    Q_OBJECT
public:
    static inline const QString saveNotification = QStringLiteral("data-file-not-saved");

    DataFileAlerts(Store *store, Notifications *notifications, QObject *parent = nullptr);
    ~DataFileAlerts() override;

    // Shows the alert about the file read at start, when there is something to say.
    void showStartProblem();
    QMessageBox *startAlert() const { return m_startAlert; }

private:
    void saveProblemChanged();

    Store *m_store;
    Notifications *m_notifications;
    QPointer<QMessageBox> m_startAlert;
};

} // namespace wl
