#pragma once

#include "Provider.h"
#include "TodayView.h"

#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QFileSystemWatcher;
class QMenu;
class QTimer;

namespace wl::widget {

// The widget on the desktop: a small frameless window that shows the entry of
// its timeline for the present moment, rebuilds the timeline when Worklark asks
// or when the timeline runs out, and opens Worklark when clicked.
class TodayWidget : public QWidget
{
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;
    // Starts a program detached; true when it started.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    static QString kind();
    static QString displayName();
    static QString description();
    static QList<Family> supportedFamilies();
    static QSize sizeFor(Family family);
    static QUrl openURL();
    // Whether the desktop entry that takes Worklark's links is installed; without it the
    // desktop would hand the link to whatever opens unknown links, often a web browser.
    static bool linkHandlerInstalled();

    explicit TodayWidget(Family family, Now now = {}, const QString &snapshotFile = {},
                         const QString &reloadFile = {}, QWidget *parent = nullptr);

    TodayView *view() const { return m_view; }
    const Timeline &timeline() const { return m_timeline; }

    // Reads the file again and shows the entry for now.
    void reloadTimeline();
    // Moves on to the entry for now, or rebuilds the timeline once it has run out.
    void tick();
    // Rebuilds the timeline when Worklark touched the reload file since the last look.
    void checkReloadRequest();

    // The widget's own menu: it has no title bar to close it by. "Close" ends the widget's program.
    QMenu *makeContextMenu();
    // How Worklark is started when no link handler is installed.
    void setStarter(Starter starter) { m_start = std::move(starter); }
    // Where the user last put this size of the widget, if anywhere.
    std::optional<QPoint> savedPosition() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void showCurrentEntry();
    void scheduleNextTick();
    void watchReloadFile();
    QByteArray reloadStamp() const;

    QString positionKey() const;
    // Asks the desktop to open Worklark's link; starts the program beside this one when
    // no handler for the link is installed.
    void openWorklark();

    Family m_family;
    Now m_now;
    Starter m_start;
    QString m_snapshotFile;
    QString m_reloadFile;
    TodayView *m_view = nullptr;
    Timeline m_timeline;
    QTimer *m_timer = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
    QByteArray m_lastReloadStamp;
    QPoint m_pressPosition;
    bool m_pressed = false;
    bool m_moved = false;
};

} // namespace wl::widget
