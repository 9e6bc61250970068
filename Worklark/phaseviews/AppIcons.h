#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

namespace wl {

class AppCatalog;

// A row of application icons, each application once, cut off after `limit`
// with a "+N" count of the others.
class AppIcons : public QWidget
{
    Q_OBJECT
public:
    AppIcons(AppCatalog *catalog, const QStringList &bundleIDs, int size, int limit, QWidget *parent = nullptr);

    // Each identifier the first time it occurs.
    static QStringList distinct(const QStringList &bundleIDs);
    // The identifiers shown as icons, in order.
    QStringList shown() const { return m_shown; }
    // The "+N" count, or nothing.
    QLabel *moreLabel() const { return m_more; }

private:
    QStringList m_shown;
    QLabel *m_more = nullptr;
};

} // namespace wl
