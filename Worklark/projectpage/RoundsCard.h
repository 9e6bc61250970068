#pragma once

#include "RoundsStartDialog.h"
#include "datastore/Project.h"
#include "datastore/RoundFigures.h"
#include "look/Card.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QUuid>

namespace wl {

class Clock;
class RoundsLine;
class Store;

// The project page's card of feedback rounds: how the project's time splits
// between the first edit and each round, which share went into feedback, and
// the start of a new round. It reads and changes the rounds only through the
// store, and draws itself again after every change of the store.
class RoundsCard : public Card
{
    Q_OBJECT
public:
    RoundsCard(Store *store, Clock *clock, const QUuid &projectID, QWidget *parent = nullptr);

    // Starts the project's next round at the moment.
    void startRound(const QDateTime &start);
    // Removes the round at position k in start order (0 is the earliest); nothing
    // when the project or that round is gone.
    void removeRound(qsizetype k);
    // The time shown at the end of a line, on the terms the project is paid by.
    static QString durationText(const Store &store, const Project &project, double seconds);

    // The dialog that asks from when the next round counts, while it is open.
    bool confirmingStart() const;
    RoundsStartDialog *startDialog() const { return m_dialog; }
    void openStartDialog();

    // For tests and the page: the parts as shown now.
    QAbstractButton *startButton() const { return m_startButton; }
    QList<RoundsLine *> lines() const;
    QString hintText() const;
    QString shareText() const;

private:
    void rebuild();
    QWidget *makeContent(const Project &project);
    QWidget *makeLines(const Project &project, const QList<RoundTime> &times);
    void showLineMenu(int position, const QPoint &globalPosition);

    Store *m_store;
    Clock *m_clock;
    QUuid m_projectID;
    bool m_hiddenForMissing = false;
    QPointer<QAbstractButton> m_startButton;
    QPointer<RoundsStartDialog> m_dialog;
    QPointer<QLabel> m_hint;
    QPointer<QLabel> m_share;
    QPointer<QMenu> m_menu;
};

} // namespace wl
