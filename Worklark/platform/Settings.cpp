/*
 * Wraps a QSettings INI file and announces changes to it. Before QSettings opens the file, the
 * constructor makes its folder private, moves aside anything there that is not a regular file, and
 * tightens or creates the file. Reads go to m_settings, with stricter conversions where a caller
 * needs them. setValue and remove emit changed after the store has been altered, and do nothing
 * when there is nothing to alter.
 */
#include "Settings.h"

#include "Log.h"
#include "Paths.h"
#include "PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace wl {

QString Settings::defaultFile()
{
    if (Paths::usesSeparateData()) {
        return Paths::dataFolder() + QStringLiteral("/settings.ini");
    }
    return Paths::configFolder() + QStringLiteral("/Worklark.conf");
}

namespace {

// Something other than a file in the settings' place (a FIFO, a device) would block
// the start on its first read: it is moved aside, and the settings start afresh.
QString usableFile(const QString &file)
{
    struct stat info {};
    // stat follows links, so a link to a regular file is accepted. A missing file is accepted as
    // well and is created by preparedPrivately.
    if (::stat(QFile::encodeName(file).constData(), &info) != 0 || S_ISREG(info.st_mode)) {
        return file;
    }
    const QString aside = file + QStringLiteral(".unreadable-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // QFile::rename does not overwrite, so if the name with this second's time is taken, the file
    // stays where it is and the last case below applies.
    if (QFile::rename(file, aside)) {
        logLine(QStringLiteral("Settings file ") + file + QStringLiteral(" is not a regular file; kept as ") + aside
                + QStringLiteral(", starting with the standard settings"));
        return file;
    }
    logLine(QStringLiteral("Settings file ") + file
            + QStringLiteral(" is not a regular file and could not be moved aside; settings are kept until the program quits"));
    return QString();
}

// The settings name clients and hold the account: the file and its folder are the user's alone.
QString preparedPrivately(const QString &file)
{
    // The folder comes first, because the file can only be created in one that exists.
    PrivateFiles::makeFolder(QFileInfo(file).absolutePath());
    const QString usable = usableFile(file);
    if (!usable.isEmpty()) {
        PrivateFiles::tightenOrCreateFile(usable);
    }
    return usable;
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
    // QVariant takes text other than "false", "0" or nothing as true, so a stored "no" reads as
    // true. strictBoolValue tells such values apart.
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
    // A missing key ends here too, since its invalid value gives empty text, and so do "1", "0"
    // and "yes".
    return std::nullopt;
}

int Settings::intValue(const QString &key, int fallback) const
{
    bool ok = false;
    // Text that is not a whole number, such as "12px", clears ok and gives the fallback instead of
    // the 0 that toInt returns. doubleValue guards itself in the same way.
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
    // Without the contains test, an invalid value for a missing key would compare equal to what
    // value() returns and never be stored.
    if (m_settings->contains(key) && m_settings->value(key) == value) {
        return;
    }
    m_settings->setValue(key, value);
    // Emitted last, so a slot that reads the key gets the new value. Directly connected slots run
    // before this returns.
    Q_EMIT changed(key);
}

void Settings::remove(const QString &key)
{
    // QSettings would remove the keys below this one as well, but contains is true only for a key
    // with its own value, so a bare group name changes nothing.
    if (!m_settings->contains(key)) {
        return;
    }
    m_settings->remove(key);
    Q_EMIT changed(key);
}

void Settings::sync()
{
    // Also reads in what other processes wrote to the file; changed is not emitted for those
    // values.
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

#include "moc_Settings.cpp"
