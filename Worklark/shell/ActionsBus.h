#pragma once

#include "launch/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>

class QDBusArgument;

namespace wl {

class ShortcutActions;

// One project as the bus lists it: its identifier and name.
struct BusProject
{
    QString id;
    QString name;
};

QDBusArgument &operator<<(QDBusArgument &argument, const BusProject &project);
const QDBusArgument &operator>>(const QDBusArgument &argument, BusProject &project);

// The counting actions on the session bus, for scripts and desktop tools. A
// failed action answers with a bus error carrying the same text as the command line.
class ActionsBus : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "nl.tobrindunhaveld.worklark.Actions")
public:
    static QString serviceName();
    static QString objectPath();
    static QString interfaceName();
    static QString failedError();

    explicit ActionsBus(ShortcutActions *actions, QObject *parent = nullptr);
    ~ActionsBus() override;

    // False, with a line in the log, when there is no bus or the name is taken.
    bool registerOn(QDBusConnection connection);
    bool registerOnSessionBus();

public Q_SLOTS:
    QString Start(const QString &project);
    QString Stop();
    QString Today();
    QList<wl::BusProject> Projects();

private:
    QString answer(const QStringList &arguments);
    QString answer(const SingleInstance::Reply &reply);

    ShortcutActions *m_actions;
    QString m_connectionName;
};

} // namespace wl

Q_DECLARE_METATYPE(wl::BusProject)
