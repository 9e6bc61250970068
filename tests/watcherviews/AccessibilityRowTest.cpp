/*
 * Checks the row that asks for the accessibility permission, in its full and its compact form.
 * Both read the permission from the same simulated windows service; the test compares the texts a
 * user would see before and after it is granted, and saves pictures of the rows in the temporary
 * folder.
 */
#include "watcherviews/AccessibilityRow.h"

#include "platform/sim/SimWorkspace.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// Labels come first and buttons after them, whatever their place in the layout. Labels of a single
// character are left out. isVisibleTo also works for a row that was never shown, where isVisible
// would be false for all its children.
QStringList visibleTexts(const QWidget &row)
{
    QStringList texts;
    for (const QLabel *label : row.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&row) && label->text().size() > 1) {
            texts.append(label->text());
        }
    }
    for (const QAbstractButton *button : row.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&row)) {
            texts.append(button->text());
        }
    }
    return texts;
}

TEST(AccessibilityRow, ShowsTheStateOfThePermissionAndFollowsIt)
{
    SimWindows windows;
    windows.setTrusted(false);
    AccessibilityRow full(false, &windows);
    AccessibilityRow compact(true, &windows);
    // The rows are never shown, so they get a size by hand before they are drawn into a picture.
    full.resize(420, full.sizeHint().height());
    compact.resize(300, compact.sizeHint().height());
    full.grab().save(QDir::temp().filePath(QStringLiteral("accessibility-row-request.png")));
    compact.grab().save(QDir::temp().filePath(QStringLiteral("accessibility-row-compact.png")));

    EXPECT_EQ(visibleTexts(full), QStringList({QStringLiteral("Let Worklark see which project is open"),
                                               QStringLiteral("Allow…")}));
    EXPECT_EQ(visibleTexts(compact), QStringList({QStringLiteral("Allow Accessibility to follow your projects"),
                                                  QStringLiteral("Allow…")}));

    // The spy has to exist before the click, or the signal would be missed.
    QSignalSpy asked(&compact, &AccessibilityRow::allowRequested);
    QTest::mouseClick(compact.findChild<QAbstractButton *>(QStringLiteral("allow")), Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);

    // After the refresh the full row keeps a confirmation without a button, while the compact one
    // has nothing left to show.
    windows.setTrusted(true);
    full.refresh();
    compact.refresh();
    EXPECT_EQ(visibleTexts(full), QStringList {QStringLiteral("Worklark can see which project is open")});
    EXPECT_TRUE(visibleTexts(compact).isEmpty());
    full.grab().save(QDir::temp().filePath(QStringLiteral("accessibility-row-granted.png")));
}

} // namespace
