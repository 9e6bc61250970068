#include "TodayWidget.h"
#include "WidgetLanguage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace wl::widget;


int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("worklark-widget"));
    QApplication::setOrganizationName(QStringLiteral("Worklark"));
    QApplication::setDesktopFileName(QStringLiteral("nl.tobrindunhaveld.worklark.widget"));

    QTranslator translator;
    const QString chosen = chosenLanguage(configHome());
    const bool loaded = chosen.isEmpty()
        ? translator.load(QLocale(), QStringLiteral("worklark"), QStringLiteral("_"), QStringLiteral(":/widget/translations"))
        : translator.load(QStringLiteral("worklark_") + chosen, QStringLiteral(":/widget/translations"));
    if (loaded) {
        QApplication::installTranslator(&translator);
    }
    QApplication::setApplicationDisplayName(TodayWidget::displayName());

    QCommandLineParser parser;
    parser.setApplicationDescription(TodayWidget::description());
    parser.addHelpOption();
    const QCommandLineOption medium(QStringLiteral("medium"), QStringLiteral("Show the medium size, with today's projects."));
    parser.addOption(medium);
    parser.process(application);

    TodayWidget widget(parser.isSet(medium) ? Family::SystemMedium : Family::SystemSmall);
    widget.show();
    return QApplication::exec();
}
