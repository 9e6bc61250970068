/*
 * Shows one client of the store and edits it in place. Field handlers pass their change to
 * writeClient, which updates the store; when the store reports a change, refresh reads the client
 * again and puts its values back into the widgets. buildPage makes those widgets and has to run
 * before refreshFields. The chart and the jobs card are replaced when the client's projects
 * change, the chart also when the interval does; otherwise they refresh themselves. The toolbar is
 * made apart from the page, so refresh and setPeriod check its menus before using them.
 */
#include "ClientView.h"

#include "LogoButton.h"
#include "MonthlyChart.h"
#include "PlainText.h"

#include "datastore/Store.h"
#include "exports/ExportMenu.h"
#include "lists/JobsCard.h"
#include "look/AskModally.h"
#include "look/Card.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "look/NumberField.h"
#include "look/PageColumn.h"
#include "look/PlainLabel.h"
#include "look/SecondaryText.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PeriodMenu.h"
#include "pictures/ProjectIcon.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

QFont scaledFont(const QFont &base, qreal points, QFont::Weight weight)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// A heading in the title-3 size, semibold.
QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(scaledFont(label->font(), label->font().pointSizeF() * 1.3, QFont::DemiBold));
    return label;
}

QLineEdit *plainField(const QString &placeholder, const QString &objectName)
{
    auto *field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setObjectName(objectName);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    return field;
}

// The title serves as window title and as the question itself. The result is true for the Delete
// client button alone, which is recognised by its pointer; Cancel or a closed box gives false.
bool askToDelete(QWidget *parent, const QString &title, const QString &text)
{
    // On the heap: a sync may rebuild the page, the question's parent, while it is up,
    // and takes the question along; that counts as Cancel.
    auto *box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Cancel, parent);
    box->setInformativeText(text);
    // A free function has no tr of its own, so the text is put in ClientView's translation
    // context.
    QPushButton *remove = box->addButton(ClientView::tr("Delete client"), QMessageBox::DestructiveRole);
    // Return must not delete.
    box->setDefaultButton(QMessageBox::Cancel);
    return askModally(box) == remove;
}

// A row button without chrome.
class RowButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // Draws nothing of the button itself. The labels laid out inside are widgets of their own and
    // still paint, and mouse presses they ignore reach the button.
    void paintEvent(QPaintEvent *) override {}
};

} // namespace

