/*
 * Runs the widget as a program of its own: it reads the options, creates a fitting application
 * object, loads the translation and shows one TodayWidget until the event loop ends. The names are
 * set before the widget is built, because its QSettings depend on them.
 */
#include "TodayWidget.h"
#include "WidgetLanguage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTranslator>

#include <memory>

using namespace wl::widget;

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    // The program's name at index 0 is kept, because the parser skips the first argument.
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

void loadTranslation(QTranslator &translator)
{
    const QString chosen = chosenLanguage(configHome());
    // Without a choice Qt goes through the system's interface languages. With one, such as pt_BR,
    // it tries worklark_pt_BR and can fall back to worklark_pt.
    const bool loaded = chosen.isEmpty()
        ? translator.load(QLocale(), QStringLiteral("worklark"), QStringLiteral("_"), QStringLiteral(":/widget/translations"))
        : translator.load(QStringLiteral("worklark_") + chosen, QStringLiteral(":/widget/translations"));
    if (loaded) {
        // Qt keeps only the pointer, so the translator must live as long as the event loop; main
        // holds it.
        QCoreApplication::installTranslator(&translator);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption medium(QStringLiteral("medium"), QStringLiteral("Show the medium size, with today's projects."));
    parser.addOption(medium);
    // The help and the version are answered without a display. Anything not understood here may
    // be one of Qt's own options (-display, -platform), which QApplication takes out first.
    const bool answerOnly = parser.parse(argumentsOf(argc, argv)) && (parser.isSet(help) || parser.isSet(version));
    std::unique_ptr<QCoreApplication> application;
    if (answerOnly) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        application = std::make_unique<QApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("worklark-widget"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORKLARK_VERSION_TEXT));
    QCoreApplication::setOrganizationName(QStringLiteral("Worklark"));
    QTranslator translator;
    loadTranslation(translator);
    parser.setApplicationDescription(TodayWidget::description());
    // Prints the help, the version or the mistake, and ends the program for them.
    parser.process(*application);

    // Reached only with a full QApplication: for help or version, process has already ended the
    // program.
    QApplication::setDesktopFileName(QStringLiteral("nl.tobrindunhaveld.worklark.widget"));
    QApplication::setApplicationDisplayName(TodayWidget::displayName());
    TodayWidget widget(parser.isSet(medium) ? Family::SystemMedium : Family::SystemSmall);
    widget.show();
    return QApplication::exec();
}
