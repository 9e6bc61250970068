/*
 * Shows one app rule as a capsule and opens a popover for its websites when the rule offers them.
 * setRule() is the one place that turns the rule into texts, tooltips and cursor, and the
 * constructor ends with it. Hovering shows the remove button, whose click goes to the callback
 * given at construction. The popover is tracked by a QPointer, which also serves as the "editor is
 * open" state.
 */
#include "AppChip.h"

#include "ProjectPageTexts.h"
#include "ChipLook.h"
#include "SitesEditor.h"

#include "look/Capsule.h"
#include "look/Card.h"
#include "panels/Popover.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "watchers/AppCatalog.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

AppChip::AppChip(Store *store, Haptics *haptics, AppCatalog *catalog, const AppRule &rule,
                 std::function<void()> onRemove, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_haptics(haptics)
    , m_rule(rule)
{
    setObjectName(QStringLiteral("appChip"));
    setAttribute(Qt::WA_Hover);
    auto *row = chipRow(this);
    m_name = new QLabel;
    m_sites = captionLabel();
    row->addWidget(chipLabel(chipIcon(catalog, rule.bundleID), m_name, m_sites, this));

    m_remove = symbolButton(QStringLiteral("xmark.circle.fill"), QStringLiteral("removeApp"));
    QSizePolicy keepPlace = m_remove->sizePolicy();
    // The layout keeps the hidden button's space; otherwise the chip would change width whenever
    // the pointer came or went.
    keepPlace.setRetainSizeWhenHidden(true);
    m_remove->setSizePolicy(keepPlace);
    m_remove->hide();
    connect(m_remove, &QToolButton::clicked, this, [onRemove = std::move(onRemove)] {
        if (onRemove) {
            onRemove();
        }
    });
    row->addWidget(m_remove);
    // Runs last because it needs the labels and the button, and because showing a label that has
    // no parent yet would open it as a window of its own.
    setRule(rule);
}

AppChip::~AppChip()
{
    // The popover is created without a parent, so Qt's child cleanup would not reach it. When none
    // is open the pointer is null and this does nothing.
    delete m_popover;
}

void AppChip::setRule(const AppRule &rule)
{
    m_rule = rule;
    m_name->setText(rule.appName);
    m_remove->setToolTip(tr("Remove %1").arg(rule.appName));
    const bool sites = offersSites();
    m_sites->setVisible(sites);
    m_sites->setText(sites ? SitesEditor::sitesLine(rule.sites) : QString());
    setToolTip(sites ? tr("Choose which websites count") : QString());
    setAccessibleDescription(sites ? tr("Choose which websites count") : QString());
    setCursor(sites ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool AppChip::offersSites() const
{
    return SitesEditor::offersSites(m_rule);
}

void AppChip::openSitesEditor()
{
    // A click while the editor is open does not open a second one.
    if (!offersSites() || m_popover) {
        return;
    }
    m_popover = new Popover(new SitesEditor(m_store, m_haptics, m_rule));
    connect(m_popover, &Popover::closed, this, [this] {
        if (m_popover) {
            // The popover is still emitting its signal here, so its deletion waits for the event
            // loop. Clearing the pointer at once lets editingSites() turn false and the next click
            // open a new editor.
            m_popover->deleteLater();
            m_popover = nullptr;
        }
    });
    m_popover->showAt(this, Popover::Edge::Bottom);
}

SitesEditor *AppChip::sitesEditor() const
{
    return m_popover ? qobject_cast<SitesEditor *>(m_popover->content()) : nullptr;
}

QString AppChip::nameText() const
{
    return m_name->text();
}

QString AppChip::sitesText() const
{
    // Asks about visibility relative to the chip, so the answer is right even before the chip
    // itself is on screen.
    return m_sites->isVisibleTo(this) ? m_sites->text() : QString();
}

void AppChip::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovering(true);
}

void AppChip::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
}

void AppChip::setHovering(bool hovering)
{
    m_hovering = hovering;
    // Hidden with its place kept: invisible and deaf until the pointer comes.
    m_remove->setVisible(hovering);
}

void AppChip::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the chip before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openSitesEditor();
    }
    QWidget::mouseReleaseEvent(event);
}

void AppChip::paintEvent(QPaintEvent *)
{
    paintChip(this);
}

} // namespace wl

#include "moc_AppChip.cpp"
