#pragma once

#include "datastore/PayKind.h"
#include "datastore/Project.h"

#include <QUuid>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace wl {

class CapsuleButton;
class Haptics;
class NumberField;
class PayCardExplanation;
class PayCardLedgerRow;
class PayCardProgress;
class PaySwitcher;
class Store;

// How one project is paid and what that is worth: either a ledger of its own
// terms (hourly rate × working day = day rate × days = total), in which typing
// any figure makes the others follow, or a line about the client's terms it
// follows; for daily and fixed pay, the work so far against the budget.
//
// The card holds no figures of its own: it reads the project from the store
// each time the store changes, and each edit is one write through the store.
class PayCard : public QWidget
{
    Q_OBJECT
public:
    // embedded: inside the project page's own "Pay" section, without title or card.
    PayCard(Store *store, const QUuid &projectID, bool embedded, Haptics *haptics = nullptr, QWidget *parent = nullptr);

    QUuid projectID() const { return m_projectID; }
    PaySwitcher *switcher() const { return m_switcher; }
    PayCardLedgerRow *hourlyRow() const { return m_hourly; }
    PayCardLedgerRow *workingDayRow() const { return m_workingDay; }
    PayCardLedgerRow *dayRow() const { return m_day; }
    PayCardLedgerRow *daysRow() const { return m_days; }
    PayCardLedgerRow *totalRow() const { return m_total; }
    PayCardLedgerRow *clientDaysRow() const { return m_clientDays; }

    // Reads the project again; the store's changes call it.
    void refresh();

private:
    QWidget *makeHeader();
    QWidget *makeClientForm();
    QWidget *makeOwnForm();
    PayCardLedgerRow *addRow(QLayout *form, const QString &symbol, const QString &objectName);
    void refreshClientForm(const Project &project, const Project &terms, const QString &clientName);
    void refreshOwnForm(const Project &project, const QString &currency);
    // Applies the change to the project as it is now and writes it back when it changed anything.
    void edit(const std::function<bool(Project &)> &change);
    void editField(NumberField *field, const std::function<bool(Project &, double)> &change);

    Store *m_store;
    QUuid m_projectID;
    bool m_embedded;
    Haptics *m_haptics;

    QWidget *m_body = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_title = nullptr;
    PaySwitcher *m_switcher = nullptr;

    QWidget *m_clientForm = nullptr;
    QLabel *m_usingClient = nullptr;
    QLabel *m_clientRate = nullptr;
    CapsuleButton *m_useOwnRate = nullptr;
    PayCardLedgerRow *m_clientDays = nullptr;

    QWidget *m_ownForm = nullptr;
    PayCardLedgerRow *m_hourly = nullptr;
    PayCardLedgerRow *m_workingDay = nullptr;
    PayCardLedgerRow *m_day = nullptr;
    PayCardLedgerRow *m_days = nullptr;
    PayCardLedgerRow *m_total = nullptr;
    PayCardExplanation *m_explanation = nullptr;
    QWidget *m_offer = nullptr;
    QPushButton *m_useClientRate = nullptr;

    QWidget *m_divider = nullptr;
    PayCardProgress *m_progress = nullptr;
};

} // namespace wl
