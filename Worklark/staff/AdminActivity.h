#pragma once

#include "J.h"
#include "StaffForm.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;

namespace wl {

class AdminClient;
class Loading;

// The staff console's activity: what went wrong in the last 30 days, or everything
// recorded for one person (an address, a computer or a friend code). A person
// handed over by the Accounts or Macs page through the client's jump is looked up.
class AdminActivity : public QWidget
{
    Q_OBJECT
public:
    explicit AdminActivity(AdminClient *admin, QWidget *parent = nullptr);

    // Fills the list: a person's events for more than two characters, else the problems.
    void load(const QString &text);
    void lookUp();
    void backToProblems();
    // Takes a person handed over, or lists the problems when there is none.
    void takeJump();

    QString header() const;
    QString emptyText() const;
    // The second line of an event: its details joined, empty when it has none.
    static QString details(const J &event);

    const QString &search() const { return m_search; }
    const std::optional<QString> &person() const { return m_person; }
    const std::optional<QList<J>> &events() const { return m_events; }
    const std::optional<QString> &failure() const { return m_failure; }
    QLineEdit *searchField() const { return m_searchField; }
    QPushButton *backButton() const { return m_back; }
    QWidget *list() const { return m_list; }

private:
    void setSearch(const QString &search);
    void jumped(const std::optional<QString> &jump);
    void refresh();
    QWidget *eventRow(const J &event);

    AdminClient *m_admin;
    QString m_search;
    std::optional<QString> m_person;
    std::optional<QList<J>> m_events;
    std::optional<QString> m_failure;
    StaffRowBatches m_batches;

    StaffFormSection *m_lookup = nullptr;
    StaffFormSection *m_section = nullptr;
    QLineEdit *m_searchField = nullptr;
    QPushButton *m_back = nullptr;
    Loading *m_loading = nullptr;
    QWidget *m_list = nullptr;
};

} // namespace wl
