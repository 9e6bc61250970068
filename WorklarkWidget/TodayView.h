#pragma once

#include "Provider.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace wl::widget {

class FittingLabel;

enum class Family { SystemSmall, SystemMedium };

// What the widget draws for one entry: today's total, its worth, the project
// counting now and, in the medium size, today's projects.
class TodayView : public QWidget
{
    Q_OBJECT
public:
    explicit TodayView(Family family, QWidget *parent = nullptr);

    void setEntry(const Entry &entry);
    const Entry &entry() const { return m_entry; }
    Family family() const { return m_family; }

    // What the view shows, for tests and the accessibility tree.
    QString totalText() const;
    QString moneyText() const;
    QString statusText() const;
    QString statusSymbol() const; // "record.circle", "pause.circle" or empty
    bool showsLines() const;
    QList<QPair<QString, QString>> lineTexts() const;

private:
    QWidget *makeSummary();
    void fillLines(const QList<WidgetSnapshot::Line> &lines);
    void showStatus(const std::optional<WidgetSnapshot> &snapshot);
    QColor secondaryColor() const;

    Family m_family;
    Entry m_entry;
    FittingLabel *m_total = nullptr;
    FittingLabel *m_money = nullptr;
    QLabel *m_symbol = nullptr;
    FittingLabel *m_status = nullptr;
    QString m_symbolName;
    QWidget *m_linesColumn = nullptr;
    QVBoxLayout *m_linesLayout = nullptr;
    QList<QPair<FittingLabel *, FittingLabel *>> m_lineLabels;
};

} // namespace wl::widget
