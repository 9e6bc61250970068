/*
 * Keeps a TodayView in step with the clock and with the snapshot file. reloadTimeline gets a
 * timeline from Provider, showCurrentEntry picks the entry due now, and scheduleNextTick arms the
 * timer for the next change, on which tick either moves on or reloads. A file watcher is the
 * second way in: checkReloadRequest compares a stamp of the reload file with the last one seen.
 * The mouse handlers tell a click, which opens Worklark, from a drag, which moves the window and
 * lets moveEvent store its position.
 */
#include "TodayWidget.h"

#include "SnapshotFile.h"

#include "platform/linux/StickyWindow.h"
#include "platform/linux/WindowShape.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace wl::widget {

namespace {

constexpr int kContentMargin = 16;
constexpr qreal kCornerRadius = 22;

QDateTime systemNow()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace

QString TodayWidget::kind()
{
    return QStringLiteral("today");
}

QString TodayWidget::displayName()
{
    return tr("Today in Worklark");
}

QString TodayWidget::description()
{
    return tr("Today's hours, what they're worth, and the project counting now.");
}

QList<Family> TodayWidget::supportedFamilies()
{
    return {Family::SystemSmall, Family::SystemMedium};
}

QSize TodayWidget::sizeFor(Family family)
{
    return family == Family::SystemMedium ? QSize(364, 170) : QSize(170, 170);
}

QUrl TodayWidget::openURL()
{
    return QUrl(QStringLiteral("worklark://open"));
}

bool TodayWidget::linkHandlerInstalled()
{
    const QString scheme = QStringLiteral("x-scheme-handler/") + openURL().scheme();
    // Several copies of the entry may exist, in the user's and the system's folders. One readable
    // copy that names the scheme is enough.
    for (const QString &path : QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation,
                                                         QStringLiteral("nl.tobrindunhaveld.worklark.desktop"))) {
        QFile entry(path);
        if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        for (const QByteArray &line : entry.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            // 9 is the length of "MimeType=". The rest is split at semicolons and compared type by
            // type, so a longer scheme that merely begins the same way doesn't match.
            if (text.startsWith(QLatin1String("MimeType="))
                && text.mid(9).split(QLatin1Char(';')).contains(scheme)) {
                return true;
            }
        }
    }
    return false;
}

TodayWidget::TodayWidget(Family family, Now now, const QString &snapshotFile, const QString &reloadFile,
                         QWidget *parent)
    // It sits on the desktop: it never takes the keyboard from the application in front
    // (which would be counted as the one worked in) and is no window to switch to.
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus)
    , m_family(family)
    , m_now(now ? std::move(now) : Now(systemNow))
    , m_start([](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    })
    , m_snapshotFile(snapshotFile.isEmpty() ? WidgetSnapshot::fileLocation() : snapshotFile)
    , m_reloadFile(reloadFile.isEmpty() ? WidgetSnapshot::reloadRequestLocation() : reloadFile)
    , m_view(new TodayView(family, this))
    , m_timer(new QTimer(this))
    , m_watcher(new QFileSystemWatcher(this))
{
    // Rounded: translucent corners where a compositor draws them, else cut off by a mask.
    new WindowShape(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(displayName());
    setToolTip(description());
    setFixedSize(sizeFor(family));
    setCursor(Qt::PointingHandCursor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);
    layout->addWidget(m_view);

    // Single shot, because each tick works out a fresh delay for the one after it.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TodayWidget::tick);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TodayWidget::checkReloadRequest);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &TodayWidget::checkReloadRequest);

    // The stamp is taken before the load, so a request already on disk doesn't cause a second one,
    // while a request written as the timeline is being built still differs from the stamp and is
    // noticed.
    m_lastReloadStamp = reloadStamp();
    watchReloadFile();
    reloadTimeline();
    // The window isn't visible yet and m_moved is false, so moveEvent doesn't write this position
    // back.
    if (const std::optional<QPoint> position = savedPosition()) {
        move(*position);
    }
}

QString TodayWidget::positionKey() const
{
    return m_family == Family::SystemMedium ? QStringLiteral("position/medium") : QStringLiteral("position/small");
}

std::optional<QPoint> TodayWidget::savedPosition() const
{
    // A default QSettings finds its storage by the organization and application names, so these
    // must be set before the widget is constructed, as main does.
    const QVariant stored = QSettings().value(positionKey());
    // Asked separately because toPoint turns a missing value into (0, 0), which is also a real
    // position.
    if (!stored.isValid()) {
        return std::nullopt;
    }
    return stored.toPoint();
}

void TodayWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Only the user's moves of the shown widget are remembered, not its first placing.
    if (isVisible() && m_moved) {
        // m_moved stays set from the drag until the next left press, so a position reported after
        // the button is released is stored too.
        QSettings().setValue(positionKey(), pos());
    }
}

QMenu *TodayWidget::makeContextMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Open Worklark"), this, &TodayWidget::openWorklark);
    menu->addSeparator();
    // A tool window's closing does not end the program by itself, and nothing else would.
    menu->addAction(tr("Close"), this, [this] {
        close();
        QCoreApplication::quit();
    });
    return menu;
}

void TodayWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    wl::keepOutOfTaskbar(winId());
}

void TodayWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeContextMenu();
    // popup returns at once, so the menu has to outlive this call. Deleting it on close keeps old
    // menus from piling up as children of the widget.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TodayWidget::openWorklark()
{
    // The desktop opens a link it has no handler for elsewhere and still reports success.
    if (linkHandlerInstalled() && QDesktopServices::openUrl(openURL())) {
        return;
    }
    // An executable in this program's own folder is preferred; failing that, the bare name leaves
    // the search to the system's path. Either way the link goes along as the argument.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/worklark");
    const QString program = QFileInfo(beside).isExecutable() ? beside : QStringLiteral("worklark");
    m_start(program, {openURL().toString()});
}

