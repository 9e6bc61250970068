/*
 * Lays out one icon per distinct bundle id, up to the limit, and counts the rest in a label.
 * Everything is built in the constructor, so a changed list needs a new widget.
 */
#include "AppIcons.h"

#include "look/TextStyle.h"
#include "watchers/AppCatalog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSet>

#include <algorithm>

namespace wl {

AppIcons::AppIcons(AppCatalog *catalog, const QStringList &bundleIDs, int size, int limit, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    const QStringList ids = distinct(bundleIDs);
    // A negative limit shows no icons, a large one shows them all. Six distinct ids with a limit
    // of 4 give four icons and +2.
    const int kept = std::clamp(limit, 0, int(ids.size()));
    m_shown = ids.mid(0, kept);
    for (const QString &bundleID : std::as_const(m_shown)) {
        auto *icon = new QLabel(this);
        icon->setObjectName(bundleID);
        icon->setFixedSize(size, size);
        const QIcon image = catalog ? catalog->icon(bundleID) : QIcon::fromTheme(QStringLiteral("application-x-executable"));
        // Drawn at the screen's pixel ratio, so the icon stays sharp on a scaled display.
        icon->setPixmap(image.pixmap(QSize(size, size), devicePixelRatioF()));
        icon->setScaledContents(true);
        layout->addWidget(icon, 0, Qt::AlignVCenter);
    }
    if (ids.size() > kept) {
        m_more = new QLabel(tr("+%1").arg(ids.size() - kept), this);
        m_more->setObjectName(QStringLiteral("more"));
        applyTextStyle(m_more, TextStyle::Caption);
        makeSecondary(m_more);
        layout->addWidget(m_more, 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QStringList AppIcons::distinct(const QStringList &bundleIDs)
{
    // The set answers whether an id came before; the list keeps the order, which the set would
    // lose.
    QStringList found;
    QSet<QString> seen;
    for (const QString &id : bundleIDs) {
        if (!seen.contains(id)) {
            seen.insert(id);
            found.append(id);
        }
    }
    return found;
}

} // namespace wl

#include "moc_AppIcons.cpp"
