#pragma once

#include "NowCard.h"

#include "datastore/Project.h"
#include "datastore/TimeSpan.h"

#include <QFrame>
#include <QHash>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace wl {

class Store;
class Tracker;
class Windows;

// What the menu opens or asks for that lives elsewhere in the program.
struct MenuActions
{
    std::function<void()> openApp;
    std::function<void()> openSettings;
    std::function<void()> quit;
    // A new mail to the support address with this subject.
    std::function<void(const QString &subject)> openSupportMail;
    // The maker's support page in the browser.
    std::function<void()> openHelpPage;
    // The add-time view; it calls done when the user leaves it.
    std::function<QWidget *(std::function<void()> done, QWidget *parent)> quickAdd;
    // The compact update notice (it shows nothing while no update waits).
    std::function<QWidget *(QWidget *parent)> updateBanner;
    // For the window-reading reminder; no reminder without it.
    const Windows *windows = nullptr;
};

// The projects the menu offers to start: up to three recent ones as buttons, the
// other active ones in a menu. The running project is never offered.
struct MenuProjectLists
{
    QList<Project> recent;
    QList<Project> others;
};

MenuProjectLists menuProjectLists(const Store &store, const std::optional<QUuid> &active);
// The projects, in stored order, with a minute or more in the day's seconds.
QList<Project> todaysProjects(const QList<Project> &projects, const QHash<QUuid, double> &seconds);
// The local calendar day holding the moment.
TimeSpan dayAround(const QDateTime &moment);

// The content that drops down from the program's tray icon.
class MenuView : public QFrame
{
    Q_OBJECT
public:
    static constexpr int fixedWidth = 340;
    static constexpr int recentShown = 3;

    MenuView(Store *store, Tracker *tracker, MenuActions actions, NowCardParts parts = {},
             QWidget *parent = nullptr);

    bool adding() const { return m_adding; }
    void setAdding(bool adding);
    NowCard *nowCard() const { return m_nowCard; }

    void rebuildProjects();
    void rebuildToday();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *makeBottomBar();
    void start(const QUuid &project);
    void closeAndRun(const std::function<void()> &action);
    static void replace(QWidget *&slot, QWidget *widget);

    Store *m_store;
    Tracker *m_tracker;
    MenuActions m_actions;
    Haptics *m_haptics;
    bool m_adding = false;
    QWidget *m_menu = nullptr;
    QVBoxLayout *m_menuLayout = nullptr;
    NowCard *m_nowCard = nullptr;
    QWidget *m_accessibility = nullptr;
    QWidget *m_projects = nullptr;
    QWidget *m_today = nullptr;
    QWidget *m_quickAdd = nullptr;
    QStringList m_projectsSignature;
    QStringList m_todaySignature;
};

} // namespace wl
