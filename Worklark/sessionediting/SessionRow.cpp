/*
 * Shows one session as a row of labels and lets the user edit or delete it by a click or the
 * context menu. buildFace() makes the labels once; from then on setSession() takes in newer data,
 * showSession() turns it into name, caption, length and icon, and updateRunningState() handles
 * what depends on the tracker. A session counts as running while its identifier is the tracker's
 * current one, and both editing and deleting check that again at the moment they act. The editor
 * sits in a popover held through a guarded pointer, since row and popover can go away in either
 * order.
 */
#include "SessionRow.h"

#include "EditorPopover.h"

#include "datastore/Store.h"
#include "look/CardText.h"
#include "look/Symbols.h"
#include "panels/AskCardText.h"
#include "panels/QuickAddKind.h"
#include "phases/PhaseOperations.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <memory>

namespace wl {

namespace {

// Symbols are drawn in one solid colour, so the dimmed text colour is mixed
// with the window's instead of being see-through.
QColor solidSecondary(const QPalette &palette)
{
    // Mixes each channel by the secondary colour's alpha: with alpha 0.6, black text on a white
    // window gives 0 * 0.6 + 1 * 0.4 = 0.4, an opaque grey.
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    const qreal alpha = secondaryTextColour(palette).alphaF();
    return QColor::fromRgbF(text.redF() * alpha + window.redF() * (1 - alpha),
                            text.greenF() * alpha + window.greenF() * (1 - alpha),
                            text.blueF() * alpha + window.blueF() * (1 - alpha));
}

double lengthInSeconds(const Session &session)
{
    // Dividing by 1000.0 keeps the fraction, so 1500 ms gives 1.5 and not 1.
    return session.start.msecsTo(session.end) / 1000.0;
}

} // namespace

SessionRow::SessionRow(Store *store, Tracker *tracker, const Session &session, SessionEditorMaker editor,
                       QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_session(session)
    , m_editor(std::move(editor))
{
    // The labels have to exist before updateRunningState(), which reads m_range and sets m_pencil.
    buildFace();
    if (m_tracker) {
        connect(m_tracker, &Tracker::currentSessionIDChanged, this, &SessionRow::updateRunningState);
    }
    updateRunningState();
}

SessionRow::~SessionRow()
{
    // The editor may be the one whose write removes this row: it closes, and goes later.
    if (m_popover) {
        m_popover->close();
    }
}

void SessionRow::buildFace()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(12);

    m_icon = new QLabel;
    m_icon->setFixedSize(iconSize, iconSize);
    m_icon->setAlignment(Qt::AlignCenter);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_name = plainLabel(QString(), TextRole::Body);
    // Ignored keeps the text's width out of the layout's minimum, so a long name is cut off
    // instead of pushing the range and the length out of the row.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(m_name);
    m_caption = plainLabel(QString(), TextRole::Caption, nullptr, QFont::Normal, true);
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(m_caption);
    row->addLayout(texts, 1);

    m_pencil = new QLabel;
    m_pencil->setVisible(false);
    row->addWidget(m_pencil, 0, Qt::AlignVCenter);

    m_range = plainLabel(QString(), TextRole::Callout, nullptr, QFont::Normal, true);
    row->addWidget(m_range, 0, Qt::AlignVCenter);

    m_length = plainLabel(QString(), TextRole::Body);
    // The fixed width and right alignment keep the lengths in one column when rows are stacked.
    m_length->setFixedWidth(lengthWidth);
    m_length->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_length, 0, Qt::AlignVCenter);
    // Needs the labels made above. Called without iconKept, so the first icon is drawn here as
    // well.
    showSession();
}

void SessionRow::setSession(const Session &session)
{
    // Compared before m_session is overwritten. The icon depends on these two fields alone, so a
    // session that has merely grown longer keeps its pixmap.
    const bool sameLook = session.bundleID == m_session.bundleID && session.appName == m_session.appName;
    m_session = session;
    showSession(sameLook);
    updateRunningState();
}

void SessionRow::showSession(bool iconKept)
{
    const std::optional<Project> project = m_store->project(m_session.projectID);
    m_name->setText(project ? project->name : QString());
    QString caption = m_session.appName;
    if (const std::optional<QString> phase = phaseTitle(*m_store, m_session.phaseID)) {
        caption = tr("%1 · %2").arg(m_session.appName, *phase);
    }
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
    m_length->setText(formatClock(lengthInSeconds(m_session)));
    if (!iconKept) {
        // Without a bundle ID the application name picks a symbol. Otherwise m_symbol is emptied,
        // which sends updateIcon() to the application catalog.
        m_symbol = m_session.bundleID.isEmpty() ? quickAddSymbol(m_session.appName) : QString();
        updateIcon();
    }
}