ClientView::ClientView(const PageContext &context, const QUuid &clientID, LogoChooser choose, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_clientID(clientID)
    , m_choose(std::move(choose))
    , m_confirm(askToDelete)
{
    setObjectName(QStringLiteral("clientView"));
    m_column = makePageColumn(this, 760, 28);
    m_column->setSpacing(24);
    // If the store doesn't hold the client yet, the page is left unbuilt and refresh builds it
    // once it finds the client.
    if (m_context.services.store->client(m_clientID)) {
        buildPage();
    }
    connect(m_context.services.store, &Store::dbChanged, this, &ClientView::refresh);
    if (m_context.services.tracker) {
        connect(m_context.services.tracker, &Tracker::nowChanged, this, &ClientView::refresh);
    }
    refresh();
}

// Keeps the store's order and takes in archived projects, which get a badge in the list.
QList<Project> ClientView::clientProjects(const Store &store, const QUuid &clientID)
{
    QList<Project> projects;
    for (const Project &project : store.db().projects) {
        if (project.clientID == clientID) {
            projects.append(project);
        }
    }
    return projects;
}

// The store counts the time of its projects and those of other clients are then removed: with A at
// 3600 and B at 1800 seconds, the set {A} leaves A alone. A project may have no entry;
// refreshProjects then reads 0.
QHash<QUuid, double> ClientView::clientSeconds(const Store &store, const QSet<QUuid> &projects,
                                               const TimeSpan &interval)
{
    QHash<QUuid, double> seconds = store.secondsByProject(interval);
    seconds.removeIf([&projects](const auto &entry) { return !projects.contains(entry.key()); });
    return seconds;
}

QDateTime ClientView::now() const
{
    return m_context.services.trackerNow();
}

void ClientView::writeClient(const std::function<void(Client &)> &change)
{
    m_context.services.store->updateClient(m_clientID, change);
}

void ClientView::buildPage()
{
    // Dereferenced without a check: callers must have found the client in the store first, as the
    // constructor and refresh do.
    const Client client = *m_context.services.store->client(m_clientID);
    Store *store = m_context.services.store;

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    m_logo = new LogoButton(
        client, [this](const std::optional<QByteArray> &logo, const std::optional<Framing> &framing) {
            setLogo(logo, framing);
        },
        m_choose);
    header->addWidget(m_logo);
    m_name = plainField(tr("Client name"), QStringLiteral("clientName"));
    m_name->setFont(scaledFont(m_name->font(), 28, QFont::Bold));
    // textEdited fires for typing but not for setText, so refreshFields can fill the field without
    // writing back to the store. Contact and email rely on this too.
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString &text) { writeClient([text](Client &c) { c.name = text; }); });
    header->addWidget(m_name, 1);
    m_column->addLayout(header);

    auto *headline = new QVBoxLayout;
    headline->setSpacing(4);
    m_money = new QLabel;
    m_money->setObjectName(QStringLiteral("clientMoney"));
    m_money->setFont(scaledFont(m_money->font(), 40, QFont::Bold));
    m_hours = new QLabel;
    m_hours->setObjectName(QStringLiteral("clientHours"));
    makeSecondary(m_hours);
    headline->addWidget(m_money);
    headline->addWidget(m_hours);
    m_column->addLayout(headline);

    // Starts with no projects and holds the place in the column: refresh asks for its index when
    // it swaps in a chart for the client's projects. If the client has none and the interval is
    // the same, this one stays.
    m_chart = new MonthlyChart(store, m_context.services.clock, QSet<QUuid>(),
                               periodInterval(m_period, now()));
    m_column->addWidget(m_chart);

    auto *details = new Card(16);
    details->setObjectName(QStringLiteral("detailsCard"));
    auto *detailsContent = new QWidget;
    auto *detailRows = new QVBoxLayout(detailsContent);
    detailRows->setContentsMargins(0, 0, 0, 0);
    detailRows->setSpacing(10);
    auto addDetail = [detailRows](const QString &label, QWidget *field) {
        auto *row = new QHBoxLayout;
        auto *name = new QLabel(label);
        makeSecondary(name);
        name->setFixedWidth(70);
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(name, 0, Qt::AlignTop);
        row->addWidget(field, 1);
        detailRows->addLayout(row);
    };
    m_contact = plainField(tr("Name of the person you work with"), QStringLiteral("contact"));
    connect(m_contact, &QLineEdit::textEdited, this,
            [this](const QString &text) { writeClient([text](Client &c) { c.contact = text; }); });
    m_email = plainField(tr("For invoices and summaries"), QStringLiteral("email"));
    connect(m_email, &QLineEdit::textEdited, this,
            [this](const QString &text) { writeClient([text](Client &c) { c.email = text; }); });
    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setPlaceholderText(tr("Address, VAT number, anything useful"));
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    // Room for three lines plus 10 pixels, which is 61 at a line spacing of 17.
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 3 + 10);
    // Unlike textEdited, textChanged also fires for text set by code, so the text is compared with
    // the stored notes before anything is written. With the client gone there is nothing to write
    // to.
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_notes->toPlainText();
        const std::optional<Client> current = m_context.services.store->client(m_clientID);
        if (current && current->notes != text) {
            writeClient([text](Client &c) { c.notes = text; });
        }
    });
    addDetail(tr("Contact"), m_contact);
    addDetail(tr("Email"), m_email);
    addDetail(tr("Notes"), m_notes);
    details->setContent(detailsContent);
    m_column->addWidget(details);

    auto *rateCard = new Card(16);
    rateCard->setObjectName(QStringLiteral("rateCard"));
    buildRateCard(rateCard);
    m_column->addWidget(rateCard);

    auto *projectsHost = new QWidget;
    m_projects = new QVBoxLayout(projectsHost);
    m_projects->setContentsMargins(0, 0, 0, 0);
    m_projects->setSpacing(10);
    m_column->addWidget(projectsHost);
    // The stretch has to stay last, so refresh inserts its widgets at an index: a plain addWidget
    // would put them beneath it.
    m_column->addStretch(1);
}

