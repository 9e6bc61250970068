#pragma once

#include "SettingsParts.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;

class QScrollArea;
class QVBoxLayout;

namespace wl {

class Fold;
struct Database;
struct Preferences;

// The settings page of the main window: one scrolling column of six sections (the
// account, General, Counting time, Asking what you work on, More with its folds,
// and the removal row). Counting preferences are edited through the store, so each
// change is an undo step; interface settings are written to the program's settings
// under their keys. Everything shown follows its source: the store, the settings,
// sync, backups and the updates.
class SettingsView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maximumFormWidth = 620;
    static constexpr int trustMilliseconds = 2000;
    static constexpr int relativeTimeMilliseconds = 30000;

    explicit SettingsView(const SettingsParts &parts, QWidget *parent = nullptr);
    ~SettingsView() override;

    // Page state.
    bool openAtLogin() const { return m_openAtLogin; }
    bool calendarAllowed() const { return m_calendarAllowed; }
    bool titlesAllowed() const { return m_titlesAllowed; }
    QString language() const { return m_language; }
    bool pickingAlwaysAsk() const { return m_pickingAlwaysAsk; }
    bool removing() const { return m_removing; }
    void setPickingAlwaysAsk(bool picking);
    void setRemoving(bool removing);

    // The trust watch: one check now; repeated every two seconds while the page is on screen.
    void watchTrust();
    bool watchingTrust() const { return m_trustTimer.isActive(); }

    // The controls' actions, as the Parts name them.
    void setOpenAtLogin(bool on);
    void setShowInDock(bool on);
    void setLanguageChoice(const QString &code);
    void setEventsSwitch(bool on);
    bool eventsSwitch() const;
    void setPhoneCallsSwitch(bool on);
    void requestAccessibilityIfOn(bool on);
    void stopAlwaysAsking(const QString &bundleID);
    bool followsSwitches(const QString &bundleID) const;
    void setFollowsSwitches(const QString &bundleID, bool on);
    void setAccountSync(bool on);
    void setFocusTimer(bool on);
    void setBreakReminder(bool on);
    void setMorningRecap(bool on);
    void setWeeklyDigest(bool on);
    void backUpNow();

    // The work applications of the project switching list: (bundle id, name), sorted by name.
    static QList<QPair<QString, QString>> workApps(const Database &db);

    // Works out every control, summary and status line again from its source.
    void refresh();

    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *form() const { return m_form; }
    QList<Fold *> folds() const;
    Fold *fold(const QString &title) const;
    QDialog *alwaysAskPicker() const { return m_picker; }
    QDialog *removeSheet() const { return m_removeSheet; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The sections, top to bottom.
    QWidget *general();
    QWidget *countingTime();
    QWidget *asking();
    QWidget *more();
    QWidget *removal();

    // The folds' contents.
    QWidget *focusRounds();
    QWidget *breaks();
    QWidget *recap();
    QWidget *projectSwitching();
    QWidget *money();
    QWidget *syncing();
    QWidget *backup();
    QWidget *updates();
    QWidget *helpAndFeedback();
    QWidget *alwaysAskList();
    QWidget *appSwitchRow(const QString &bundleID, const QString &name, const QString &description, QWidget *parent);

    // Building blocks that keep themselves up to date through refresh().
    QCheckBox *addSwitch(QBoxLayout *into, const QString &name, const QString &title, const QString &second,
                         std::function<bool()> read, std::function<void(bool)> write);
    QComboBox *addPicker(QBoxLayout *into, const QString &name, const QString &title, const QString &second,
                         const QList<QPair<QString, QVariant>> &choices, std::function<QVariant()> read,
                         std::function<void(const QVariant &)> write);
    void showWhile(QWidget *widget, std::function<bool()> condition);
    // A part rebuilt whenever its key changes (lists, rows made for one state).
    void addLive(QBoxLayout *into, std::function<QString()> key, std::function<QWidget *()> build);
    void onRefresh(std::function<void()> refresher);
    QWidget *section(const QString &header, QWidget *content, const QString &footnote);

    void editPreferences(const std::function<void(Preferences &)> &change);
    void askNotifications();
    void presentSheet(QPointer<QDialog> &slot, bool &flag, QDialog *sheet);
    QDateTime now() const;

    SettingsParts m_parts;
    bool m_openAtLogin = false;
    bool m_pickingAlwaysAsk = false;
    bool m_calendarAllowed = false;
    // No calendar service to ask: the events switch can't turn on, and says why.
    bool m_calendarMissing = false;
    bool m_removing = false;
    bool m_titlesAllowed = false;
    QString m_language;

    QScrollArea *m_scroll = nullptr;
    QWidget *m_form = nullptr;
    std::vector<std::function<void()>> m_refreshers;
    QList<QPointer<Fold>> m_folds;
    QTimer m_trustTimer;
    QTimer m_relativeTimer;
    QPointer<QDialog> m_picker;
    QPointer<QDialog> m_removeSheet;
    bool m_refreshing = false;
    bool m_logged = false;
};

} // namespace wl