void SessionRow::updateIcon()
{
    // The edge is counted in device pixels: at a ratio of 1.5 it is 22 * 1.5 = 33. Setting the
    // same ratio on the pixmap makes 33 pixels take up 22 units in the label.
    const qreal scale = devicePixelRatioF();
    const int edge = qRound(iconSize * scale);
    QPixmap picture;
    if (m_symbol.isEmpty()) {
        picture = AppCatalog::shared().icon(m_session.bundleID).pixmap(edge, edge);
    } else {
        picture = symbolIcon(m_symbol, solidSecondary(palette())).pixmap(edge, edge);
    }
    picture.setDevicePixelRatio(scale);
    m_icon->setPixmap(picture);
    const int pencilEdge = qRound(12 * scale);
    QPixmap pencil = symbolIcon(QStringLiteral("pencil"), solidSecondary(palette())).pixmap(pencilEdge, pencilEdge);
    pencil.setDevicePixelRatio(scale);
    m_pencil->setPixmap(pencil);
}

bool SessionRow::isRunning() const
{
    // A row made without a tracker and one whose tracker has since been destroyed both count as
    // not running, because the guarded pointer is null in either case.
    return m_tracker && m_tracker->currentSessionID() == m_session.id;
}

void SessionRow::updateRunningState()
{
    const bool running = isRunning();
    // The text is made again when something it shows has changed. A running session shows "now",
    // so its moving end is left out of the comparison; once it stops, running differs from
    // m_rangeRunning and the real end is filled in.
    if (m_range->text().isEmpty() || running != m_rangeRunning || m_session.start != m_rangeStart
        || (!running && m_session.end != m_rangeEnd)) {
        const QString end = running ? tr("now") : cardTimeOfDay(m_session.end);
        m_range->setText(tr("%1 – %2").arg(cardTimeOfDay(m_session.start), end));
        m_rangeStart = m_session.start;
        m_rangeEnd = m_session.end;
        m_rangeRunning = running;
    }
    setToolTip(running ? tr("Counting now") : tr("Click to change or delete"));
    m_pencil->setVisible(m_hovering && !running);
}

void SessionRow::setHovering(bool hovering)
{
    // Remembered even while the session runs, so that updateRunningState() can bring out the
    // pencil if counting stops under the mouse.
    m_hovering = hovering;
    m_pencil->setVisible(m_hovering && !isRunning());
}

void SessionRow::activate()
{
    if (!isRunning()) {
        openEditor();
    }
}

void SessionRow::openEditor()
{
    // The menu's action comes here without passing through activate(), and the session may have
    // started running since the menu was made. An open popover keeps a second one from being
    // opened.
    if (!m_editor || m_popover || isRunning()) {
        return;
    }
    m_popover = openEditorPopover(m_editor, m_session, std::nullopt, this, Popover::Edge::Trailing);
    // Forgetting the popover as soon as it closes turns isEditing() false and lets the next click
    // open a new one, even if the old object is deleted later.
    connect(m_popover, &Popover::closed, this, [this] {
        m_popover = nullptr;
    });
}

void SessionRow::deleteSession()
{
    // The menu's "Delete" was enabled or disabled when the menu was made, so the state is asked
    // again before the write.
    if (isRunning()) {
        return;
    }
    // The write may remove this row on the spot: nothing of it is used afterwards.
    m_store->deleteSession(m_session.id);
}

QMenu *SessionRow::makeContextMenu()
{
    auto *menu = new QMenu;
    const bool running = isRunning();
    QAction *edit = menu->addAction(tr("Edit…"));
    edit->setEnabled(!running && m_editor);
    connect(edit, &QAction::triggered, this, &SessionRow::openEditor);
    QAction *remove = menu->addAction(tr("Delete"));
    remove->setEnabled(!running);
    connect(remove, &QAction::triggered, this, &SessionRow::deleteSession);
    return menu;
}

void SessionRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovering(true);
}

void SessionRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
}

void SessionRow::mousePressEvent(QMouseEvent *event)
{
    // Taken here so that the press does not go on to the parent; the click itself counts on
    // release.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SessionRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the row cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        activate();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SessionRow::contextMenuEvent(QContextMenuEvent *event)
{
    // Not a child of the row: "Delete" may remove the row while the menu still runs.
    const std::unique_ptr<QMenu> menu(makeContextMenu());
    menu->exec(event->globalPos());
}

void SessionRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // m_icon is null until buildFace() has run. Symbols and pencil are painted in palette colours,
    // so a new palette needs new pixmaps.
    if (m_icon && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)) {
        updateIcon();
    }
}

} // namespace wl

#include "moc_SessionRow.cpp"
