/*
 * Turns the store's report of an unreadable or unsaved data file into something the user sees. The
 * start problem is shown on demand in a non-modal alert, so the launch goes on behind it. Save
 * problems arrive through the store's signal and are posted or withdrawn under one identifier.
 */
#include "DataFileAlerts.h"

#include "datastore/Store.h"
#include "platform/Services.h"

#include <QDir>
#include <QMessageBox>

namespace wl {

DataFileAlerts::DataFileAlerts(Store *store, Notifications *notifications, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_notifications(notifications)
{
    connect(m_store, &Store::saveProblemChanged, this, &DataFileAlerts::saveProblemChanged);
}

DataFileAlerts::~DataFileAlerts()
{
    // The alert has no parent, so one still open is deleted here; a closed one has deleted itself
    // and left the pointer null.
    delete m_startAlert;
}

void DataFileAlerts::showStartProblem()
{
    if (m_store->message().isEmpty() || m_startAlert) {
        return;
    }
    m_startAlert = new QMessageBox(QMessageBox::Warning, tr("Worklark couldn't read its data"), m_store->message());
    if (!m_store->keptFile().isEmpty()) {
        m_startAlert->setInformativeText(
            tr("Nothing was deleted: the old file is kept at %1.")
                .arg(QDir::toNativeSeparators(m_store->keptFile())));
    }
    m_startAlert->setAttribute(Qt::WA_DeleteOnClose);
    // The main window or the welcome page open right after; the alert must not end up behind them.
    m_startAlert->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_startAlert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_startAlert->show();
    m_startAlert->raise();
    m_startAlert->activateWindow();
}

void DataFileAlerts::saveProblemChanged()
{
    // Without a notification service, failing saves go unannounced.
    if (!m_notifications) {
        return;
    }
    const QString problem = m_store->saveProblem();
    if (problem.isEmpty()) {
        m_notifications->withdraw(saveNotification);
        return;
    }
    // Both texts go into one arg() call, so a "%2" inside the system's reason is not taken for a
    // placeholder.
    m_notifications->post(saveNotification, tr("Worklark couldn't save your data"),
                          tr("%1 (%2). Worklark keeps your changes while it runs and tries again with every change.")
                              .arg(problem, QDir::toNativeSeparators(m_store->dataFilePath())));
}

} // namespace wl

#include "moc_DataFileAlerts.cpp"
