#pragma once

#include "platform/Services.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace wl {

class Settings;

// The part of the settings page about questions on phone calls: whether calls can
// reach the program at all and, when they can't, why and what to install; what is read.
class PhoneCallsRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int refreshMilliseconds = 2000;

    PhoneCallsRow(bool on, Settings *settings, PhoneRelay *relay, QWidget *parent = nullptr);

    void refresh();
    bool expanded() const;
    void setExpanded(bool expanded);

    // The line on the state of the relay, or empty when none shows.
    static QString stateLine(bool on, PhoneRelayState state, double newestPhoneCall, const QLocale &locale);
    // Why no call can be asked about and how to change that; empty while a relay runs.
    static QString missingLine(const PhoneRelay *relay);

private:
    bool m_on;
    Settings *m_settings;
    QPointer<PhoneRelay> m_relay;
    QTimer m_timer;
    QLabel *m_missing = nullptr;
    QToolButton *m_disclosure = nullptr;
    QWidget *m_details = nullptr;
    QLabel *m_state = nullptr;
};

} // namespace wl