// The widget passed in must be a Card, since the last line casts it without a check. The rows for
// hour and day are both made here; refreshFields decides which is visible.
void ClientView::buildRateCard(QWidget *card)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *switchRow = new QHBoxLayout;
    auto *labels = new QVBoxLayout;
    labels->setSpacing(2);
    labels->addWidget(heading(tr("Usual rate")));
    m_rateHint = plainLabel(QString());
    m_rateHint->setWordWrap(true);
    makeSecondary(m_rateHint);
    labels->addWidget(m_rateHint);
    switchRow->addLayout(labels, 1);
    m_hasRate = new QCheckBox;
    m_hasRate->setObjectName(QStringLiteral("hasRate"));
    m_hasRate->setAccessibleName(tr("Usual rate"));
    // toggled fires for setChecked too, so refreshFields blocks the box's signals while it sets
    // it.
    connect(m_hasRate, &QCheckBox::toggled, this,
            [this](bool on) { writeClient([on](Client &c) { c.hasRate = on; }); });
    switchRow->addWidget(m_hasRate, 0, Qt::AlignVCenter);
    column->addLayout(switchRow);

    m_payPicker = new QWidget;
    auto *picker = new QHBoxLayout(m_payPicker);
    picker->setContentsMargins(0, 0, 0, 0);
    picker->setSpacing(0);
    auto *group = new QButtonGroup(m_payPicker);
    // The checked state comes from the stored pay kind, which refreshFields sets on both buttons.
    // An exclusive group would not let the checked button be unchecked on its own.
    group->setExclusive(false);
    auto segment = [&](const QString &text, const QString &name, PayKind kind) {
        auto *button = new QPushButton(text);
        button->setObjectName(name);
        button->setCheckable(true);
        group->addButton(button);
        picker->addWidget(button);
        // clicked isn't sent by setChecked, so refreshFields can set the buttons without causing a
        // write.
        connect(button, &QPushButton::clicked, this,
                [this, kind] { writeClient([kind](Client &c) { c.pay = kind; }); });
        return button;
    };
    m_perHour = segment(tr("Per hour"), QStringLiteral("perHour"), PayKind::Hourly);
    m_perDay = segment(tr("Per day"), QStringLiteral("perDay"), PayKind::Daily);
    picker->addStretch(1);
    column->addWidget(m_payPicker);

    auto numberRow = [this](const QString &label, NumberField *field) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(label));
        layout->addStretch(1);
        field->setEmphasis(NumberField::Emphasis::Plain);
        layout->addWidget(field);
        Q_UNUSED(this);
        return row;
    };
    // One handler for the three number fields: the pointer to member says which value of Client to
    // set. Negative input becomes 0, so -5 is stored as 0.
    auto commit = [this](NumberField *field, double Client::*member) {
        connect(field, &NumberField::valueEdited, this, [this, member](double value) {
            writeClient([member, value](Client &c) { c.*member = std::max(0.0, value); });
        });
    };
    m_rate = new NumberField;
    m_rate->setObjectName(QStringLiteral("rate"));
    m_rate->setSuffix(tr("/ hour"));
    commit(m_rate, &Client::rate);
    m_hourRow = numberRow(tr("Rate"), m_rate);
    column->addWidget(m_hourRow);

    m_dayRows = new QWidget;
    auto *dayColumn = new QVBoxLayout(m_dayRows);
    dayColumn->setContentsMargins(0, 0, 0, 0);
    dayColumn->setSpacing(12);
    m_dayRate = new NumberField;
    m_dayRate->setObjectName(QStringLiteral("dayRate"));
    m_dayRate->setSuffix(tr("/ day"));
    commit(m_dayRate, &Client::dayRate);
    m_hoursPerDay = new NumberField;
    m_hoursPerDay->setObjectName(QStringLiteral("hoursPerDay"));
    m_hoursPerDay->setSuffix(tr("hours"));
    commit(m_hoursPerDay, &Client::hoursPerDay);
    dayColumn->addWidget(numberRow(tr("Rate"), m_dayRate));
    dayColumn->addWidget(numberRow(tr("Working day"), m_hoursPerDay));
    column->addWidget(m_dayRows);

    static_cast<Card *>(card)->setContent(content);
}

