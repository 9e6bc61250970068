#pragma once

#include "ChartScale.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

namespace wl {

// A bar per calendar month, labelled with the short month name below and with
// value marks, grid lines and their labels along the trailing edge.
class MonthBars : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        QDate month;
        double value = 0;
    };

    static constexpr int chartHeight = 160;

    explicit MonthBars(QWidget *parent = nullptr);

    // valueText writes a mark's value ("€1,000.00").
    void setBars(const QList<Bar> &bars, const std::function<QString(double)> &valueText);

    qsizetype barCount() const { return m_bars.size(); }
    ChartScale scale() const { return m_scale; }
    QStringList markTexts() const;
    // Where bar i is drawn; empty for a bar of no height.
    QRectF barRect(qsizetype index) const;
    // The month labels that fit, by bar position.
    QList<qsizetype> labelledBars() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;
    // The bars as painted, in quarter pixels.
    QList<QRect> drawnBars() const;
    QRectF barRect(qsizetype index, const QRectF &plot) const;
    QString monthText(qsizetype index) const;
    QFont labelFont() const;

    QList<Bar> m_bars;
    ChartScale m_scale;
    std::function<QString(double)> m_valueText;
};

} // namespace wl
