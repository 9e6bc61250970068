#include "WidgetLanguage.h"

#include <QDir>
#include <QRegularExpression>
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
    const QStringList languages = settings.value(QStringLiteral("AppleLanguages")).toStringList();
    if (languages.isEmpty()) {
        return {};
    }
    static const QRegularExpression offered(QStringLiteral("^(en|de|es|fr|it|nl|pt-BR)(-.*)?$"));
    const QRegularExpressionMatch match = offered.match(languages.first());
    return match.hasMatch() ? match.captured(1).replace(QLatin1Char('-'), QLatin1Char('_')) : QString();
}

} // namespace wl::widget
