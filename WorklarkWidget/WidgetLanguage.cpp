/*
 * Finds the widget's interface language by reading the main program's settings file, so that the
 * two can agree.
 */
#include "WidgetLanguage.h"

#include "widgetshared/OfferedLanguages.h"

#include <QDir>
#include <QSettings>

namespace wl::widget {

QString configHome()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    return config.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : config;
}

QString chosenLanguage(const QString &configHome)
{
    const QSettings settings(configHome + QStringLiteral("/Worklark/Worklark.conf"), QSettings::IniFormat);
    const QString chosen = languageChoice(settings.value(languageSettingKey()));
    // A choice of "pt-BR" becomes "pt_BR", the form used in the translations' names.
    return QString(chosen).replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace wl::widget
