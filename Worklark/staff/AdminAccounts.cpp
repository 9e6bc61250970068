/*
 * Shows the accounts to staff as a searchable list whose rows open into sign-in, teams and Macs. A
 * changed search text goes through setSearch(), which drops the running request and loads at once
 * or after a short wait. load() asks the AdminClient, and the reply lands in m_accounts or
 * m_failure. refresh() then rebuilds the whole list from those two. m_call holds the running
 * request and is 0 when there is none; code that starts or cancels a request must keep it so.
 */
#include "AdminAccounts.h"

#include "AdminClient.h"
#include "AdminTexts.h"
#include "AdminViews.h"
#include "StaffForm.h"
#include "StaffPageTexts.h"
#include "look/SecondaryText.h"
#include "texts/Blanks.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace wl {

namespace {


// A way of signing in that is not known here is shown as the service spelled it, so a new one
// still appears in the list.
QString signInWord(const QString &via)
{
    if (via == QLatin1String("apple")) {
        return QStringLiteral("Apple");
    }
    if (via == QLatin1String("google")) {
        return QStringLiteral("Google");
    }
    if (via == QLatin1String("email")) {
        return QCoreApplication::translate("wl::AdminAccounts", "email code");
    }
    return via;
}

// A titled list of the detail: the title small and semibold, the lines dimmed.
QWidget *detailList(const QString &title, const QStringList &lines, QWidget *parent)
{
    auto *list = new QWidget(parent);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QLabel *heading = adminLabel(title, list);
    QFont bold = adminCaptionFont(heading->font());
    bold.setWeight(QFont::DemiBold);
    heading->setFont(bold);
    layout->addWidget(heading);
    // An empty list says so in a word, so that the title does not stand above nothing.
    QLabel *body = adminLabel(lines.isEmpty() ? QCoreApplication::translate("wl::AdminAccounts", "None") : lines.join(u'\n'), list);
    body->setFont(adminCaptionFont(body->font()));
    // Makes the lines selectable, so that a part of them can be copied.
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    makeSecondary(body);
    layout->addWidget(body);
    return list;
}

} // namespace

// Only the state "welcome" gets wording of its own; any other passes through unchanged and
// untranslated.
QString installStateWord(const QString &state)
{
    return state == QLatin1String("welcome") ? QCoreApplication::translate("wl::AdminAccounts", "just installed") : state;
}

AdminAccounts::AdminAccounts(AdminClient *admin, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_searchField = new QLineEdit(this);
    m_searchField->setPlaceholderText(QCoreApplication::translate("wl::AdminAccounts", "Search email or name"));
    m_searchField->setClearButtonEnabled(true);
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(20, 12, 20, 0);
    searchRow->addStretch(1);
    m_searchField->setMinimumWidth(300);
    searchRow->addWidget(m_searchField);
    layout->addLayout(searchRow);
    auto *form = new StaffForm(this);
    layout->addWidget(form);
    // Rows are made in batches, and scrolling near the end asks for the next one. The batches
    // themselves are started in refresh().
    connect(form, &StaffForm::scrolledNearEnd, this, [this] { m_batches.more(); });
    m_section = form->addSection(QString());
    m_list = staffListColumn();
    m_loading = new Loading(m_list);
    m_section->addFixedRow(m_loading);
    m_section->setFooter(new AdminInfo(QCoreApplication::translate("wl::AdminAccounts", "An account is made the first time someone signs in (Apple, Google or an email code). Macs are where they're signed in. News means they said yes to news by email.")));
    // Single shot, and started anew by each change of the text, so it fires once, when the typing
    // has paused for the whole interval.
    m_wait.setSingleShot(true);
    m_wait.setInterval(searchWaitMilliseconds);
    connect(&m_wait, &QTimer::timeout, this, &AdminAccounts::searchTick);
    connect(m_searchField, &QLineEdit::textChanged, this, &AdminAccounts::setSearch);
    // refresh() comes first so that the page shows its loading state while the request is on its
    // way. Both calls need the section, the list and the loading row made above.
    refresh();
    load();
}

