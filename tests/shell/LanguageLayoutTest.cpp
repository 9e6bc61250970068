/*
 * Shows the main window's overview page in seven languages, filled with sample work, and fails if
 * a visible control reaches past the window's left or right edge. For each language the
 * translation is loaded first, then the program is built and given its data, and the controls are
 * measured once pending events have been handled. A picture of each window is saved in the test
 * home.
 */
#include "ProgramFixture.h"
#include "ScopedTranslation.h"
#include "TestSupport.h"

#include "datastore/Store.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Navigator.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace wl;
using namespace wl::test;

namespace {

// A few weeks of work on projects paid by the hour, by the day and at a fixed price.
void addSampleWork(Store &store, const QDateTime &now)
{
    struct Sample
    {
        const char *name;
        PayKind pay;
    };
    QList<QUuid> projects;
    for (const Sample &sample : {Sample {"Harbour site & shop", PayKind::Hourly}, Sample {"Logo", PayKind::Daily},
                                 Sample {"Book layout", PayKind::Fixed}}) {
        const Project project = store.addProject();
        store.renameProject(project.id, QString::fromUtf8(sample.name));
        projects.append(project.id);
        // The record is looked up by id and changed inside update, because the project above is a
        // local copy.
        store.update([&](Database &db) {
            for (Project &record : db.projects) {
                if (record.id == project.id) {
                    record.pay = sample.pay;
                    record.rate = 95;
                    record.dayRate = 640;
                    record.budgetTotal = 12500;
                    record.budgetDays = 10;
                }
            }
        });
    }
    store.update([&](Database &db) {
        for (int day = 0; day < 21; ++day) {
            for (qsizetype index = 0; index < projects.size(); ++index) {
                Session session;
                session.id = QUuid::createUuid();
                session.projectID = projects.at(index);
                // The three sessions of a day don't overlap. Index 0 starts 8 hours before now and
                // lasts 5400 s, to 6.5 hours before; index 1 starts at 6 hours and lasts 6000 s;
                // index 2 starts at 4 hours and lasts 6600 s.
                session.start = now.addDays(-day).addSecs(-3600 * (8 - 2 * index));
                session.end = session.start.addSecs(5400 + 600 * index);
                db.sessions.append(session);
            }
        }
        // The loop above goes back in time day by day; sorting puts the oldest start first.
        std::sort(db.sessions.begin(), db.sessions.end(), [](const Session &a, const Session &b) { return a.start < b.start; });
    });
}

QString describe(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        text = button->text();
    }
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName() + QStringLiteral(" «")
        + text + QStringLiteral("»");
}

// Every control that shows in the window, and how far it runs past the window's right edge.
QStringList runningOver(QWidget *window)
{
    QStringList over;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden controls take no room, and a child that is a window of its own isn't laid out
        // inside this one.
        if (!widget->isVisibleTo(window) || widget->isWindow()) {
            continue;
        }
        const int right = widget->mapTo(window, QPoint(widget->width(), 0)).x();
        const int left = widget->mapTo(window, QPoint(0, 0)).x();
        // In a window 860 wide, a control from 800 to 860 still fits and one to 861 is reported.
        if (right > window->width() || left < 0) {
            over.append(describe(widget) + QStringLiteral(" ends at ") + QString::number(right));
        }
    }
    return over;
}

} // namespace

TEST(LanguageLayout, TheOverviewFitsTheFirstWindowInEveryLanguage)
{
    for (const QString language : {"en", "de", "es", "fr", "it", "nl", "pt_BR"}) {
        SCOPED_TRACE(language.toStdString());
        // Declared before the program, so the translation is there when the texts are made and
        // goes after the program does.
        const ScopedTranslation translation(language, wl::test::place("WORKLARK_TRANSLATIONS_DIR"));
        ASSERT_TRUE(translation.loaded());
        ProgramFixture program;
        addSampleWork(*program.parts->store(), program.testClock->now());
        program.app->delegate()->showMainWindow();
        MainWindow *window = program.app->mainWindow();
        ASSERT_TRUE(window);
        program.app->delegate()->navigator()->setSelection(Destination::page(Destination::Kind::overview));
        // Handling one round of events can post more, such as a new layout, so several rounds run
        // before measuring.
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
        // A window that had grown to hold its content would pass the check below without fitting
        // the first size.
        EXPECT_EQ(window->size(), QSize(860, 600));
        window->grab().save(QDir(testHome()).filePath(QStringLiteral("overview-%1.png").arg(language)));
        const QStringList over = runningOver(window);
        EXPECT_TRUE(over.isEmpty()) << over.join(u'\n').toStdString();
    }
}