void TodayWidget::reloadTimeline()
{
    m_timeline = Provider::timeline(m_now(), m_snapshotFile);
    showCurrentEntry();
    scheduleNextTick();
}

void TodayWidget::tick()
{
    // A reload time equal to now counts as reached. reloadTimeline shows and schedules by itself,
    // hence the return.
    if (m_now() >= m_timeline.reloadAfter) {
        reloadTimeline();
        return;
    }
    showCurrentEntry();
    scheduleNextTick();
}

void TodayWidget::showCurrentEntry()
{
    // The last entry not later than now wins, which relies on ascending dates: with entries at
    // 10:00, 11:00 and 12:00, a clock at 11:30 gives the one of 11:00. Before the first date the
    // first entry stands in, so the timeline must hold at least one.
    const QDateTime now = m_now();
    const Entry *current = &m_timeline.entries.first();
    for (const Entry &entry : std::as_const(m_timeline.entries)) {
        if (entry.date <= now) {
            current = &entry;
        }
    }
    // Setting an equal entry would rebuild the rows for nothing.
    if (!(m_view->entry() == *current)) {
        m_view->setEntry(*current);
    }
}

void TodayWidget::scheduleNextTick()
{
    const QDateTime now = m_now();
    QDateTime next = m_timeline.reloadAfter;
    for (const Entry &entry : std::as_const(m_timeline.entries)) {
        if (entry.date > now) {
            // The entries ascend, so the first one in the future is the nearest and the search can
            // stop. The reload time still wins if it comes earlier.
            next = std::min(next, entry.date);
            break;
        }
    }
    // A moment already past gives 0 and fires at once. The upper bound is half an hour: with the
    // next change two hours away, tick runs after 30 minutes, finds the same entry and schedules
    // again. The bound also keeps the value within an int.
    m_timer->start(int(std::clamp<qint64>(now.msecsTo(next), 0, 1800 * 1000)));
}

// Worklark rewrites the file with a new text each time it asks, so its text
// (with the modification time, for writers that leave it empty) tells one request from the next.
QByteArray TodayWidget::reloadStamp() const
{
    const QFileInfo info(m_reloadFile);
    if (!info.exists()) {
        // Empty stands for "no file". An existing file can't give an empty stamp, because the
        // separating space is always added.
        return {};
    }
    QFile file(m_reloadFile);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
    return info.lastModified().toString(Qt::ISODateWithMs).toUtf8() + ' ' + text;
}

void TodayWidget::watchReloadFile()
{
    // The shared folder may not exist before Worklark first runs, so the nearest
    // existing folder above it is watched until it appears.
    if (!m_watcher->files().isEmpty()) {
        // The watches are rebuilt from nothing each time, since Qt stops watching a file once it
        // is removed or renamed, and the nearest existing folder may have changed.
        m_watcher->removePaths(m_watcher->files());
    }
    if (!m_watcher->directories().isEmpty()) {
        m_watcher->removePaths(m_watcher->directories());
    }
    if (QFileInfo::exists(m_reloadFile)) {
        m_watcher->addPath(m_reloadFile);
    }
    QDir folder = QFileInfo(m_reloadFile).absoluteDir();
    while (!folder.exists() && !folder.isRoot()) {
        // Steps up to the parent: if only /a exists, /a/b/c leads to /a/b and then to /a, where
        // the loop ends. The root ends it in any case.
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    }
    m_watcher->addPath(folder.absolutePath());
}

void TodayWidget::checkReloadRequest()
{
    // Watching is renewed before the stamp is read, so a write landing between the two is either
    // in the stamp or reported later. It is also needed when the stamp is unchanged, as a missing
    // folder may just have appeared.
    watchReloadFile();
    const QByteArray stamp = reloadStamp();
    if (stamp == m_lastReloadStamp) {
        return;
    }
    // Remembered even when empty: a deleted file causes no reload, but its return then counts as a
    // request.
    m_lastReloadStamp = stamp;
    if (!stamp.isEmpty()) {
        reloadTimeline();
    }
}

void TodayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The container's fill: the window colour, one step toward the text colour.
    const QColor base = palette().color(QPalette::Window);
    const QColor ink = palette().color(QPalette::WindowText);
    // A white window with black text gives 0.94 per channel, a black window with white text 0.06,
    // so the fill stands out slightly in either theme.
    const qreal mix = 0.06;
    const QColor fill = QColor::fromRgbF(base.redF() * (1 - mix) + ink.redF() * mix,
                                         base.greenF() * (1 - mix) + ink.greenF() * mix,
                                         base.blueF() * (1 - mix) + ink.blueF() * mix);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(shape, fill);
}

void TodayWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_moved = false;
        m_pressPosition = event->position().toPoint();
    }
}

void TodayWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A drag moves the frameless window; only a plain click opens Worklark.
    if (!m_pressed || m_moved) {
        return;
    }
    // The distance is the sum of both axes: a slip of (3, 4) counts as 7, below Qt's default of
    // 10, and remains a click.
    if ((event->position().toPoint() - m_pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    // Set before the move starts, because moveEvent stores positions only while it is set. The
    // window system may keep the release to itself; the next left press resets the state.
    m_moved = true;
    if (QWindow *window = windowHandle()) {
        window->startSystemMove();
    }
}

void TodayWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        return;
    }
    m_pressed = false;
    if (!m_moved && rect().contains(event->position().toPoint())) {
        openWorklark();
    }
}

} // namespace wl::widget

#include "moc_TodayWidget.cpp"
