#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;

namespace wl {

class CapsuleButton;
class Settings;

// What Worklark does beyond counting, with switches for the three optional
// features. The first-run greeting shows it as a step; the main window shows it on
// its own to users who have not seen it. Finishing it remembers that it was seen.
class FeatureTour : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto seenKey = "seenFeatureTour";

    struct Row
    {
        QString icon;
        QString title;
        QString line;
        QString settingsKey; // empty: no switch
        bool fallback = false;
    };
    static QList<Row> rows();

    // requestNotifications asks to show alerts and play sounds when the focus timer is
    // turned on; its answer is not used.
    FeatureTour(const QString &title, const QString &subtitle, Settings *settings, std::function<void()> onDone,
                std::function<void()> requestNotifications = {}, QWidget *parent = nullptr);

    void finish();
    CapsuleButton *continueButton() const { return m_continue; }
    QCheckBox *switchFor(const QString &settingsKey) const;

private:
    Settings *m_settings;
    std::function<void()> m_onDone;
    std::function<void()> m_requestNotifications;
    CapsuleButton *m_continue = nullptr;
};

} // namespace wl
