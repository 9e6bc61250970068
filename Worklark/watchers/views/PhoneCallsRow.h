#pragma once

#include "watchers/CallHistory.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace wl {

class CapsuleButton;
class Settings;

// The part of the settings page about questions on phone calls: whether calls can
// reach the program at all, a way to grant access, and what is read.
class PhoneCallsRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int refreshMilliseconds = 2000;

    PhoneCallsRow(bool on, Settings *settings, QString historyPath = PhoneHistory::historyPath(), QWidget *parent = nullptr);

    void refresh();
    bool expanded() const;
    void setExpanded(bool expanded);

    // The line on the state of the call history, or empty when none shows.
    static QString stateLine(bool on, PhoneHistory::Access access, double newestPhoneCall, const QLocale &locale);
    // Tries the history once, then shows the folder whose access needs changing.
    static void openFullDiskAccessSettings(const QString &historyPath);

private:
    bool m_on;
    Settings *m_settings;
    QString m_historyPath;
    QTimer m_timer;
    QWidget *m_warning = nullptr;
    QToolButton *m_disclosure = nullptr;
    QWidget *m_details = nullptr;
    QLabel *m_state = nullptr;
};

} // namespace wl
