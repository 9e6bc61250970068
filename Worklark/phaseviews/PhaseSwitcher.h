#pragma once

#include <QToolButton>
#include <QUuid>

#include <functional>

class QLabel;
class QMenu;

namespace wl {

class Haptics;
class Store;
class Tracker;
struct Project;

// The running project's phase, as a small menu on the now card: choosing a phase
// tells the tracker, which counts the work in it from then on.
class PhaseSwitcher : public QToolButton
{
    Q_OBJECT
public:
    PhaseSwitcher(Store *store, Tracker *tracker, Haptics *haptics, const QUuid &projectID, QWidget *parent = nullptr);

    // What the now card hands over to make one for its running project.
    static std::function<QWidget *(const Project &project, QWidget *parent)> maker(
        Store *store, Tracker *tracker, Haptics *haptics);

    QString title() const;
    QColor dotColour() const { return m_dot; }
    // The menu with its items up to date.
    QMenu *phaseMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void refresh();
    void rebuildMenu();
    void choose(const QUuid &phaseID);

    Store *m_store;
    Tracker *m_tracker;
    Haptics *m_haptics;
    QUuid m_projectID;
    QMenu *m_menu;
    QLabel *m_square;
    QLabel *m_title;
    QLabel *m_chevron;
    QColor m_dot;
    bool m_refreshed = false;
};

} // namespace wl
