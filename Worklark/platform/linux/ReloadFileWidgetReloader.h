#pragma once

#include "platform/Services.h"

#include <QString>

namespace wl {

// Tells the widget program to read its snapshot again by rewriting a small file
// beside the snapshot, which the widget watches.
class ReloadFileWidgetReloader final : public WidgetReloader
{
public:
    static QString fileName() { return QStringLiteral("reload"); }

    explicit ReloadFileWidgetReloader(const QString &folder);

    void reloadTimelines() override;
    QString filePath() const;

private:
    QString m_folder;
    quint64 m_count = 0;
};

} // namespace wl
