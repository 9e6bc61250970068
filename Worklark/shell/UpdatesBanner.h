#pragma once

#include <QWidget>

class QLabel;

namespace wl {

class MainWindow;
class Updates;

// The line that says a newer Worklark is available, with its update button.
// It shows nothing while no update is known.
class UpdateBanner : public QWidget
{
    Q_OBJECT
public:
    UpdateBanner(Updates *updates, bool compact, QWidget *parent = nullptr);

    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    Updates *m_updates;
    bool m_compact;
    QLabel *m_label = nullptr;
};

// Puts the full banner above the window's page while the updates know a newer version.
void installUpdateBanner(MainWindow *window, Updates *updates);

} // namespace wl
