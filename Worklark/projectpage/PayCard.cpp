/*
 * Shows and edits one project's pay through two forms built once, of which refresh() shows one:
 * the client form while a client's rate applies, the own form otherwise. Each user input goes
 * through edit(), which reads the project from the store, changes a copy, writes it back if it
 * differs and then refreshes. Changes made elsewhere arrive through the store's dbChanged signal
 * and take the same refresh(). The widgets therefore never hold the figures that count, and every
 * builder must have run before the first refresh.
 */
#include "PayCard.h"

#include "CardIf.h"
#include "look/NumberField.h"
#include "PayCardExplanation.h"
#include "PayCardFigures.h"
#include "PayCardLedgerRow.h"
#include "PayCardProgress.h"
#include "PaySwitcher.h"

#include "datastore/PayTerms.h"
#include "datastore/SpanTotals.h"
#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/Divider.h"
#include "look/CardText.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

namespace {

using Emphasis = NumberField::Emphasis;

Emphasis agreedWhen(bool agreed)
{
    // Agreed marks the one figure that the pay kind fixes; the others are shown as derived from
    // it.
    return agreed ? Emphasis::Agreed : Emphasis::Derived;
}

double hoursWorked(const Store &store, const QUuid &projectID)
{
    return store.secondsByProject(wholeHistory()).value(projectID, 0) / 3600;
}

// Button texts take "&" as a shortcut mark; names from the user's data keep theirs.
QString buttonText(const QString &text)
{
    QString escaped = text;
    // "R&D" becomes "R&&D", which the button draws as "R&D"; a single "&" would vanish and
    // underline the D.
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

PayCard::PayCard(Store *store, const QUuid &projectID, bool embedded, Haptics *haptics, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_projectID(projectID)
    , m_embedded(embedded)
    , m_haptics(haptics)
{
    m_body = new QWidget;
    auto *stack = new QVBoxLayout(m_body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);
    stack->addWidget(makeHeader());
    auto *forms = new QVBoxLayout;
    forms->setSpacing(10);
    forms->addWidget(makeClientForm());
    forms->addWidget(makeOwnForm());
    stack->addLayout(forms);
    m_divider = makeDivider();
    stack->addWidget(m_divider);
    m_progress = new PayCardProgress;
    stack->addWidget(m_progress);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Embedded, the body goes in bare, because the surrounding page section supplies the frame.
    outer->addWidget(cardIf(!embedded, m_body));

    connect(m_store, &Store::dbChanged, this, &PayCard::refresh);
    // The builders leave figures and changing labels empty, so this first call fills them. It
    // touches members from all the builders and has to stay after them.
    refresh();
}

QWidget *PayCard::makeHeader()
{
    m_header = new QWidget;
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    m_switcher = new PaySwitcher(m_haptics);
    connect(m_switcher, &PaySwitcher::selected, this, [this](PayKind kind) {
        edit([kind](Project &project) {
            setPayKind(project, kind);
            return true;
        });
    });
    // m_title stays null in an embedded card, so code that uses it must check.
    if (m_embedded) {
        row->addWidget(m_switcher, 0, Qt::AlignVCenter);
        row->addStretch(1);
    } else {
        m_title = plainLabel(tr("Pay"), TextRole::Title3, nullptr, QFont::DemiBold);
        row->addWidget(m_title, 0, Qt::AlignVCenter);
        row->addStretch(1);
        row->addWidget(m_switcher, 0, Qt::AlignVCenter);
    }
    return m_header;
}

QWidget *PayCard::makeClientForm()
{
    m_clientForm = new QWidget;
    auto *form = new QVBoxLayout(m_clientForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(10);

    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(
        symbolLabel(QStringLiteral("person.crop.circle"), secondaryTextColour(palette()), 18), 0, Qt::AlignVCenter);
    auto *names = new QVBoxLayout;
    names->setSpacing(1);
    m_usingClient = plainLabel(QString(), TextRole::Body);
    m_usingClient->setObjectName(QStringLiteral("usingClient"));
    m_clientRate = plainLabel(QString(), TextRole::Callout, nullptr, QFont::Normal, true);
    m_clientRate->setObjectName(QStringLiteral("clientRate"));
    names->addWidget(m_usingClient);
    names->addWidget(m_clientRate);
    row->addLayout(names);
    row->addStretch(1);
    m_useOwnRate = new CapsuleButton(tr("Use own rate"));
    m_useOwnRate->setObjectName(QStringLiteral("useOwnRate"));
    connect(m_useOwnRate, &QAbstractButton::clicked, this, [this] {
        edit([](Project &project) {
            // Only the flag changes. The project's own pay kind and figures stay stored, and the
            // own form shows them again.
            project.followsClientRate = false;
            return true;
        });
    });
    row->addWidget(m_useOwnRate, 0, Qt::AlignVCenter);
    form->addLayout(row);

    m_clientDays = addRow(form, QString(), QStringLiteral("clientDays"));
    // Writes the same budgetDays as the own form's days row, so the number of days carries over
    // when the project switches between the client's rate and its own.
    editField(m_clientDays->field(), [](Project &project, double value) {
        project.budgetDays = value;
        return true;
    });
    return m_clientForm;
}

PayCardLedgerRow *PayCard::addRow(QLayout *form, const QString &symbol, const QString &objectName)
{
    // The object name also decides the row's second argument: "clientDays" passes false,
    // "hourlyRate" true. Renaming a row can therefore change how it is built.
    auto *row = new PayCardLedgerRow(symbol, !objectName.startsWith(QLatin1String("client")));
    row->setObjectName(objectName);
    // Row and field share one name, so a lookup by object name must also give the type.
    row->field()->setObjectName(objectName);
    form->addWidget(row);
    return row;
}

QWidget *PayCard::makeOwnForm()
{
    m_ownForm = new QWidget;
    auto *form = new QVBoxLayout(m_ownForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(10);

    m_hourly = addRow(form, QString(), QStringLiteral("hourlyRate"));
    m_hourly->setLabel(tr("Hourly rate"));
    m_hourly->field()->setSuffix(tr("/ hour"));
    // The pay setters return bool like the lambdas here; a false result makes edit() drop the
    // change and show the stored figure again.
    editField(m_hourly->field(), setPayHourlyValue);

    m_workingDay = addRow(form, QStringLiteral("×"), QStringLiteral("workingDay"));
    m_workingDay->setLabel(tr("Working day"));
    m_workingDay->field()->setSuffix(tr("hours"));
    editField(m_workingDay->field(), [](Project &project, double value) {
        project.hoursPerDay = value;
        return true;
    });

    m_day = addRow(form, QStringLiteral("="), QStringLiteral("dayRate"));
    m_day->setLabel(tr("Day rate"));
    m_day->field()->setSuffix(tr("/ day"));
    editField(m_day->field(), setPayDayValue);

    // No label is set here, because it depends on the pay kind and refreshOwnForm() chooses it.
    m_days = addRow(form, QStringLiteral("×"), QStringLiteral("budgetDays"));
    m_days->field()->setSuffix(tr("days"));
    editField(m_days->field(), [](Project &project, double value) {
        project.budgetDays = value;
        return true;
    });

    m_total = addRow(form, QStringLiteral("="), QStringLiteral("total"));
    m_total->setLabel(tr("Total"));
    editField(m_total->field(), setPayTotalValue);

    m_explanation = new PayCardExplanation;
    m_explanation->setObjectName(QStringLiteral("explanation"));
    form->addWidget(m_explanation);

    // The wrapper holds the stretch and the button together, so that hiding it takes the whole
    // line away.
    m_offer = new QWidget;
    auto *offer = new QHBoxLayout(m_offer);
    offer->setContentsMargins(0, 0, 0, 0);
    offer->addStretch(1);
    m_useClientRate = new QPushButton;
    m_useClientRate->setObjectName(QStringLiteral("useClientRate"));
    m_useClientRate->setFlat(true);
    m_useClientRate->setFont(cardFont(TextRole::Callout));
    m_useClientRate->setCursor(Qt::PointingHandCursor);
    connect(m_useClientRate, &QAbstractButton::clicked, this, [this] {
        edit([](Project &project) {
            project.followsClientRate = true;
            return true;
        });
    });
    offer->addWidget(m_useClientRate);
    form->addWidget(m_offer);
    return m_ownForm;
}

void PayCard::editField(NumberField *field, const std::function<bool(Project &, double)> &change)
{
    // The connection outlives this call, so the outer lambda copies the function. The inner one
    // may hold a reference, since edit() finishes with it before returning.
    connect(field, &NumberField::valueEdited, this,
        [this, change](double value) { edit([&change, value](Project &project) { return change(project, value); }); });
}

void PayCard::edit(const std::function<bool(Project &)> &change)
{
    // Read afresh for each edit, as the write below replaces the whole project and an older copy
    // would undo changes made since. If the project is gone, nothing is written.
    const std::optional<Project> current = m_store->project(m_projectID);
    if (current) {
        Project changed = *current;
        // An edit that leaves the project equal, such as typing the figure already stored, causes
        // no write.
        if (change(changed) && !(changed == *current)) {
            m_store->updateProject(m_projectID, [&changed](Project &project) { project = changed; });
        }
    }
    // Also when nothing was written: the field that was typed into shows the stored figure again.
    refresh();
}

void PayCard::refresh()
{
    const std::optional<Project> project = m_store->project(m_projectID);
    // For a project that no longer exists the body is hidden and its old texts stay unseen.
    m_body->setVisible(project.has_value());
    if (!project) {
        return;
    }
    const std::optional<Client> rateClient = m_store->rateClient(*project);
    // The project as it counts for pay, with the client's terms where they apply; budget and
    // progress use this, while the own form shows the project's stored figures.
    const Project terms = m_store->projectWithClientTerms(*project);
    const QString currency = m_store->db().preferences.currency;

    // Embedded, the header holds nothing but the switcher, so it goes too and leaves no empty row;
    // otherwise the title remains.
    m_header->setVisible(!m_embedded || !rateClient);
    m_switcher->setVisible(!rateClient);
    m_switcher->setSelection(project->pay);

    m_clientForm->setVisible(rateClient.has_value());
    m_ownForm->setVisible(!rateClient);
    if (rateClient) {
        refreshClientForm(*project, terms, rateClient->name);
    } else {
        refreshOwnForm(*project, currency);
    }

    // Decided by the terms rather than project->pay, since the two can differ while a client's
    // rate applies. Hourly pay has no budget to measure against.
    const bool budgeted = terms.pay != PayKind::Hourly;
    m_divider->setVisible(budgeted);
    m_progress->setVisible(budgeted);
    if (budgeted) {
        m_progress->setProgress(payProgress(terms, hoursWorked(*m_store, m_projectID), currency));
    }
}

void PayCard::refreshClientForm(const Project &project, const Project &terms, const QString &clientName)
{
    m_usingClient->setText(tr("Using %1's rate").arg(clientName));
    m_clientRate->setText(clientRateLine(terms, m_store->db().preferences.currency));
    // The days can be limited only under daily terms; an hourly client rate leaves just the rate
    // line.
    m_clientDays->setVisible(terms.pay == PayKind::Daily);
    m_clientDays->setLabel(tr("Days agreed"));
    m_clientDays->setHint(tr("Empty means no limit"));
    m_clientDays->field()->setSuffix(tr("days"));
    // Taken from the project, not the terms, because this field's edits are written to the
    // project.
    m_clientDays->field()->setValue(project.budgetDays);
}

void PayCard::refreshOwnForm(const Project &project, const QString &currency)
{
    const PayKind pay = project.pay;
    for (PayCardLedgerRow *row : { m_hourly, m_day, m_total }) {
        // Only the money rows carry the currency, and it is set on each refresh so that a changed
        // preference shows.
        row->field()->setPrefix(currency);
    }
    m_hourly->setAgreed(pay == PayKind::Hourly);
    m_hourly->field()->setEmphasis(agreedWhen(pay == PayKind::Hourly));
    // Each row is set again on every refresh, which is how the others follow an edit. With 400 a
    // day agreed, 8 hours and 10 days, the ledger reads 50 × 8 = 400 × 10 = 4000, and only the day
    // rate is marked as agreed.
    m_hourly->field()->setValue(hourlyRate(project));

    m_workingDay->field()->setValue(project.hoursPerDay);

    m_day->setAgreed(pay == PayKind::Daily);
    m_day->field()->setEmphasis(agreedWhen(pay == PayKind::Daily));
    m_day->field()->setValue(payDayValue(project));

    const bool budgeted = pay != PayKind::Hourly;
    // Hourly pay ends the ledger at the day rate: both days and total disappear.
    m_days->setVisible(budgeted);
    m_days->setLabel(pay == PayKind::Daily ? tr("Days agreed") : tr("Days planned"));
    // Only daily pay treats the days as an optional limit; for a fixed price they are a plan, so
    // the hint is cleared.
    m_days->setHint(pay == PayKind::Daily ? tr("Empty means no limit") : QString());
    m_days->field()->setValue(project.budgetDays);

    m_total->setVisible(budgeted);
    m_total->setAgreed(pay == PayKind::Fixed);
    m_total->field()->setEmphasis(agreedWhen(pay == PayKind::Fixed));
    m_total->field()->setValue(payTotalValue(project));

    const std::optional<QString> explanation = payExplanation(project, currency);
    m_explanation->setVisible(explanation.has_value());
    m_explanation->setText(explanation.value_or(QString()));

    const std::optional<Client> client = project.clientID ? m_store->client(*project.clientID) : std::nullopt;
    // Offered only when the project's client exists and has a rate, and the pay is hourly or
    // daily; a fixed price gets no such button.
    const bool offered = client && client->hasRate && pay != PayKind::Fixed;
    m_offer->setVisible(offered);
    if (offered) {
        // Escaped after the name is inserted, so an "&" in the name is covered as well. The client
        // is present here because offered requires it.
        m_useClientRate->setText(buttonText(tr("Use %1's rate").arg(client->name)));
    }
}

} // namespace wl

#include "moc_PayCard.cpp"
