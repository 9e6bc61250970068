/*
 * Draws the now card, the menu, the menu bar label and the tray icons into PNG files, and compares
 * nothing. The steps depend on their order, because the views share one store and tracker: the
 * idle card is grabbed before counting starts, the counting views after it, and the idle menu once
 * the tracker has stopped.
 */
#include "MenuBarFixture.h"

#include "menubar/MenuBarLabel.h"
#include "menubar/MenuView.h"

#include <QDir>
#include <QPainter>

namespace wl::test {

namespace {

// Pictures of the views with sample data, for looking at by eye. Only when
// MENUBAR_PICTURES names a folder.
TEST_F(MenuBarTest, RendersPicturesWhenAsked)
{
    const QString out = qEnvironmentVariable("MENUBAR_PICTURES");
    if (out.isEmpty()) {
        GTEST_SKIP() << "set MENUBAR_PICTURES to a folder";
    }
    QDir().mkpath(out);
    const QUuid poster = addProject(QStringLiteral("Poster for the R&D fair"), 3);
    const QUuid site = addProject(QStringLiteral("Website"), 5);
    const QUuid deck = addProject(QStringLiteral("Quarterly deck"), 2);
    addProject(QStringLiteral("Brochure"), 6);
    addSession(site, noon.addSecs(-9000), 2400);
    addSession(deck, noon.addSecs(-6000), 900);
    const Session current = addSession(poster, noon.addSecs(-3900), 3900, QStringLiteral("Keynote"));
    addWorkRule(deck);

    // this-> is needed because the new variable already hides the method of the same name inside
    // its own initialiser.
    NowCardParts parts = this->parts();
    NowCard idle(store.get(), tracker.get(), false, parts);
    idle.resize(560, idle.sizeHint().height());
    idle.grab().save(out + QStringLiteral("/nowcard-full-idle.png"));

    count(poster, current);
    // Poster's 3900 seconds and these 12 give a figure of 1:05:12, so the picture shows running
    // seconds.
    clock.advance(12);
    // Nothing is clicked here, so the actions can stay empty.
    MenuView menu(store.get(), tracker.get(), MenuActions {}, parts);
    menu.nowCard()->refreshFigure();
    menu.adjustSize();
    menu.grab().save(out + QStringLiteral("/menu-counting.png"));

    NowCard full(store.get(), tracker.get(), false, parts);
    full.resize(560, full.sizeHint().height());
    full.grab().save(out + QStringLiteral("/nowcard-full-counting.png"));

    tracker->stop(Tracker::StopMode::user);
    MenuView idleMenu(store.get(), tracker.get(), MenuActions {}, parts);
    idleMenu.adjustSize();
    idleMenu.grab().save(out + QStringLiteral("/menu-idle.png"));

    MenuBarLabelContent label {MenuBarLabelContent::Icon::timer, QStringLiteral("10:02"), true};
    renderMenuBarLabel(label, Qt::black, 22, 2).save(out + QStringLiteral("/label.png"));

    // The tray's square icons, each state on a light and on a dark panel.
    using Icon = MenuBarLabelContent::Icon;
    const QList<MenuBarLabelContent> states {{Icon::mark, {}, false}, {Icon::mark, QStringLiteral("1:05"), false},
                                             {Icon::pause, QStringLiteral("1:05"), false},
                                             {Icon::away, QStringLiteral("1:05"), false},
                                             {Icon::timer, QStringLiteral("1:05"), true}, {Icon::cup, {}, false},
                                             {Icon::notSaved, QStringLiteral("1:05"), false}};
    // Seven states at 48 pixels each plus a margin of 8 make 344 by 80. The image starts with
    // undefined pixels, and the two rectangles filled below cover all of it.
    QImage panels(24 * 2 * int(states.size()) + 8, 2 * 40, QImage::Format_ARGB32);
    QPainter painter(&panels);
    painter.fillRect(0, 0, panels.width(), 40, QColor(0xEE, 0xEE, 0xEE));
    painter.fillRect(0, 40, panels.width(), 40, QColor(0x22, 0x22, 0x22));
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < states.size(); ++i) {
            // Each 24 pixel icon has 8 pixels above and below it in its 40 pixel band. The last
            // one starts at 8 + 6 * 48 = 296 and ends at 320, inside the width.
            painter.drawPixmap(8 + i * 48, row * 40 + 8, renderTrayIcon(states.at(i), 24));
        }
    }
    // The painter must let go of the image before it is read for scaling. The default scaling does
    // no smoothing, so single pixels stay sharp at three times the size.
    painter.end();
    panels.scaled(panels.size() * 3).save(out + QStringLiteral("/tray-icons.png"));
}

} // namespace

} // namespace wl::test
