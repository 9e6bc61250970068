#include "Settings.h"

#include "Paths.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QFileInfo>

namespace wl {

QString Settings::defaultFile()
{
    if (Paths::usesSeparateData()) {
        return Paths::dataFolder() + QStringLiteral("/settings.ini");
    }
    return Paths::configFolder() + QStringLiteral("/Worklark.conf");
}

namespace {

// The settings name clients and hold the account: the file and its folder are the user's alone.
const QString &preparedPrivately(const QString &file)
{
    PrivateFiles::makeFolder(QFileInfo(file).absolutePath());
    PrivateFiles::tightenOrCreateFile(file);
    return file;
}

} // namespace

Settings::Settings(const QString &file, QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(preparedPrivately(file), QSettings::IniFormat))
{
}

Settings::~Settings() = default;

QVariant Settings::value(const QString &key, const QVariant &fallback) const
{
    return m_settings->value(key, fallback);
}

bool Settings::boolValue(const QString &key, bool fallback) const
{
    return m_settings->value(key, fallback).toBool();
}

std::optional<bool> Settings::strictBoolValue(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // The settings file gives every value back as text.
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

int Settings::intValue(const QString &key, int fallback) const
{
    bool ok = false;
    const int result = m_settings->value(key, fallback).toInt(&ok);
    return ok ? result : fallback;
}

double Settings::doubleValue(const QString &key, double fallback) const
{
    bool ok = false;
    const double result = m_settings->value(key, fallback).toDouble(&ok);
    return ok ? result : fallback;
}

QString Settings::stringValue(const QString &key, const QString &fallback) const
{
    return m_settings->value(key, fallback).toString();
}

bool Settings::contains(const QString &key) const
{
    return m_settings->contains(key);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    if (m_settings->contains(key) && m_settings->value(key) == value) {
        return;
    }
    m_settings->setValue(key, value);
    Q_EMIT changed(key);
}

void Settings::remove(const QString &key)
{
    if (!m_settings->contains(key)) {
        return;
    }
    m_settings->remove(key);
    Q_EMIT changed(key);
}

void Settings::sync()
{
    m_settings->sync();
}

QString Settings::fileName() const
{
    return m_settings->fileName();
}

QStringList Settings::allKeys() const
{
    return m_settings->allKeys();
}

} // namespace wl
