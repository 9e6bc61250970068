#pragma once

#include <QWidget>

namespace wl {

// The small dark "AGREED" tag beside the label of the figure agreed with the client.
class PayCardBadge : public QWidget
{
    Q_OBJECT
public:
    explicit PayCardBadge(QWidget *parent = nullptr);

    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont badgeFont() const;
};

} // namespace wl
