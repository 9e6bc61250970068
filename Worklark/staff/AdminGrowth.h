#pragma once

#include "J.h"
#include "StaffForm.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wl {

class AdminClient;
class Clock;

// The staff console's growth page: referral payouts to send and mark as paid with
// their statements, the interest in a Windows version, the news list, the people
// who left their address (searchable, as CSV) and the one launch e-mail.
class AdminGrowth : public QWidget
{
    Q_OBJECT
public:
    static constexpr int searchWaitMilliseconds = 300;
    static constexpr int newsShown = 50;
    static constexpr int peopleShown = 300;

    AdminGrowth(AdminClient *admin, const Clock &clock, QWidget *parent = nullptr);

    void load();
    void markPaid(const J &payout);
    void statement(const J &payout);
    void setPeopleSearch(const QString &search);
    void setPeopleKind(const QString &kind);
    // Sends the people search that waited its 0.3 seconds (the wait's timer calls it).
    void searchTick();
    void peopleCSV();
    void sendLaunch(qint64 pending);

    static QString payoutTitle(const J &payout);
    static QString payoutMeta(const J &payout);
    QList<J> shownPeople() const;
    QString peopleHeader() const;
    QString personMeta(const J &person) const;
    static QStringList personTags(const J &person);
    QByteArray peopleCsvText() const;
    QString countryLine() const;
    QString launchText() const;
    QString copyNewsLabel() const;

    const std::optional<QList<J>> &payouts() const { return m_payouts; }
    const std::optional<J> &windows() const { return m_windows; }
    const std::optional<QList<J>> &news() const { return m_news; }
    const std::optional<QList<J>> &people() const { return m_people; }
    const std::optional<J> &waitlist() const { return m_waitlist; }
    const std::optional<QString> &note() const { return m_note; }
    bool busy() const { return m_busy; }
    QLineEdit *peopleSearchField() const { return m_searchField; }
    QComboBox *peopleKindPicker() const { return m_kindPicker; }
    QPushButton *csvButton() const { return m_csvButton; }
    QPushButton *launchButton() const { return m_launchButton; }
    QTimer &searchWait() { return m_wait; }
    StaffFormSection *payoutsSection() const { return m_payoutsSection; }
    StaffFormSection *windowsSection() const { return m_windowsSection; }
    StaffFormSection *newsSection() const { return m_newsSection; }
    StaffFormSection *peopleSection() const { return m_peopleSection; }
    // How many person rows are made so far (they are made as the page is scrolled).
    qsizetype builtPeopleRows() const { return m_peopleBatches.built(); }

private:
    void searchPeople();
    void refresh();
    void refreshPeople();
    void refreshLaunch();
    void setNote(const std::optional<QString> &note);

    AdminClient *m_admin;
    const Clock &m_clock;
    std::optional<QList<J>> m_payouts;
    std::optional<J> m_windows;
    std::optional<QList<J>> m_news;
    std::optional<QList<J>> m_people;
    std::optional<J> m_waitlist;
    QString m_peopleSearch;
    QString m_peopleKind;
    std::optional<QString> m_note;
    bool m_busy = false;
    quint64 m_searchCall = 0;
    StaffRowBatches m_peopleBatches;
    QTimer m_wait;

    StaffFormSection *m_noteSection = nullptr;
    StaffFormSection *m_payoutsSection = nullptr;
    StaffFormSection *m_windowsSection = nullptr;
    StaffFormSection *m_newsSection = nullptr;
    StaffFormSection *m_peopleSection = nullptr;
    StaffFormSection *m_launchSection = nullptr;
    QLabel *m_noteLabel = nullptr;
    QLineEdit *m_searchField = nullptr;
    QComboBox *m_kindPicker = nullptr;
    QPushButton *m_csvButton = nullptr;
    QLabel *m_launchLabel = nullptr;
    QPushButton *m_launchButton = nullptr;
};

} // namespace wl
