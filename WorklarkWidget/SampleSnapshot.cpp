/*
 * Fills a snapshot with fixed example figures, marked as running; only its update time comes from
 * the caller.
 */
#include "SampleSnapshot.h"

namespace wl::widget {

WidgetSnapshot sampleSnapshot(const QDateTime &now)
{
    WidgetSnapshot sample;
    sample.project = QStringLiteral("Brand film");
    sample.running = true;
    sample.todaySeconds = 21540;
    sample.todayMoney = QStringLiteral("€487,12");
    sample.updated = now;
    return sample;
}

} // namespace wl::widget