void ClientView::refreshFields(const Client &client)
{
    setWindowTitle(client.name);
    m_logo->setClient(client);
    // setText moves the cursor to the end and clears the undo history even when the text is the
    // same. It is skipped for equal text, or a refresh after each key typed in the middle of a
    // name would throw the cursor to the end.
    if (m_name->text() != client.name) {
        m_name->setText(client.name);
    }
    if (m_contact->text() != client.contact) {
        m_contact->setText(client.contact);
    }
    if (m_email->text() != client.email) {
        m_email->setText(client.email);
    }
    if (m_notes->toPlainText() != client.notes) {
        // setPlainText would call the notes handler, which is meant for typing.
        const QSignalBlocker blocker(m_notes);
        m_notes->setPlainText(client.notes);
    }
    m_rateHint->setText(tr("Projects for %1 use it unless they have their own.").arg(client.name));
    {
        const QSignalBlocker blocker(m_hasRate);
        m_hasRate->setChecked(client.hasRate);
    }
    m_perHour->setChecked(client.pay == PayKind::Hourly);
    m_perDay->setChecked(client.pay == PayKind::Daily);
    const QString currency = m_context.services.store->db().preferences.currency;
    m_rate->setPrefix(currency);
    m_dayRate->setPrefix(currency);
    m_rate->setValue(client.rate);
    m_dayRate->setValue(client.dayRate);
    m_hoursPerDay->setValue(client.hoursPerDay);
    // With the rate off its rows are hidden, but rate, day rate and hours stay stored, since the
    // checkbox writes hasRate alone. With it on, Daily shows the day rows and any other kind the
    // hour row.
    m_payPicker->setVisible(client.hasRate);
    m_dayRows->setVisible(client.hasRate && client.pay == PayKind::Daily);
    m_hourRow->setVisible(client.hasRate && client.pay != PayKind::Daily);
}

void ClientView::refresh()
{
    const Store &store = *m_context.services.store;
    const std::optional<Client> client = store.client(m_clientID);
    // The client may have been deleted while its page is open. The code below dereferences it, and
    // so does buildPage, so neither may run.
    if (!client) {
        if (m_content) {
            m_content->hide();
        }
        if (widget()) {
            widget()->hide();
        }
        return;
    }
    // m_logo is the first widget buildPage makes, so it tells whether the page has been built.
    if (!m_logo) {
        buildPage();
    }
    refreshFields(*client);
    const QList<Project> projects = clientProjects(store, m_clientID);
    QSet<QUuid> projectSet;
    for (const Project &project : projects) {
        projectSet.insert(project.id);
    }
    const TimeSpan interval = periodInterval(m_period, now());
    const QHash<QUuid, double> seconds = clientSeconds(store, projectSet, interval);
    double total = 0;
    for (double value : seconds) {
        total += value;
    }
    // Money is worked out from the seconds of each project rather than from total, as projects can
    // have rates of their own.
    m_money->setText(store.money(store.totalAmount(seconds)));
    m_hours->setText(tr("%1 %2").arg(formatHours(total), periodEmptyPhrase(m_period)));

    // m_jobProjects still holds the set of the previous refresh here. The jobs branch below
    // updates it, so the chart has to be handled first or it would miss a change of projects.
    if (!m_chart || m_chart->interval() != interval || m_jobProjects != projectSet) {
        // The place is read before the old chart goes, so that the new one takes the same spot.
        const int chartAt = m_column->indexOf(m_chart);
        discardLater(m_chart);
        m_chart = new MonthlyChart(m_context.services.store, m_context.services.clock, projectSet, interval);
        m_column->insertWidget(chartAt, m_chart);
    } else {
        m_chart->refresh();
    }
    // The card sits right after the chart. Before the first refresh there is none, so it is made
    // then even for a client without projects.
    if (!m_jobs || m_jobProjects != projectSet) {
        const int jobsAt = m_column->indexOf(m_chart) + 1;
        discardLater(m_jobs);
        m_jobs = new JobsCard(m_context.services.store, QList<QUuid>(projectSet.cbegin(), projectSet.cend()));
        m_column->insertWidget(jobsAt, m_jobs);
        m_jobProjects = projectSet;
    } else {
        m_jobs->refresh();
    }
    refreshProjects(projects, seconds);
    // Starts from the menu's own scope, so the parts not set here, such as the period, are kept.
    if (m_exportMenu) {
        ExportMenu::Scope scope = m_exportMenu->scope();
        scope.projects = projectSet;
        scope.name = client->name;
        m_exportMenu->setScope(scope);
    }
}