void AdminAccounts::setSearch(const QString &search)
{
    // Serves two callers: code that sets a search, and the field itself. A text from code is put
    // into the field first, and the textChanged that follows calls this method again with both
    // texts equal, so the work below runs once.
    if (m_searchField->text() != search) {
        m_searchField->setText(search); // comes back here through textChanged
        return;
    }
    // The same text again starts no new request and leaves a running one alone.
    if (search == m_search) {
        return;
    }
    m_search = search;
    // The older text's load is dropped, whether it still waits or is on its way.
    m_wait.stop();
    if (m_call != 0) {
        m_admin->cancel(m_call);
        m_call = 0;
    }
    // Clearing the search loads the full list at once; any other text waits for the timer. Typing
    // "a" and then "b" within the interval sends one request, for "ab".
    if (m_search.isEmpty()) {
        load();
    } else {
        m_wait.start();
    }
    // The wording changes between accounts and matches at once, while the count stays that of the
    // list loaded last until the reply comes.
    m_section->setHeader(header());
}

void AdminAccounts::searchTick()
{
    m_wait.stop();
    load();
}

void AdminAccounts::load()
{
    // At most one request runs at a time, so a slow reply to an older text cannot overwrite a
    // newer list.
    if (m_call != 0) {
        m_admin->cancel(m_call);
    }
    // Blanks around the text are trimmed for the request only; m_search keeps what was typed, so
    // that it can be compared with the field.
    m_call = m_admin->request(QStringLiteral("accounts"), {{QStringLiteral("search"), trimBlanks(m_search)}}, this,
                              [this](const AdminClient::Outcome &outcome) {
                                  m_call = 0;
                                  if (outcome.ok()) {
                                      m_accounts = outcome.value["accounts"].array();
                                      m_failure.reset();
                                  } else {
                                      // A failure leaves m_accounts untouched, so a list loaded
                                      // earlier stays on the page beside the message.
                                      m_failure = outcome.failure;
                                  }
                                  refresh();
                              });
}

QString AdminAccounts::header() const
{
    // Counts as 0 until the first reply has arrived.
    const qsizetype count = m_accounts ? m_accounts->size() : 0;
    return m_search.isEmpty() ? countText(count, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 account"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n accounts"))
                              : countText(count, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 match"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n matches"));
}

QString AdminAccounts::title(const J &account)
{
    // An account without a name goes by its email, and meta() then leaves the email out so that it
    // does not appear twice.
    return account["name"].string().value_or(account["email"].text());
}

QString AdminAccounts::meta(const J &account)
{
    QStringList parts;
    if (account["name"].string()) {
        parts.append(account["email"].text());
    }
    const QList<J> teams = account["teams"].array();
    if (!teams.isEmpty()) {
        QStringList names;
        for (const J &team : teams) {
            names.append(team["name"].text());
        }
        parts.append(names.join(QStringLiteral(", ")));
    }
    // Takes the longer list and not the sum, so a Mac that is in both is not counted twice: 2
    // signed in and 3 installs give "3 Macs", not 5.
    const qsizetype macs = std::max(account["macs"].array().size(), account["installs"].array().size());
    if (macs > 0) {
        parts.append(countText(macs, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 Mac"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n Macs")));
    }
    parts.append(QCoreApplication::translate("wl::AdminAccounts", "since %1").arg(adminDate(account["created"])));
    parts.append(QCoreApplication::translate("wl::AdminAccounts", "seen %1").arg(adminDate(account["seen"])));
    return parts.join(QStringLiteral(" · "));
}

