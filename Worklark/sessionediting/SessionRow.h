#pragma once

#include "SessionEditorMaker.h"

#include "datastore/Session.h"
#include "panels/Popover.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;

namespace wl {

class Store;
class Tracker;

// One session as one line: what was worked on, in which application or kind of
// work, from when to when and for how long. A click or "Edit…" opens the editor
// in a popover; the session being counted now can be neither edited nor deleted.
class SessionRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int iconSize = 22;
    static constexpr int lengthWidth = 48;

    // Without an editor maker the row only shows its session.
    SessionRow(Store *store, Tracker *tracker, const Session &session, SessionEditorMaker editor = {},
               QWidget *parent = nullptr);
    ~SessionRow() override;

    const Session &session() const { return m_session; }
    // Shows a newer state of the same session (the running one grows every few seconds).
    void setSession(const Session &session);
    bool isRunning() const;
    bool isEditing() const { return m_popover != nullptr; }
    bool isHovering() const { return m_hovering; }
    Popover *popover() const { return m_popover; }

    // What a click does: opens the editor unless the session is running.
    void activate();
    void openEditor();
    // Removes every session with this row's identifier, as one write; nothing while running.
    void deleteSession();
    // "Edit…" and "Delete"; the caller owns the menu.
    QMenu *makeContextMenu();

    QLabel *nameLabel() const { return m_name; }
    QLabel *captionLabel() const { return m_caption; }
    QLabel *pencil() const { return m_pencil; }
    QLabel *timeRangeLabel() const { return m_range; }
    QLabel *lengthLabel() const { return m_length; }
    // The symbol drawn in place of an application icon; empty for sessions of an application.
    QString symbolName() const { return m_symbol; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildFace();
    void showSession(bool iconKept = false);
    void updateIcon();
    void updateRunningState();
    void setHovering(bool hovering);

    Store *m_store;
    QPointer<Tracker> m_tracker;
    Session m_session;
    SessionEditorMaker m_editor;
    QPointer<Popover> m_popover;
    bool m_hovering = false;
    // What the range text was made from: making it converts to local time, every tick.
    QDateTime m_rangeStart;
    QDateTime m_rangeEnd;
    bool m_rangeRunning = false;
    QString m_symbol;

    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_pencil = nullptr;
    QLabel *m_range = nullptr;
    QLabel *m_length = nullptr;
};

} // namespace wl
