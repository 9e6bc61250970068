/*
 * Lets the user give a group a symbol or an image, and writes each choice to the store under the
 * group's identifier. The picker keeps no copy of the group: it looks it up again whenever it
 * needs it, and the store's change signal drives refresh, which sets the marks and the remove
 * button. Picking a symbol clears the image, and choosing an image leaves the symbol in place
 * beneath it.
 */
#include "GroupIconPicker.h"

#include "GroupIcon.h"

#include "datastore/Store.h"
#include "look/Divider.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

namespace {

constexpr int cellSide = 30;

// Gives a copy, so the result stays valid when the store's list changes later; empty when no group
// has this identifier.
std::optional<ProjectGroup> findGroup(const Store *store, const QUuid &id)
{
    for (const ProjectGroup &group : store->db().groups) {
        if (group.id == id) {
            return group;
        }
    }
    return std::nullopt;
}

// One symbol of the grid: white on the accent colour when marked.
class SymbolCell : public QAbstractButton
{
public:
    SymbolCell(const QString &symbol, QWidget *parent)
        : QAbstractButton(parent)
        , m_symbol(symbol)
    {
        // Being checkable makes a click flip the mark before the clicked signal arrives, which is
        // why the picker sets the marks again after a pick.
        setCheckable(true);
        setFixedSize(cellSide, cellSide);
        setAccessibleName(symbol);
        setToolTip(symbol);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ink = palette().color(QPalette::WindowText);
        if (isChecked()) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(rect()), 7, 7);
            painter.fillPath(shape, palette().color(QPalette::Highlight));
            ink = Qt::white;
        }
        const int symbol = 16;
        // With a cell of 30 and a symbol of 16, the margin is 7 on each side.
        const QRect box((width() - symbol) / 2, (height() - symbol) / 2, symbol, symbol);
        symbolIcon(m_symbol, ink).paint(&painter, box);
    }

private:
    QString m_symbol;
};

} // namespace

// The buttons and the message start without a parent and get this widget as theirs when the
// layouts take them in. The chooser is a parameter, so another way of getting an image can stand
// in for the file dialog.
GroupIconPicker::GroupIconPicker(Store *store, const QUuid &groupID, QWidget *parent, Chooser chooser)
    : QWidget(parent)
    , m_store(store)
    , m_groupID(groupID)
    , m_chooser(std::move(chooser))
    , m_choose(new QPushButton(tr("Choose Image…")))
    , m_remove(new QPushButton(tr("Remove Image")))
    , m_message(new QLabel)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    const QStringList &symbols = groupIconSymbols();
    for (qsizetype index = 0; index < symbols.size(); ++index) {
        auto *cell = new SymbolCell(symbols.at(index), this);
        const QString symbol = symbols.at(index);
        // The symbol is captured by value because the handler runs long after the loop has ended.
        connect(cell, &QAbstractButton::clicked, this, [this, symbol] { pickSymbol(symbol); });
        // Eight cells to a row: index 19 lands in row 2, column 3, both counted from zero.
        grid->addWidget(cell, int(index / 8), int(index % 8));
        m_cells.append(cell);
    }
    column->addLayout(grid);
    column->addWidget(makeDivider(this));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_choose);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    makeSecondary(m_message);
    m_message->hide();
    column->addWidget(m_message);

    connect(m_choose, &QPushButton::clicked, this, &GroupIconPicker::chooseAnImage);
    connect(m_remove, &QPushButton::clicked, this, [this] {
        m_store->updateGroup(m_groupID, [](ProjectGroup &group) { group.image.reset(); });
    });
    connect(m_store, &Store::dbChanged, this, &GroupIconPicker::refresh);
    refresh();
}

QString GroupIconPicker::message() const
{
    return m_message->text();
}

// Cells and symbols run in parallel, so one index serves both. While the group has an image, or
// when it is no longer in the store, no cell is marked. Setting a mark from code does not emit
// clicked, so this never writes back to the store.
void GroupIconPicker::refresh()
{
    const std::optional<ProjectGroup> group = findGroup(m_store, m_groupID);
    const bool hasImage = group && group->image;
    const QStringList &symbols = groupIconSymbols();
    for (qsizetype index = 0; index < m_cells.size(); ++index) {
        m_cells.at(index)->setChecked(group && !hasImage && group->symbol == symbols.at(index));
    }
    m_remove->setVisible(hasImage);
}

void GroupIconPicker::pickSymbol(const QString &symbol)
{
    // The image is cleared in the same update, since a group with an image would go on showing
    // that instead of the new symbol.
    m_store->updateGroup(m_groupID, [&symbol](ProjectGroup &group) {
        group.symbol = symbol;
        group.image.reset();
    });
    // A click toggles the cell itself; the group decides what is marked.
    refresh();
}

void GroupIconPicker::chooseAnImage()
{
    const std::optional<ProjectGroup> group = findGroup(m_store, m_groupID);
    // Without the group there is no name for the dialog and nothing to write to, so no dialog
    // opens.
    if (!group) {
        return;
    }
    // The dialog runs a loop of its own, in which the popover holding this picker may be
    // deleted (another page chosen meanwhile) and the dialog with it.
    const QPointer<GroupIconPicker> alive(this);
    const ImageChoice choice = m_chooser(this, tr("Choose an image for %1").arg(group->name));
    if (!alive) {
        return;
    }
    // This runs after a cancelled dialog too: the default chooser then gives an empty message,
    // which hides an earlier refusal.
    m_message->setText(choice.message);
    m_message->setVisible(!choice.message.isEmpty());
    // Without data, after a refusal or a cancel, the group keeps the image it had.
    if (choice.data) {
        m_store->updateGroup(m_groupID, [&choice](ProjectGroup &group) { group.image = choice.data; });
    }
}

} // namespace wl

#include "moc_GroupIconPicker.cpp"