QString AdminAccounts::signInLine(const J &account)
{
    // The part about news is added only when it was agreed to; otherwise the line ends after the
    // way of signing in.
    return account["email"].text() + QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminAccounts", "signs in with %1").arg(signInWord(account["via"].text()))
        + (account["news"].toBool() ? QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminAccounts", "yes to news") : QString());
}

QStringList AdminAccounts::teamLines(const J &account)
{
    QStringList lines;
    for (const J &team : account["teams"].array()) {
        lines.append(team["name"].text() + QStringLiteral(" · ") + team["role"].text());
    }
    return lines;
}

QStringList AdminAccounts::macLines(const J &account)
{
    // Signed-in Macs come first, then installs, without matching the two. The detail can therefore
    // have more lines than meta() counts: 2 and 3 give five lines under "3 Macs".
    QStringList lines;
    for (const J &mac : account["macs"].array()) {
        lines.append(mac["device"].string().value_or(QCoreApplication::translate("wl::AdminAccounts", "A Mac")) + QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminAccounts", "last %1").arg(adminDate(mac["used"])));
    }
    for (const J &install : account["installs"].array()) {
        lines.append(QCoreApplication::translate("wl::AdminAccounts", "Mac %1").arg(install["mac"].text()) + QStringLiteral(" · ") + installStateWord(install["state"].text())
                     + QStringLiteral(" · Worklark ") + install["version"].string().value_or(QStringLiteral("?")) + QStringLiteral(" · ")
                     + QCoreApplication::translate("wl::AdminAccounts", "seen %1").arg(adminDate(install["last"])));
    }
    return lines;
}

QWidget *AdminAccounts::accountRow(const J &account)
{
    // Made without a parent: the caller has to put the row into a layout, which takes it over. The
    // account is captured by value below, since m_accounts can be replaced while the row still
    // exists.
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    auto *disclose = new QToolButton(row);
    disclose->setArrowType(Qt::RightArrow);
    disclose->setAutoRaise(true);
    disclose->setCheckable(true);
    disclose->setAccessibleName(QCoreApplication::translate("wl::AdminAccounts", "Details"));
    top->addWidget(disclose, 0, Qt::AlignTop);
    top->addWidget(new AdminLine({}, title(account), meta(account), std::nullopt, {}, row), 1);
    layout->addLayout(top);
    // The detail is made when first opened: a long list stays quick to show.
    connect(disclose, &QToolButton::toggled, row, [this, row, layout, disclose, account](bool open) {
        disclose->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        // The detail is found again by its object name among the row's direct children. Closing
        // only hides it, so a second opening shows the same widget and builds nothing.
        QWidget *detail = row->findChild<QWidget *>(QStringLiteral("detail"), Qt::FindDirectChildrenOnly);
        if (open && !detail) {
            detail = new QWidget(row);
            detail->setObjectName(QStringLiteral("detail"));
            auto *column = new QVBoxLayout(detail);
            column->setContentsMargins(28, 4, 0, 4);
            column->setSpacing(8);
            QLabel *signIn = adminLabel(signInLine(account), detail);
            signIn->setFont(adminCaptionFont(signIn->font()));
            makeSecondary(signIn);
            column->addWidget(signIn);
            column->addWidget(detailList(QCoreApplication::translate("wl::AdminAccounts", "Teams"), teamLines(account), detail));
            column->addWidget(detailList(QCoreApplication::translate("wl::AdminAccounts", "Macs"), macLines(account), detail));
            auto *buttons = new QHBoxLayout;
            QPushButton *story = staffButton(QCoreApplication::translate("wl::AdminAccounts", "Story"), detail);
            QPushButton *copy = staffButton(QCoreApplication::translate("wl::AdminAccounts", "Copy email"), detail);
            // Gives the account's email to the AdminClient as the place to jump to; nothing on
            // this page changes.
            connect(story, &QPushButton::clicked, this, [this, account] { m_admin->setJump(account["email"].text()); });
            connect(copy, &QPushButton::clicked, this, [account] { QGuiApplication::clipboard()->setText(account["email"].text()); });
            buttons->addWidget(story);
            buttons->addWidget(copy);
            buttons->addStretch(1);
            column->addLayout(buttons);
            layout->addWidget(detail);
        }
        if (detail) {
            detail->setVisible(open);
        }
    });
    return row;
}

void AdminAccounts::refresh()
{
    m_section->setHeader(header());
    m_loading->setFailure(m_failure);
    m_loading->setLoaded(m_accounts.has_value());
    // Every row is removed and made anew, so details that were open are closed after each reply.
    clearStaffList(m_list);
    QVBoxLayout *rows = staffListRows(m_list);
    const QList<J> accounts = m_accounts.value_or(QList<J>());
    // Said only after a reply with no accounts. Before the first reply the loading row speaks for
    // the page.
    if (m_accounts && accounts.isEmpty()) {
        rows->addWidget(new Empty(QCoreApplication::translate("wl::AdminAccounts", "No accounts here.")));
    }
    // The function keeps its own copy of the list, so rows made later, on scrolling, come from the
    // same reply as the first ones and the index stays in range.
    m_batches.start(accounts.size(), [this, rows, accounts](qsizetype index) { rows->addWidget(accountRow(accounts.at(index))); });
}

} // namespace wl

#include "moc_AdminAccounts.cpp"
