#pragma once

#include <QWidget>

namespace wl::widget {

// One line of text that never wraps: when it is too wide it first shrinks its
// font, down to `minimumScale` of the size, and then ends in an ellipsis.
class FittingLabel : public QWidget
{
    Q_OBJECT
public:
    explicit FittingLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setMinimumScale(double scale);
    void setColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);

    // What is drawn now: the font after shrinking and the text after eliding.
    QFont shownFont() const;
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    double m_minimumScale = 1.0;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace wl::widget
