/*
 * Lays out a staff page as one scrolling column of sections, each with a header, a rounded box of
 * rows and room for a footer. A page gets the scroll area from staffPageForm(), adds sections with
 * addSection() and then fills them. addRow() and addFixedRow() both go through addToBox(), which
 * sets the dividers, but clearRows() takes away just the rows from addRow(). For long lists
 * StaffRowBatches makes rows in steps: start() makes the first batch and more() the next.
 */
#include "StaffForm.h"

#include "AdminViews.h"
#include "look/DiscardLater.h"
#include "look/SecondaryText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>

namespace wl {

namespace {

// The rounded box of a section, on the window's base colour.
class SectionBox : public QFrame
{
public:
    explicit SectionBox(QWidget *parent)
        : QFrame(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

QFrame *rowDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(0.1);
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    // clearRows() knows a divider by this name; without it, dividers would stay behind when their
    // rows go.
    line->setObjectName(QStringLiteral("rowDivider"));
    return line;
}

} // namespace

StaffFormSection::StaffFormSection(const QString &header, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_header = adminLabel(header, this);
    m_header->setFont(adminCaptionFont(font()));
    m_header->setWordWrap(true);
    m_header->setContentsMargins(12, 0, 12, 0);
    makeSecondary(m_header);
    m_header->setVisible(!header.isEmpty());
    layout->addWidget(m_header);
    auto *box = new SectionBox(this);
    m_box = new QVBoxLayout(box);
    m_box->setContentsMargins(14, 8, 14, 8);
    m_box->setSpacing(6);
    layout->addWidget(box);
    m_footer = new QVBoxLayout;
    m_footer->setContentsMargins(12, 0, 12, 0);
    layout->addLayout(m_footer);
}

void StaffFormSection::setHeader(const QString &header)
{
    m_header->setText(header);
    m_header->setVisible(!header.isEmpty());
}

QString StaffFormSection::headerText() const
{
    return m_header->text();
}

void StaffFormSection::addToBox(QWidget *row)
{
    // The first item gets no divider, so n rows make 2n - 1 items: A, divider, B. The callers set
    // the row's parent first, and the divider is given the same one.
    if (m_box->count() > 0) {
        m_box->addWidget(rowDivider(row->parentWidget() ? row->parentWidget() : this));
    }
    m_box->addWidget(row);
}

void StaffFormSection::addRow(QWidget *row)
{
    row->setParent(m_box->parentWidget());
    addToBox(row);
    m_rows.append(row);
}

void StaffFormSection::addFixedRow(QWidget *row)
{
    row->setParent(m_box->parentWidget());
    addToBox(row);
}

void StaffFormSection::clearRows()
{
    // The rows and the dividers in front of them go; the fixed rows stay where they are.
    for (QWidget *row : std::as_const(m_rows)) {
        const int at = m_box->indexOf(row);
        // Takes the divider in front of the row with it. From fixed F, divider, A, divider, B, the
        // row A at 2 goes with item 1; then B, now at 2, goes the same way, leaving F.
        // removeWidget() acts on the layout at once, which keeps the indexes right for the next
        // row.
        if (at > 0) {
            if (QWidget *before = m_box->itemAt(at - 1)->widget(); before && before->objectName() == QLatin1String("rowDivider")) {
                m_box->removeWidget(before);
                discardLater(before);
            }
        } else if (at == 0 && m_box->count() > 1) {
            // A first row has no divider in front, so the one after it goes; otherwise a fixed row
            // that follows would leave the box starting with a divider.
            if (QWidget *after = m_box->itemAt(1)->widget(); after && after->objectName() == QLatin1String("rowDivider")) {
                m_box->removeWidget(after);
                discardLater(after);
            }
        }
        m_box->removeWidget(row);
        discardLater(row);
    }
    m_rows.clear();
}

void StaffFormSection::setFooter(QWidget *footer)
{
    footer->setParent(this);
    m_footer->addWidget(footer);
}

StaffForm::StaffForm(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(this);
    m_column = new QVBoxLayout(page);
    m_column->setContentsMargins(20, 16, 20, 20);
    m_column->setSpacing(18);
    // Keeps the sections at the top; addSection() inserts in front of this stretch, so it must
    // stay the last item.
    m_column->addStretch(1);
    setWidget(page);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // True within one viewport height of the end: with a maximum of 1000 and a viewport of
        // 400, from 600 on. The signal repeats with each further change there, and a page that
        // does not scroll sends none.
        if (value >= verticalScrollBar()->maximum() - viewport()->height()) {
            Q_EMIT scrolledNearEnd();
        }
    });
}

void StaffRowBatches::start(qsizetype count, MakeRow makeRow)
{
    m_count = count;
    m_built = 0;
    m_makeRow = std::move(makeRow);
    more();
}

void StaffRowBatches::more()
{
    const qsizetype until = std::min<qsizetype>(m_count, m_built + rowsPerBatch);
    // m_built goes up after the row is made, so m_makeRow must not call more() itself: that would
    // start again at the same row. Once all rows are built, the loop does not run.
    for (; m_built < until; ++m_built) {
        m_makeRow(m_built);
    }
}

StaffFormSection *StaffForm::addSection(const QString &header)
{
    auto *section = new StaffFormSection(header, widget());
    m_column->insertWidget(m_column->count() - 1, section);
    return section;
}

StaffForm *staffPageForm(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *form = new StaffForm(page);
    layout->addWidget(form);
    return form;
}

QWidget *staffListColumn()
{
    auto *column = new QWidget;
    auto *rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    return column;
}

QVBoxLayout *staffListRows(QWidget *column)
{
    // Holds for a column from staffListColumn(), whose layout is a QVBoxLayout; the cast checks
    // nothing.
    return static_cast<QVBoxLayout *>(column->layout());
}

void clearStaffList(QWidget *column)
{
    discardLayoutItems(column->layout());
}

QWidget *staffValueRow(const QString &label, const QString &value, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(adminLabel(label, row));
    layout->addStretch(1);
    QLabel *shown = adminLabel(value, row);
    // staffValueOf() finds the label by this name.
    shown->setObjectName(QStringLiteral("value"));
    makeSecondary(shown);
    layout->addWidget(shown);
    return row;
}

QLabel *staffValueOf(QWidget *row)
{
    return row->findChild<QLabel *>(QStringLiteral("value"));
}

QPushButton *staffButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFont(adminCaptionFont(button->font()));
    return button;
}

QColor staffRed()
{
    // Loading writes out the same red for its failure text, so a change here does not reach it.
    return QColor(0xff, 0x3b, 0x30);
}

QLabel *staffColouredLabel(const QString &text, const QColor &colour, QWidget *parent)
{
    QLabel *label = adminLabel(text, parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QColor staffSecondary(const QWidget *widget)
{
    // Taken from the palette as it is now; after a palette change the caller has to ask again.
    return secondaryTextColour(widget->palette());
}

} // namespace wl

#include "moc_StaffForm.cpp"
