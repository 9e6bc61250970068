#pragma once

#include "WelcomeOffers.h"

#include "platform/InstalledApp.h"
#include "watcherviews/AppPicker.h"

#include <QPointer>
#include <QScrollArea>

#include <functional>

class QLabel;
class QPushButton;

namespace wl {

class AppCatalog;
class CapsuleButton;
class Haptics;
class Store;
class WelcomeGrid;
class WelcomeTile;
class Windows;
class Workspace;

// What the welcome page takes from the rest of the program. A missing action
// leaves its control doing nothing; without windows there is no permission row.
struct WelcomeParts
{
    AppCatalog *catalog = nullptr;
    const Workspace *workspace = nullptr;
    const Windows *windows = nullptr;
    WelcomeOffers::Locate locate;
    std::function<void()> restoreBackup;
    std::function<void()> allowAccessibility;
};

// The page the main window shows while there is no project at all: it asks which
// applications the user bills for (they become always-ask applications), creates
// the first project and offers to restore a backup.
class WelcomeView : public QScrollArea
{
    Q_OBJECT
public:
    WelcomeView(Store *store, Haptics *haptics, std::function<void()> onCreate, const WelcomeParts &parts,
                QWidget *parent = nullptr);

    // Computed afresh from the catalogue and the always-ask list.
    QList<InstalledApp> offeredApps() const;
    QList<WelcomeTile *> tiles() const;
    WelcomeTile *tile(const QString &name) const;

    // Takes the application out of the always-ask list when it was in, else adds it.
    void toggleAlwaysAsk(const InstalledApp &app, bool selected);

    // The "Another app…" sheet, while it is open.
    bool pickingMore() const { return !m_picker.isNull(); }
    AppPicker *picker() const { return m_picker; }
    void pickMore();

    CapsuleButton *createButton() const { return m_create; }
    QPushButton *anotherAppButton() const { return m_anotherApp; }
    QPushButton *restoreButton() const { return m_restore; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makeAppsBlock();
    void refreshTiles();
    void create();
    void restore();

    Store *m_store;
    Haptics *m_haptics;
    std::function<void()> m_onCreate;
    WelcomeParts m_parts;
    QList<InstalledApp> m_offered;
    WelcomeGrid *m_grid = nullptr;
    QPushButton *m_anotherApp = nullptr;
    CapsuleButton *m_create = nullptr;
    QPushButton *m_restore = nullptr;
    QPointer<AppPicker> m_picker;
};

} // namespace wl
