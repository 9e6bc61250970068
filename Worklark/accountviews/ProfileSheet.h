#pragma once

#include "ProfilePhoto.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace wl {

class Account;
class Settings;

// The sheet in which the user sets the name and photo their teams see. The name
// is kept in "userName" and the photo beside the data file; a signed-in account
// gets both. It also finishes an invitation that waited for a profile name.
class ProfileSheet : public QDialog
{
    Q_OBJECT
public:
    // Runs an action after a pause, for the sign-in sheet that follows this one.
    using Later = std::function<void(int milliseconds, QObject *context, std::function<void()> action)>;

    static constexpr int signInPauseMilliseconds = 400;
    static constexpr int width = 420;

    ProfileSheet(Account *account, Settings *settings, QWidget *parent = nullptr, PhotoChooser choose = {},
                 Later later = {});

    ProfilePhotoArea *photoArea() const { return m_photo; }
    QLineEdit *nameField() const { return m_name; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    // Present only while nobody is signed in and no key is stored.
    QPushButton *signInButton() const { return m_signIn; }

    void loadName();
    void cancel();
    void save();
    void signIn();
    bool saving() const { return m_saving; }

    void reject() override { cancel(); }

private:
    void refresh();
    void rebuildAccountRows();
    // Save from the name on: each request awaited before the next step.
    void saveName(const QString &name, bool signedIn);
    void savePhoto(bool signedIn);
    void finishSave();

    Account *m_account;
    Settings *m_settings;
    Later m_later;
    bool m_saving = false;

    QLabel *m_lead = nullptr;
    ProfilePhotoArea *m_photo = nullptr;
    QLineEdit *m_name = nullptr;
    QWidget *m_accountRows = nullptr;
    QVBoxLayout *m_accountLayout = nullptr;
    QPushButton *m_signIn = nullptr;
    QLabel *m_message = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace wl