// Clears and rebuilds heading and rows on every refresh, so no row may be held on to between
// refreshes.
void ClientView::refreshProjects(const QList<Project> &projects, const QHash<QUuid, double> &seconds)
{
    clearLayout(m_projects);
    Store *store = m_context.services.store;
    m_projects->addWidget(heading(tr("Projects")));
    if (projects.isEmpty()) {
        auto *tile = new Card(16);
        tile->setObjectName(QStringLiteral("noProjects"));
        auto *text = new QLabel(tr("No projects yet. Link one from its page: the Add client button under its name."));
        text->setWordWrap(true);
        makeSecondary(text);
        tile->setContent(text);
        m_projects->addWidget(tile);
        return;
    }
    auto *list = new Card(4);
    list->setObjectName(QStringLiteral("projectList"));
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < projects.size(); ++i) {
        const Project &project = projects[i];
        auto *row = new RowButton;
        row->setObjectName(QStringLiteral("projectRow"));
        row->setProperty("projectID", project.id);
        row->setCursor(Qt::PointingHandCursor);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(10);
        layout->addWidget(new ProjectIcon(store, project, 18));
        layout->addWidget(plainLabel(project.name));
        if (project.archived) {
            auto *badge = new QLabel(tr("Archived"));
            badge->setObjectName(QStringLiteral("archivedBadge"));
            makeSecondary(badge);
            badge->setContentsMargins(6, 2, 6, 2);
            layout->addWidget(badge);
        }
        layout->addStretch(1);
        // value gives 0 for a project without time, so its row still appears, with zero hours.
        const double projectSeconds = seconds.value(project.id);
        auto *hours = new QLabel(formatHours(projectSeconds));
        hours->setObjectName(QStringLiteral("projectHours"));
        makeSecondary(hours);
        layout->addWidget(hours);
        auto *money = new QLabel(store->money(store->amount(project.id, projectSeconds)));
        money->setObjectName(QStringLiteral("projectMoney"));
        money->setMinimumWidth(90);
        money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(money);
        auto *chevron = new QLabel(QStringLiteral("›"));
        makeSecondary(chevron);
        layout->addWidget(chevron);
        // A push button takes its size from its text, which is empty here, and not from a layout
        // inside it. Without this the row would be too low for its labels. It comes after the last
        // widget is added, so the height counts them all.
        row->setMinimumHeight(layout->sizeHint().height());
        // The click may come long after this list of projects is gone, so the lambda takes the id
        // by value and not the project.
        const QUuid id = project.id;
        connect(row, &QPushButton::clicked, this, [this, id] {
            if (m_context.services.navigator) {
                m_context.services.navigator->setSelection(Destination::project(id));
            }
        });
        if (i > 0) {
            auto *divider = makeDivider();
            // 38 is the row's margin of 10, the icon's 18 and the spacing of 10, so the line
            // starts under the project's name.
            divider->setContentsMargins(38, 0, 0, 0);
            rows->addWidget(divider);
        }
        rows->addWidget(row);
    }
    list->setContent(content);
    m_projects->addWidget(list);
}

void ClientView::setPeriod(Period period)
{
    if (period == m_period) {
        return;
    }
    // Changes before the menus are told: should the period menu report the choice back, that call
    // ends at the check above.
    m_period = period;
    if (m_periodMenu) {
        m_periodMenu->setPeriod(period);
    }
    if (m_exportMenu) {
        m_exportMenu->setPeriod(period);
    }
    refresh();
}

