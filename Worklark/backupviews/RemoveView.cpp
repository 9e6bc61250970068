/*
 * Shows what will be removed and starts the removal through the functions given in Parts. The
 * switch for the hours drives the sheet: each change rebuilds the rows and the button's text. A
 * click on the remove button goes through startRemoving(), which asks again in confirmHours() if
 * the hours are to go, and ends in removeAll(). m_confirmingHours and m_removing keep a second
 * click from opening another question or starting another removal.
 */
#include "RemoveView.h"

#include "look/DiscardLater.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

// Expects a font sized in points, as pointSizeF() is -1 for one sized in pixels. A 10 point font
// with factor 1.55 becomes 15.5 points. The weight is replaced too, so leaving it out gives a
// normal weight.
QFont scaled(QFont font, double factor, QFont::Weight weight = QFont::Normal)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

QWidget *row(const QString &name, const QString &symbol, bool dimmed, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // The icon is drawn in the same kind of colour as its text, so a dimmed row is dimmed as a
    // whole.
    const QColor colour = dimmed ? secondaryTextColour(widget->palette()) : widget->palette().color(QPalette::WindowText);
    auto *icon = new QLabel(widget);
    icon->setPixmap(symbolIcon(symbol, colour).pixmap(14, 14));
    auto *text = new QLabel(name, widget);
    text->setTextFormat(Qt::PlainText);
    text->setFont(scaled(text->font(), 0.92));
    if (dimmed) {
        makeSecondary(text);
    }
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    return widget;
}


} // namespace

// The rows are built last because rebuildRows() uses the list, the switch and the remove button.
RemoveView::RemoveView(Parts parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("removeView"));
    setFixedWidth(460);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto *title = new QLabel(tr("Remove Worklark"), this);
    title->setFont(scaled(font(), 1.55, QFont::DemiBold));
    column->addWidget(title);

    auto *intro = new QLabel(tr("This is everything Worklark put on this computer. It all goes, and Worklark moves to "
                                "the Trash and quits."),
                             this);
    intro->setWordWrap(true);
    makeSecondary(intro);
    column->addWidget(intro);

    auto *list = new QWidget(this);
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(6);
    column->addWidget(list);

    m_keepHours = new QCheckBox(tr("Keep my hours, in case I install Worklark again"), this);
    // Set before toggled is connected; otherwise rebuildRows() would run while m_remove is still
    // null.
    m_keepHours->setChecked(true);
    column->addWidget(m_keepHours);

    // Only the last part of the path is shown: /mnt/nas/Backups gives “Backups”.
    const QString folderName =
        m_parts.backupsFolder.isEmpty() ? QStringLiteral("Worklark Backups") : QFileInfo(m_parts.backupsFolder).fileName();
    auto *backups = new QLabel(tr("Your backups in “%1” stay where they are.").arg(folderName), this);
    backups->setTextFormat(Qt::PlainText);
    backups->setWordWrap(true);
    makeSecondary(backups);
    column->addWidget(backups);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("destructive"));
    // The selector matches by object name, so that name has to be set as well. The style comes
    // before the measuring below, so the width takes it into account.
    m_remove->setStyleSheet(QStringLiteral("QPushButton#destructive { color: #d70015; }"));
    // The button is as wide as its longer text either way, so neither button moves
    // when the switch changes its text.
    int removeWidth = 0;
    for (const QString &text : {tr("Remove Worklark"), tr("Remove Worklark and my hours")}) {
        m_remove->setText(text);
        removeWidth = std::max(removeWidth, m_remove->sizeHint().width());
    }
    m_remove->setFixedWidth(removeWidth);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_remove);
    column->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_parts.onClose) {
            m_parts.onClose();
        }
    });
    connect(m_keepHours, &QCheckBox::toggled, this, &RemoveView::rebuildRows);
    connect(m_remove, &QPushButton::clicked, this, &RemoveView::startRemoving);
    rebuildRows();
}

