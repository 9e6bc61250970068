#pragma once

#include "platform/Services.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>

#include <optional>

namespace wl {

// Desktop notifications through the freedesktop notification service. Clicking a
// notification answers with an empty action; its buttons answer with their ids.
class DBusNotifications final : public Notifications
{
    Q_OBJECT
public:
    explicit DBusNotifications(const QDBusConnection &bus, const QString &desktopEntry, QObject *parent = nullptr);

    void post(const QString &identifier, const QString &title, const QString &body,
              const QList<NotificationAction> &actions = {}) override;
    void postWithSound(const QString &identifier, const QString &title, const QString &body) override;
    void withdraw(const QString &identifier) override;
    bool allowed() const override;

    // The action list as the service takes it: key and label, one after the other.
    static QStringList actionList(const QList<NotificationAction> &actions);
    // Services that read markup in the body would act on "<" and "&" in names and titles.
    static QString plainBody(const QString &body, bool serviceReadsMarkup);

private Q_SLOTS:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    struct Post
    {
        QString identifier;
        QString title;
        QString body;
        QList<NotificationAction> actions;
        bool sound = false;
    };

    void queue(const Post &post);

    void askCapabilities();
    void send(const Post &post);
    void remember(const QString &identifier, uint id);
    void close(uint id);

    QDBusConnection m_bus;
    QString m_desktopEntry;
    QHash<QString, uint> m_ids;
    QHash<uint, QString> m_identifiers;
    QSet<QString> m_pending;
    QSet<QString> m_withdrawnWhilePending;
    std::optional<bool> m_readsMarkup;
    bool m_askingCapabilities = false;
    QList<Post> m_waiting; // posted before the service told whether it reads markup
};

} // namespace wl