// Empty values for both take the logo away, as Remove Logo does. The image is written first and
// its framing in a second update; if the store no longer has the client, neither runs.
void ClientView::setLogo(const std::optional<QByteArray> &logo, const std::optional<Framing> &framing)
{
    Store *store = m_context.services.store;
    if (!store->client(m_clientID)) {
        return;
    }
    store->updateClient(m_clientID, [logo](Client &c) { c.logo = logo; });
    store->updateClient(m_clientID, [framing](Client &c) { c.logoFraming = framing; });
}

// The selection moves to the list of clients first, so it doesn't name a client that no longer
// exists once the store has deleted it.
void ClientView::deleteClient()
{
    if (m_context.services.navigator) {
        m_context.services.navigator->setSelection(Destination::page(Destination::Kind::clients));
    }
    m_context.services.store->deleteClient(m_clientID);
}

void ClientView::confirmDelete()
{
    const std::optional<Client> client = m_context.services.store->client(m_clientID);
    if (!client) {
        return;
    }
    // A copy: the page may be rebuilt while the question is up.
    const auto confirm = m_confirm;
    // The question keeps handling events while it waits, and this page can be destroyed meanwhile.
    // The pointer turns null then, and it is tested after confirm returns, before deleteClient
    // touches any member.
    const QPointer<ClientView> page(this);
    if (confirm && confirm(this, tr("Delete “%1”?").arg(client->name),
                           tr("Its projects and their hours stay; they just won't have a client."))
        && page) {
        deleteClient();
    }
}

// The menus start with the view's current period and projects; after that setPeriod and refresh
// keep them up to date through m_periodMenu and m_exportMenu.
QWidget *ClientView::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto *back = new QToolButton;
    back->setObjectName(QStringLiteral("allClients"));
    back->setText(tr("All clients"));
    back->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(back, &QToolButton::clicked, this, [this] {
        if (m_context.services.navigator) {
            m_context.services.navigator->setSelection(Destination::page(Destination::Kind::clients));
        }
    });
    row->addWidget(back);
    row->addStretch(1);
    m_periodMenu = new PeriodMenu(m_period);
    connect(m_periodMenu, &PeriodMenu::periodChosen, this, &ClientView::setPeriod);
    row->addWidget(m_periodMenu);

    const std::optional<Client> client = m_context.services.store->client(m_clientID);
    QSet<QUuid> projectSet;
    for (const Project &project : clientProjects(*m_context.services.store, m_clientID)) {
        projectSet.insert(project.id);
    }
    m_exportMenu = new ExportMenu(
        m_context.services, ExportMenu::Scope {m_period, m_clientID, projectSet, client ? client->name : QString(), true});
    row->addWidget(m_exportMenu);

    auto *more = new QToolButton;
    more->setObjectName(QStringLiteral("more"));
    more->setText(tr("More"));
    more->setIcon(QIcon::fromTheme(QStringLiteral("view-more-symbolic")));
    more->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(more);
    QAction *edit = menu->addAction(tr("Edit Logo…"));
    edit->setObjectName(QStringLiteral("editLogo"));
    // The toolbar can exist without a built page, and then there is no logo button to open.
    connect(edit, &QAction::triggered, this, [this] {
        if (m_logo) {
            m_logo->openEditor();
        }
    });
    QAction *remove = menu->addAction(tr("Remove Logo"));
    remove->setObjectName(QStringLiteral("removeLogo"));
    connect(remove, &QAction::triggered, this, [this] { setLogo(std::nullopt, std::nullopt); });
    menu->addSeparator();
    QAction *del = menu->addAction(tr("Delete client…"));
    del->setObjectName(QStringLiteral("deleteClient"));
    // The question waits until the menu has finished with its item: while it is up a sync
    // may rebuild the page, and the menu must not be deleted inside its own click.
    connect(del, &QAction::triggered, this, &ClientView::confirmDelete, Qt::QueuedConnection);
    more->setMenu(menu);
    row->addWidget(more);
    return items;
}

} // namespace wl

#include "moc_ClientView.cpp"
