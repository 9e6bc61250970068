#pragma once

#include "J.h"
#include "StaffForm.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace wl {

class AdminClient;
class Loading;

// The staff console's accounts: found by address or name on the service, each with
// how it signs in, its teams and its computers; "Story" hands the person to the
// Activity page, "Copy email" puts the address on the clipboard.
class AdminAccounts : public QWidget
{
    Q_OBJECT
public:
    static constexpr int searchWaitMilliseconds = 300;

    explicit AdminAccounts(AdminClient *admin, QWidget *parent = nullptr);

    void setSearch(const QString &search);
    // Sends the search that waited its 0.3 seconds (the wait's timer calls it).
    void searchTick();
    void load();

    QString header() const;
    const std::optional<QList<J>> &accounts() const { return m_accounts; }
    const std::optional<QString> &failure() const { return m_failure; }
    QLineEdit *searchField() const { return m_searchField; }
    StaffFormSection *section() const { return m_section; }
    QTimer &searchWait() { return m_wait; }
    // How many account rows are made so far (they are made as the list is scrolled).
    qsizetype builtRows() const { return m_batches.built(); }

    // The texts of one account's row and detail, as shown.
    static QString title(const J &account);
    static QString meta(const J &account);
    static QString signInLine(const J &account);
    static QStringList teamLines(const J &account);
    static QStringList macLines(const J &account);

private:
    void refresh();
    QWidget *accountRow(const J &account);

    AdminClient *m_admin;
    QString m_search;
    std::optional<QList<J>> m_accounts;
    std::optional<QString> m_failure;
    quint64 m_call = 0;
    QTimer m_wait;
    StaffRowBatches m_batches;

    QLineEdit *m_searchField = nullptr;
    StaffFormSection *m_section = nullptr;
    Loading *m_loading = nullptr;
    QWidget *m_list = nullptr;
};

// "just installed" for a computer that has only just been set up; any other state as sent.
QString installStateWord(const QString &state);

} // namespace wl
