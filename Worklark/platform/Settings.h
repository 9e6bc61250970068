#pragma once

#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>
#include <optional>

namespace wl {

// The user's interface settings (not the counting preferences, which live in the
// data file). Subsystems keep typed accessors for their own keys beside their code.
class Settings : public QObject
{
    Q_OBJECT
public:
    // The settings file for this run: settings.ini in the WORKLARK_DATA folder when
    // that is set, else Worklark.conf in the user's config folder.
    static QString defaultFile();

    explicit Settings(const QString &file = defaultFile(), QObject *parent = nullptr);
    ~Settings() override;

    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool boolValue(const QString &key, bool fallback = false) const;
    // A switch only when the stored value is a Boolean; anything else is none.
    std::optional<bool> strictBoolValue(const QString &key) const;
    int intValue(const QString &key, int fallback = 0) const;
    double doubleValue(const QString &key, double fallback = 0) const;
    QString stringValue(const QString &key, const QString &fallback = {}) const;
    bool contains(const QString &key) const;

    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    void sync();

    QString fileName() const;
    QStringList allKeys() const;

Q_SIGNALS:
    void changed(const QString &key);

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace wl
