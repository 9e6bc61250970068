#pragma once

#include <QWidget>

class QLabel;

namespace wl {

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

} // namespace wl
