#pragma once

#include "J.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

namespace wl {

class AdminClient;
class Clock;
class Loading;
class StaffForm;
class StaffFormSection;

// The staff console's home: today's figures as tiles, what needs a staff member,
// and the downloads and active computers. Each tile and entry opens the page it is
// about, through sectionChosen with that section's raw value ("accounts", "teams",
// "growth", "activity").
class AdminHome : public QWidget
{
    Q_OBJECT
public:
    struct Tile
    {
        QString go;
        QString value;
        QString label;
        QString sub;
        bool warn = false;
    };
    struct Need
    {
        QString go;
        QString what;
        QString meta;
        bool bad = false;
    };

    AdminHome(AdminClient *admin, const Clock &clock, QWidget *parent = nullptr);

    // Asks for the six lists at once; the page loads itself when built.
    void load();

    QList<J> unpaidPayouts() const;
    QList<J> problemsThisWeek() const;
    QString summary() const;
    QList<Tile> tiles() const;
    QList<Need> needs() const;
    const std::optional<QString> &failure() const { return m_failure; }
    // Every answer of the load is in (or the load failed).
    bool loadEnded() const { return m_stored == answerCount; }

    // The widgets, for tests.
    StaffFormSection *todaySection() const { return m_today; }
    StaffFormSection *needsSection() const { return m_needs; }
    StaffFormSection *downloadsSection() const { return m_downloads; }
    QWidget *tileGrid() const { return m_grid; }

Q_SIGNALS:
    void sectionChosen(const QString &section);

private:
    enum Answer { numbers, teams, payouts, windows, problems, answerCount };

    void arrived(int answer, const std::optional<J> &value, const std::optional<QString> &failure);
    void store();
    void refresh();

    AdminClient *m_admin;
    const Clock &m_clock;
    std::optional<J> m_numbers;
    QList<J> m_teams;
    std::optional<QList<J>> m_payouts;
    std::optional<J> m_windows;
    QList<J> m_problems;
    std::optional<QString> m_failure;

    // The answers as they come, stored in the fixed order once those before them are in.
    struct Arrival
    {
        std::optional<J> value;
        std::optional<QString> failure;
    };
    std::array<std::optional<Arrival>, answerCount> m_arrived;
    std::array<quint64, answerCount> m_calls {};
    int m_stored = 0;

    StaffForm *m_form = nullptr;
    StaffFormSection *m_today = nullptr;
    StaffFormSection *m_needs = nullptr;
    StaffFormSection *m_downloads = nullptr;
    Loading *m_loading = nullptr;
    QWidget *m_grid = nullptr;
};

} // namespace wl
