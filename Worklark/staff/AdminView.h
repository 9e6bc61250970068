#pragma once

#include "AdminClient.h"
#include "AdminLogin.h"
#include "AdminSection.h"
#include "mainwindow/PageToolbar.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;

namespace wl {

class SegmentedPicker;

// The staff console: the main window's admin page, which the main window shows
// only to an account the service marks as staff. It owns the console's client.
// Without a stored staff pass it shows the login form; with one, the section
// picker and the chosen section's page. Its More menu opens two pages of the
// service's staff site and, with a pass, forgets it.
class AdminView : public QWidget, public PageToolbar
{
    Q_OBJECT
public:
    struct Setup
    {
        AdminClient::Setup client;
        std::function<void(const QUrl &)> openURL;                  // none: the default browser
        std::function<AdminPageMaker(AdminSection)> pages = adminPageMaker;
    };

    explicit AdminView(Setup setup, QWidget *parent = nullptr);
    ~AdminView() override;

    AdminClient *client() const { return m_client; }
    AdminSection section() const { return m_section; }
    void setSection(AdminSection section);

    // Whichever is shown now: the login form or the chosen section's page (none for the other).
    AdminLogin *login() const { return m_login; }
    QWidget *sectionPage() const { return m_page; }
    SegmentedPicker *picker() const { return m_picker; }

    QWidget *makeToolbar() override;
    // The More menu as it is when opened now (its entries follow the pass).
    void fillMoreMenu(QMenu *menu);

private:
    void followPass();
    void showSectionPage();

    Setup m_setup;
    AdminClient *m_client = nullptr;
    AdminSection m_section = AdminSection::home;
    QStackedLayout *m_body = nullptr;
    QWidget *m_console = nullptr;
    QVBoxLayout *m_pageHost = nullptr;
    SegmentedPicker *m_picker = nullptr;
    QPointer<AdminLogin> m_login;
    QPointer<QWidget> m_page;
};

} // namespace wl
