// A group's page in a window of its own over a fresh store, for a test that
// clicks and types on a real display. It prints where its controls are and
// every change of the group.
#include "datastore/Store.h"
#include "lists/GroupView.h"
#include "mainwindow/Navigator.h"
#include "pictures/GroupIcon.h"
#include "pictures/GroupIconPicker.h"
#include "platform/Clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

using namespace wl;

namespace {

void say(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

QString centre(QWidget *widget)
{
    const QPoint point = widget->mapToGlobal(widget->rect().center());
    return QStringLiteral("%1 %2").arg(point.x()).arg(point.y());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    TestClock clock(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
    Store store(&clock, folder.filePath(QStringLiteral("data.json")));
    const ProjectGroup group = store.addGroup(QStringLiteral("Films"));
    Navigator navigator;
    PageContext context;
    context.services.store = &store;
    context.services.clock = &clock;
    context.services.navigator = &navigator;
    GroupView page(context, group.id);
    page.setWindowTitle(QStringLiteral("Group page on the desktop"));
    page.resize(700, 420);
    QObject::connect(&store, &Store::dbChanged, [&store, id = group.id] {
        if (const std::optional<ProjectGroup> now = store.group(id)) {
            say(QStringLiteral("group %1|%2").arg(now->name, now->symbol));
        }
    });
    page.show();
    // Where to click, once the window manager has placed the window.
    QTimer::singleShot(500, &page, [&page] {
        say(QStringLiteral("icon ") + centre(page.iconButton()));
        say(QStringLiteral("name ") + centre(page.nameField()));
    });
    QObject::connect(page.iconButton(), &QAbstractButton::clicked, &page, [&page] {
        QTimer::singleShot(300, &page, [&page] {
            if (page.iconPopover() && page.iconPopover()->isVisible()) {
                auto *picker = page.iconPopover()->findChild<GroupIconPicker *>();
                say(QStringLiteral("popover ") + centre(picker->cells().at(1)) + QLatin1Char(' ') + groupIconSymbols().at(1));
            }
        });
    });
    return application.exec();
}
