#pragma once

#include "Destination.h"
#include "MainWindowServices.h"
#include "MainWindowSheets.h"
#include "NameRequest.h"
#include "PageContext.h"

#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <optional>

class QHBoxLayout;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace wl {

class NamingSheet;
class Sidebar;

// The program's one main window, "main": the welcome page while there are no
// projects, else the sidebar beside the page of the navigator's selection, with
// the update banner above the page and every sheet the program asks for.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int defaultWidth = 860;
    static constexpr int defaultHeight = 600;
    static constexpr int minimumContentWidth = 800;
    static constexpr int minimumContentHeight = 560;
    static constexpr int sidebarMinimumWidth = 220;
    static constexpr int sidebarIdealWidth = 240;
    static constexpr int sidebarMaximumWidth = 320;

    // Without services the window shows only its title (a run without a data store).
    explicit MainWindow(QWidget *parent = nullptr);
    explicit MainWindow(const MainWindowServices &services, QWidget *parent = nullptr);

    // The program's own menu (about, settings, quit), where the shell adds its commands.
    QMenu *applicationMenu() const { return m_applicationMenu; }

    // The pending naming request; while set the naming sheet shows.
    const std::optional<NameRequest> &naming() const { return m_naming; }
    void setNaming(const std::optional<NameRequest> &request);

    void createProject(const std::optional<QUuid> &groupID = std::nullopt);
    // Asks for a group's name; saving adds the group and opens its page.
    static NameRequest newGroupRequest(Store *store, Navigator *navigator);
    void showOverview();

    // Pages and sheets of other parts of the program; until one is given a plain stand-in shows.
    void setPageMaker(Destination::Kind kind, PageMaker maker);
    void setWelcomeMaker(WelcomeMaker maker);
    MainWindowSheets *sheets() const { return m_sheets; }

    // The update banner shows above the page while available() says so; call
    // refreshUpdateBanner() when that changes.
    void setUpdateBanner(std::function<bool()> available, std::function<QWidget *(QWidget *parent)> makeBanner);
    void refreshUpdateBanner();

    // What the window shows now.
    bool showsWelcome() const;
    Destination shownPage() const { return m_shownPage; }
    QWidget *currentPage() const { return m_page; }
    // The current page's toolbar items; null when the page has none.
    QWidget *pageToolbar() const { return m_toolbar; }
    // The toolbar row above the page, on the desktop, and the part of the window that holds it.
    QRect toolbarFrame() const;
    QWidget *toolbarHost() const;
    QWidget *updateBanner() const { return m_banner; }
    Sidebar *sidebar() const { return m_sidebar; }
    NamingSheet *namingSheet() const { return m_namingSheet; }
    QSplitter *splitter() const { return m_split; }

    // The page the selection leads to: missing records and a staff console for
    // someone who is not staff lead to the overview.
    Destination resolvePage(const std::optional<Destination> &selection) const;

Q_SIGNALS:
    void quitRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildMenu();
    void buildContent();
    void refreshContent();
    void showPage(const Destination &page);
    QWidget *makePage(const Destination &page);
    PageContext pageContext();
    void reactToNewGroupRequest();

    MainWindowServices m_services;
    bool m_hasServices = false;
    QMenu *m_applicationMenu = nullptr;
    std::optional<NameRequest> m_naming;

    QStackedWidget *m_stack = nullptr;
    QWidget *m_welcomeHost = nullptr;
    QPointer<QWidget> m_welcome;
    QSplitter *m_split = nullptr;
    Sidebar *m_sidebar = nullptr;
    QVBoxLayout *m_bannerInset = nullptr;
    QHBoxLayout *m_toolbarRow = nullptr;
    QPointer<QWidget> m_toolbar;
    QVBoxLayout *m_pageHost = nullptr;
    QPointer<QWidget> m_banner;
    QPointer<QWidget> m_page;
    // The overview is kept while other pages show, and only refreshed when it comes back.
    QPointer<QWidget> m_keptOverview;
    Destination m_shownPage;
    bool m_pageBuilt = false;
    NamingSheet *m_namingSheet = nullptr;
    MainWindowSheets *m_sheets = nullptr;

    QHash<int, PageMaker> m_pageMakers;
    WelcomeMaker m_welcomeMaker;
    std::function<bool()> m_updateAvailable;
    std::function<QWidget *(QWidget *)> m_makeBanner;
};

} // namespace wl
