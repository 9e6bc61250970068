#pragma once

#include <QWidget>

namespace wl {

class AppCatalog;

// The file manager's fixed chip in every project's helper apps: finding and
// moving files always counts.
class FinderChip : public QWidget
{
    Q_OBJECT
public:
    explicit FinderChip(AppCatalog *catalog, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace wl
