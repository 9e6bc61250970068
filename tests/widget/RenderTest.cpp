/*
 * Grabs widgets built from a snapshot file that is replaced or removed before each round, and
 * checks that the picture has its family's size and can be saved. The last picture skips the file:
 * a bare TodayView gets the placeholder entry directly.
 */
#include "TestSupport.h"
#include "TodayWidget.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wl::widget;

// Renders the widget in each size and state to PNGs beside the test's home, so
// the looks can be checked by eye.
TEST(TodayWidgetRendering, DrawsEverySizeAndState)
{
    const QString folder = wl::test::testHome() + QStringLiteral("/widget-renders");
    QDir().mkpath(folder);
    const QDateTime now(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);
    // The lines add up to the total: 16200 + 7320 + 4200 = 27720 seconds. The long project name
    // tries out how the text fits.
    const QByteArray withLines = R"({"project":"Brand film for the spring campaign of Harbour & Co","running":false,)"
                                 R"("todaySeconds":27720,"todayMoney":"€612,40","lines":[)"
                                 R"({"name":"Brand film for the spring campaign","seconds":16200},)"
                                 R"({"name":"Logo","seconds":7320},{"name":"Website","seconds":4200}],"updated":"2026-03-04T09:59:00Z"})";
    const QString file = folder + QStringLiteral("/widget.json");
    struct Render {
        QString name;
        Family family;
        QByteArray json;
    };
    const QList<Render> renders{
        {QStringLiteral("small-empty"), Family::SystemSmall, {}},
        {QStringLiteral("medium-lines"), Family::SystemMedium, withLines},
        {QStringLiteral("small-lines"), Family::SystemSmall, withLines},
    };
    for (const Render &render : renders) {
        // A file left by an earlier run would give the empty case figures to show.
        QFile::remove(file);
        if (!render.json.isEmpty()) {
            // Closed at the end of this block, so the text is on disk before the widget reads it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(render.json);
        }
        TodayWidget widget(render.family, [now] { return now; }, file, folder + QStringLiteral("/reload"));
        const QImage image = widget.grab().toImage();
        // A grabbed image counts device pixels, so this equality supposes a screen scale of 1.
        EXPECT_EQ(image.size(), TodayWidget::sizeFor(render.family));
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + render.name + QStringLiteral(".png")));
    }

    TodayView sample(Family::SystemMedium);
    sample.setEntry(Provider::placeholder(now));
    // No window lays out this view, so it is given its size by hand.
    sample.resize(TodayWidget::sizeFor(Family::SystemMedium) - QSize(32, 32));
    EXPECT_TRUE(sample.grab().save(folder + QStringLiteral("/medium-sample-view.png")));
}
