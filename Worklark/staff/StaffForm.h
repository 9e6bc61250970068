#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

class QFormLayout;

namespace wl {

// The grouped form the staff pages are laid out in: sections, each with a small
// header above a rounded box of rows and an optional footer under it.
class StaffFormSection : public QWidget
{
    Q_OBJECT
public:
    explicit StaffFormSection(const QString &header, QWidget *parent = nullptr);

    void setHeader(const QString &header);
    QString headerText() const;
    QLabel *headerLabel() const { return m_header; }
    // Rows are added to the box in order; a divider goes between them.
    void addRow(QWidget *row);
    // Removes every row added with addRow since the last clear (the fixed rows
    // added with addFixedRow stay).
    void clearRows();
    void addFixedRow(QWidget *row);
    QList<QWidget *> rows() const { return m_rows; }
    void setFooter(QWidget *footer);

private:
    void addToBox(QWidget *row);

    QLabel *m_header = nullptr;
    QVBoxLayout *m_box = nullptr;
    QVBoxLayout *m_footer = nullptr;
    QList<QWidget *> m_rows;
};

// A staff page: a scrolling column of sections.
class StaffForm : public QScrollArea
{
    Q_OBJECT
public:
    explicit StaffForm(QWidget *parent = nullptr);
    StaffFormSection *addSection(const QString &header);
    // A section's place in the column, for sections shown only at times.
    QVBoxLayout *column() const { return m_column; }

Q_SIGNALS:
    // The last screenful of the form came into view.
    void scrolledNearEnd();

private:
    QVBoxLayout *m_column = nullptr;
};

// A long list's rows, made a screenful at a time as the form is scrolled towards its
// end: a list of hundreds shows its first rows at once.
class StaffRowBatches
{
public:
    static constexpr int rowsPerBatch = 40;
    using MakeRow = std::function<void(qsizetype index)>;

    // Forgets the rows made so far (the caller removed them) and makes the first batch.
    void start(qsizetype count, MakeRow makeRow);
    void more();
    qsizetype built() const { return m_built; }

private:
    qsizetype m_count = 0;
    qsizetype m_built = 0;
    MakeRow m_makeRow;
};

// The form that fills a page, from its top edge to its bottom edge.
StaffForm *staffPageForm(QWidget *page);
// A column for a page's list rows (inside a Loading), and its emptying before the
// rows are made again.
QWidget *staffListColumn();
QVBoxLayout *staffListRows(QWidget *column);
void clearStaffList(QWidget *column);

// A row of a label on the left and a value on the right ("Downloads today  12").
QWidget *staffValueRow(const QString &label, const QString &value, QWidget *parent = nullptr);
// The value label of such a row.
QLabel *staffValueOf(QWidget *row);

// A small bordered button as the rows' trailing controls use.
QPushButton *staffButton(const QString &text, QWidget *parent = nullptr);

QColor staffRed();
// A plain-text label in a colour (red failures, secondary hints).
QLabel *staffColouredLabel(const QString &text, const QColor &colour, QWidget *parent = nullptr);
QColor staffSecondary(const QWidget *widget);

} // namespace wl