void RemoveView::keyPressEvent(QKeyEvent *event)
{
    // Escape is the sheet's cancel action.
    if (event->key() == Qt::Key_Escape) {
        // Clicking the button keeps one way out: Escape runs the same onClose as the mouse.
        m_cancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool RemoveView::keepHours() const
{
    return m_keepHours->isChecked();
}

QList<QPair<QString, QString>> RemoveView::rows() const
{
    return m_rows;
}

// Fills m_rows first and then makes one line for each entry, so rows() and the sheet agree. The
// symbol carries the state: a checkmark stays and is dimmed, a trash can goes.
void RemoveView::rebuildRows()
{
    discardLayoutItems(m_list);
    m_rows.clear();
    const bool keep = keepHours();
    const QList<Uninstaller::Item> items = m_parts.items ? m_parts.items() : QList<Uninstaller::Item>();
    for (const Uninstaller::Item &item : items) {
        // Only the hours can stay, and only with the switch on. With it off, the same item gets
        // the trash symbol.
        const bool stays = keep && item.isHours;
        m_rows.append({item.name, stays ? QStringLiteral("checkmark.circle") : QStringLiteral("trash")});
    }
    // Stands for the autostart entry and the keyring items, which are not files to list.
    m_rows.append({tr("Its start at login and its keyring entries"), QStringLiteral("trash")});
    for (const auto &[name, symbol] : std::as_const(m_rows)) {
        QWidget *line = row(name, symbol, symbol == QStringLiteral("checkmark.circle"), m_list->parentWidget());
        m_list->addWidget(line);
        // A child added to a visible parent starts hidden, and layouts skip hidden widgets, so it
        // is shown before the layout is activated below.
        line->show();
    }
    m_remove->setText(keep ? tr("Remove Worklark") : tr("Remove Worklark and my hours"));
    layout()->activate();
}

// With the hours kept, removal starts at once; without them, the question decides. A click while
// either is under way is ignored.
void RemoveView::startRemoving()
{
    if (m_removing || m_confirmingHours) {
        return;
    }
    if (!keepHours()) {
        confirmHours();
        return;
    }
    removeAll();
}

// open() returns at once, so the answer arrives in the finished handler and not here.
void RemoveView::confirmHours()
{
    m_confirmingHours = new QMessageBox(this);
    m_confirmingHours->setObjectName(QStringLiteral("confirmHours"));
    m_confirmingHours->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmingHours->setIcon(QMessageBox::Warning);
    m_confirmingHours->setTextFormat(Qt::PlainText);
    m_confirmingHours->setText(tr("Remove your hours too?"));
    m_confirmingHours->setInformativeText(
        tr("Every hour Worklark counted on this computer is deleted. Your backups stay where they are."));
    QPushButton *remove = m_confirmingHours->addButton(tr("Remove My Hours"), QMessageBox::DestructiveRole);
    m_confirmingHours->addButton(QMessageBox::Cancel);
    // Return must not delete.
    m_confirmingHours->setDefaultButton(QMessageBox::Cancel);
    m_confirmingHours->setWindowModality(Qt::WindowModal);
    connect(m_confirmingHours, &QMessageBox::finished, this, [this, remove] {
        const bool confirmed = m_confirmingHours && m_confirmingHours->clickedButton() == remove;
        // The box deletes itself only later. Clearing the pointer now lets the remove button work
        // again straight after a Cancel.
        m_confirmingHours = nullptr;
        // The switch is read again: if it says by now that the hours stay, the answer no longer
        // applies.
        if (confirmed && !keepHours()) {
            removeAll();
        }
    });
    m_confirmingHours->open();
}

void RemoveView::removeAll()
{
    if (m_removing) {
        return;
    }
    // Nothing sets this back, so a sheet removes at most once.
    m_removing = true;
    m_remove->setEnabled(false);
    // Read now and carried along, so a later change of the switch does not alter a removal already
    // queued.
    const bool keep = keepHours();
    // The button's action returns first; the removal then ends the program.
    QTimer::singleShot(0, this, [this, keep] {
        if (m_parts.remove) {
            m_parts.remove(keep);
        }
    });
}

} // namespace wl

#include "moc_RemoveView.cpp"
