#pragma once

#include "summaries/SummaryData.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QWidget>

#include <functional>

class QPainter;

namespace wl {

// The money text of an amount (the store's currency and two decimals).
using MoneyText = std::function<QString(double)>;

// The printable page of a summary, laid out once in points: the header, one
// section per client block with its total, then "All together" or the empty
// text. The same drawing serves the preview and the PDF, so they look alike.
class SummaryPageDrawing
{
public:
    static constexpr qreal width = 595;
    static constexpr qreal margin = 40;

    SummaryPageDrawing(const SummaryData &data, const MoneyText &money);

    qreal height() const { return m_height; }
    // Draws the page with its top left corner at the painter's origin, one unit a point.
    void paint(QPainter &painter) const;
    // Every text of the page in reading order, for tests.
    QStringList texts() const;

private:
    struct Text
    {
        QRectF box;
        QString text;
        QFont font;
        bool secondary = false;
        int flags = 0;
    };

    void layOut(const SummaryData &data, const MoneyText &money);
    qreal addHeader(const SummaryData &data, qreal top);
    qreal addRow(qreal top, const QString &name, const QFont &nameFont, const QString &hours, const QFont &hoursFont,
                 bool hoursSecondary, const QString &money, const QFont &moneyFont, qreal moneyWidth);
    void addText(const QRectF &box, const QString &text, const QFont &font, bool secondary, int flags);

    QList<Text> m_texts;
    QList<QLineF> m_rules;
    qreal m_height = 0;
};

// The summary page as a view, for the summary sheet's preview.
class SummaryPage : public QWidget
{
    Q_OBJECT
public:
    SummaryPage(const SummaryData &data, MoneyText money, QWidget *parent = nullptr);

    void setData(const SummaryData &data);
    const SummaryData &data() const { return m_data; }
    const SummaryPageDrawing &drawing() const { return m_drawing; }
    // Rounds the page's corners, as the preview shows it.
    void setCornerRadius(qreal radius);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SummaryData m_data;
    MoneyText m_money;
    SummaryPageDrawing m_drawing;
    qreal m_cornerRadius = 0;
};

} // namespace wl
