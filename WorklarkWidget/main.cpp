#include "TodayWidget.h"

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
    if (translator.load(QLocale(), QStringLiteral("worklark"), QStringLiteral("_"),
                        QStringLiteral(":/widget/translations"))) {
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
