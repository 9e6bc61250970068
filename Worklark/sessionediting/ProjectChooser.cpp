/*
 * Shows the chosen project as a button-like face and lets the user change it in a list below. A
 * click or the space key opens the list in a popover; a pick there goes through choose, which
 * updates the face, reports the project and closes the popover. The face is drawn from the store's
 * current state and redrawn on its changes, so a renamed project shows its new name.
 */
#include "ProjectChooser.h"

#include "ProjectList.h"
#include "ProjectListFill.h"

#include "datastore/Store.h"
#include "panels/Popover.h"
#include "pictures/ProjectIcon.h"
#include "look/Symbols.h"
#include "look/CardText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace wl {

namespace {

constexpr int iconSize = 20;
constexpr int chevronSize = 10;
constexpr int listWidth = 320;
constexpr qreal faceRadius = 10;

} // namespace

ProjectChooser::ProjectChooser(Store *store, Haptics *haptics, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_haptics(haptics)
    , m_icon(new QLabel(this))
    , m_name(plainLabel(QString(), TextRole::Body, this))
    , m_chevron(new QLabel(this))
{
    m_name->setObjectName(QStringLiteral("name"));
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(iconSize, iconSize);
    // Long names shrink instead of widening the editor.
    m_name->setMinimumWidth(1);
    m_name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 9, 12, 9);
    row->setSpacing(10);
    row->addWidget(m_icon);
    row->addWidget(m_name, 1);
    row->addWidget(m_chevron);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // A click on the button while the list is open only closes the list.
    setAttribute(Qt::WA_NoMouseReplay);
    if (m_store) {
        connect(m_store, &Store::dbChanged, this, &ProjectChooser::updateFace);
    }
    updateFace();
}

ProjectChooser::~ProjectChooser()
{
    if (m_popover) {
        m_popover->close();
    }
}

std::optional<QUuid> ProjectChooser::selection() const
{
    return m_selection;
}

// Also moves the mark in an open list, but does not emit picked; only choose does.
void ProjectChooser::setSelection(const std::optional<QUuid> &selection)
{
    m_selection = selection;
    updateFace();
    if (m_popover) {
        if (auto *list = qobject_cast<ProjectList *>(m_popover->content())) {
            list->setSelection(selection);
        }
    }
}

void ProjectChooser::open()
{
    if (m_popover || !m_store) {
        return;
    }
    // The popover is deleted later and can outlive the chooser, so the list's callback must not
    // rely on it.
    QPointer<ProjectChooser> self(this);
    auto *list = new ProjectList(m_store, m_haptics, m_selection, listWidth, [self](const QUuid &projectID) {
        if (self) {
            self->choose(projectID);
        }
    });
    m_popover = new Popover(list);
    connect(m_popover, &Popover::closed, m_popover, &QObject::deleteLater);
    connect(m_popover, &Popover::closed, this, [this] {
        // Cleared at closing rather than at deletion, so the list can be opened again at once.
        m_popover = nullptr;
    });
    m_popover->showAt(this, Popover::Edge::Bottom);
}

void ProjectChooser::choose(const QUuid &projectID)
{
    m_selection = projectID;
    updateFace();
    // A receiver of picked may delete the chooser, so self is checked before any member is touched
    // again.
    QPointer<ProjectChooser> self(this);
    Q_EMIT picked(projectID);
    if (self && m_popover) {
        m_popover->close();
    }
}

void ProjectChooser::updateFace()
{
    std::optional<Project> project;
    if (m_selection && m_store) {
        // A selection that the store does not find leaves the same face as no selection, though
        // m_selection keeps it.
        project = m_store->project(*m_selection);
    }
    m_icon->setPixmap(ProjectIcon::pixmap(m_store, project, iconSize, devicePixelRatioF()));
    m_fullName = project ? project->name : tr("Choose a project");
    showName();
    const QPixmap chevron = symbolIcon(QStringLiteral("chevron.up.chevron.down"), secondaryTextColour(palette()))
                                .pixmap(QSize(chevronSize, chevronSize), devicePixelRatioF());
    m_chevron->setPixmap(chevron);
}

// Cuts from m_fullName, not from the label's text, so a name gets its letters back when the
// chooser widens. A label of one pixel or less takes the name whole.
void ProjectChooser::showName()
{
    const int room = m_name->width() > 1 ? m_name->width() : QWIDGETSIZE_MAX;
    m_name->setText(m_name->fontMetrics().elidedText(m_fullName, Qt::ElideRight, room));
}

// Measures the full name, as the shortened one would keep the chooser narrow. A name 100 wide
// gives 12 + 20 + 10 + 100 + 10 + 10 + 12 = 174, and the height is 9 + 20 + 9 = 38.
QSize ProjectChooser::sizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    return {margins.left() + iconSize + spacing + m_name->fontMetrics().horizontalAdvance(m_fullName) + spacing
                + chevronSize + margins.right(),
            margins.top() + iconSize + margins.bottom()};
}

void ProjectChooser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showName();
}

void ProjectChooser::paintEvent(QPaintEvent *)
{
    paintFaintFill(this, 0.06, faceRadius);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // Drawn one pixel inside, as half of the 1.5 wide line falls outside its path and would be
        // clipped at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), faceRadius - 1, faceRadius - 1);
    }
}

void ProjectChooser::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ProjectChooser::mouseReleaseEvent(QMouseEvent *event)
{
    // Counts as a click only if the left button also went down here and comes up inside; dragging
    // out before letting go cancels it.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked) {
        open();
    }
}

void ProjectChooser::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Return stays with the window, whose default button it triggers.
    case Qt::Key_Space:
        open();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ProjectChooser::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The chevron's pixmap holds a palette colour and does not follow a new palette by itself.
    if (event->type() == QEvent::PaletteChange) {
        updateFace();
    }
}

} // namespace wl

#include "moc_ProjectChooser.cpp"
