/*
 * Shows a search field above a list of events from the service: the recent problems, or the events
 * of one person who was looked up. The field, the link in a row, the back button and a person
 * handed over through the client all lead to load(), which sends a request and returns. The answer
 * sets the members, and refresh() redraws the page from them. m_person decides which of the two
 * lists the header, the empty text and the back row speak of. Rows are built in batches as the
 * form is scrolled.
 */
#include "AdminActivity.h"

#include "AdminClient.h"
#include "AdminTexts.h"
#include "AdminViews.h"
#include "StaffForm.h"
#include "StaffPageTexts.h"
#include "look/SecondaryText.h"
#include "texts/Blanks.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace wl {

namespace {

constexpr int timeColumn = 110;


} // namespace

// The widgets come first, since refresh() uses the header section, the back button, the loading
// view and the list. refresh() then puts the page in its state before any answer, and takeJump()
// sends the first request.
AdminActivity::AdminActivity(AdminClient *admin, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
{
    StaffForm *form = staffPageForm(this);
    connect(form, &StaffForm::scrolledNearEnd, this, [this] { m_batches.more(); });
    m_lookup = form->addSection(QString());
    auto *searchRow = new QWidget;
    auto *searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_searchField = new QLineEdit(searchRow);
    m_searchField->setPlaceholderText(QCoreApplication::translate("wl::AdminActivity", "Email, Mac or ref code"));
    searchLayout->addWidget(m_searchField, 1);
    QPushButton *lookUpButton = new QPushButton(QCoreApplication::translate("wl::AdminActivity", "Look up"), searchRow);
    searchLayout->addWidget(lookUpButton);
    // The "Back to problems" row sits under the field in the same row of the form, so
    // hiding it leaves no divider behind.
    auto *lookupRows = new QWidget;
    auto *lookupLayout = new QVBoxLayout(lookupRows);
    lookupLayout->setContentsMargins(0, 0, 0, 0);
    lookupLayout->addWidget(searchRow);
    m_back = staffButton(QCoreApplication::translate("wl::AdminActivity", "Back to problems"));
    auto *backRow = new QWidget(lookupRows);
    auto *backLayout = new QHBoxLayout(backRow);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(m_back);
    backLayout->addStretch(1);
    m_back->setParent(backRow);
    lookupLayout->addWidget(backRow);
    m_lookup->addFixedRow(lookupRows);

    m_section = form->addSection(QString());
    m_list = staffListColumn();
    m_loading = new Loading(m_list);
    m_section->addFixedRow(m_loading);
    m_section->setFooter(new AdminInfo(QCoreApplication::translate("wl::AdminActivity", "Problems are downloads on a phone or PC (the Mac app won't open there) and bug reports. Likely bots are greyed out.")));

    // Keeps m_search in step with typing, so that lookUp() can read the member whether Return or
    // the button started it.
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) { m_search = text; });
    connect(m_searchField, &QLineEdit::returnPressed, this, &AdminActivity::lookUp);
    connect(lookUpButton, &QPushButton::clicked, this, &AdminActivity::lookUp);
    connect(m_back, &QPushButton::clicked, this, &AdminActivity::backToProblems);
    connect(m_admin, &AdminClient::jumpChanged, this, &AdminActivity::jumped);
    refresh();
    takeJump();
}

// Sets the member as well as the field, because textChanged is not emitted when the field already
// holds the same text. Nothing is sent from here; the caller follows with load().
void AdminActivity::setSearch(const QString &search)
{
    m_search = search;
    m_searchField->setText(search);
}

void AdminActivity::takeJump()
{
    // The jump is copied before it is cleared, as the client's jump() returns a reference to the
    // very member that setJump() empties.
    const std::optional<QString> jump = m_admin->jump();
    if (jump) {
        // Clearing it lets the same person be handed over again later, because setJump() ignores a
        // value equal to the current one.
        m_admin->setJump(std::nullopt);
        setSearch(*jump);
        load(*jump);
    } else {
        load(QString());
    }
}

// takeJump() clears the jump and so causes this slot to run again with no value. Without the test,
// that inner call would load the problems in the middle of a look-up.
void AdminActivity::jumped(const std::optional<QString> &jump)
{
    if (jump) {
        takeJump();
    }
}

void AdminActivity::lookUp()
{
    load(m_search);
}

void AdminActivity::backToProblems()
{
    setSearch(QString());
    load(QString());
}

// The text is trimmed before it is measured: " ab " has two characters left and lists the
// problems, while "abc" asks for a person. The answer comes back through the event loop, and the
// client drops it if this page is gone by then.
void AdminActivity::load(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.size() > 2) {
        m_admin->request(QStringLiteral("person"), {{QStringLiteral("search"), trimmed}}, this, [this, trimmed](const AdminClient::Outcome &outcome) {
            if (outcome.ok()) {
                m_events = outcome.value["events"].array();
                // Set with the events it belongs to, so the header names the new person once the
                // answer is there. A failure leaves the earlier person and events as they were.
                m_person = trimmed;
                m_failure.reset();
            } else {
                m_failure = outcome.failure;
            }
            refresh();
        });
        return;
    }
    // Going back needs no answer for the header: the person is dropped and the page redrawn before
    // the request is sent.
    m_person.reset();
    refresh();
    m_admin->request(QStringLiteral("problems"), {}, this, [this](const AdminClient::Outcome &outcome) {
        if (outcome.ok()) {
            m_events = outcome.value["events"].array();
            m_failure.reset();
        } else {
            m_failure = outcome.failure;
        }
        refresh();
    });
}

QString AdminActivity::header() const
{
    return m_person ? QCoreApplication::translate("wl::AdminActivity", "Everything for %1").arg(*m_person) : QCoreApplication::translate("wl::AdminActivity", "What went wrong in the last 30 days");
}

QString AdminActivity::emptyText() const
{
    return m_person ? QCoreApplication::translate("wl::AdminActivity", "Nothing recorded for \"%1\".").arg(*m_person) : QCoreApplication::translate("wl::AdminActivity", "Nothing went wrong in the last 30 days.");
}

// Joins the parts that are present, so no separator is left for a missing one. A download with no
// email or mac, from "mail" and with country "NO", gives "from mail · country NO".
QString AdminActivity::details(const J &event)
{
    QStringList parts;
    if (const auto email = event["email"].string()) {
        parts.append(*email);
    }
    if (const auto mac = event["mac"].string()) {
        parts.append(QCoreApplication::translate("wl::AdminActivity", "Mac %1").arg(*mac));
    }
    const QString kind = event["kind"].text();
    const J detail = event["detail"];
    if (kind == QLatin1String("bug_report")) {
        if (const auto version = detail["version"].string()) {
            parts.append(QStringLiteral("Worklark ") + *version + QStringLiteral(" · ") + detail["macOS"].text());
        }
    }
    if (kind == QLatin1String("download")) {
        if (const auto from = detail["from"].string()) {
            parts.append(QCoreApplication::translate("wl::AdminActivity", "from %1").arg(*from));
        }
        if (const auto country = detail["country"].string()) {
            parts.append(QCoreApplication::translate("wl::AdminActivity", "country %1").arg(*country));
        }
    }
    return parts.join(QStringLiteral(" · "));
}

QWidget *AdminActivity::eventRow(const J &event)
{
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    const bool bot = adminLikelyBot(event);
    auto *first = new QHBoxLayout;
    first->setSpacing(8);
    QLabel *time = adminLabel(adminDateTime(event["at"]), row);
    time->setFont(adminCaptionFont(time->font()));
    time->setFixedWidth(timeColumn);
    makeSecondary(time);
    first->addWidget(time, 0, Qt::AlignTop);
    // The bot test comes before the problem test, so an event that is both is drawn in the
    // secondary colour and not in red.
    QColor lineColour = palette().color(QPalette::WindowText);
    if (bot) {
        lineColour = staffSecondary(this);
    } else if (event["problem"].toBool()) {
        lineColour = staffRed();
    }
    QLabel *line = staffColouredLabel(adminEventText(event), lineColour, row);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->setObjectName(QStringLiteral("eventLine"));
    first->addWidget(line, 1);
    layout->addLayout(first);
    const QString shown = details(event);
    if (!shown.isEmpty()) {
        auto *second = new QHBoxLayout;
        // 110 for the fixed time column plus 8 for the first line's spacing makes 118, which puts
        // the details under the event's text. A change to that spacing must be made here too.
        second->addSpacing(timeColumn + 8);
        const auto email = event["email"].string();
        // Another person's address is a link that looks them up.
        if (email && (!m_person || *m_person != *email)) {
            auto *link = new QPushButton(shown, row);
            link->setFlat(true);
            link->setCursor(Qt::PointingHandCursor);
            link->setFont(adminCaptionFont(link->font()));
            link->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); text-align: left; border: none; padding: 0; }"));
            link->setObjectName(QStringLiteral("lookUpLink"));
            // The address is copied into the handler, since event and email are gone by the time
            // the link is clicked.
            connect(link, &QPushButton::clicked, this, [this, address = *email] {
                setSearch(address);
                load(address);
            });
            second->addWidget(link);
        } else {
            QLabel *plain = adminLabel(shown, row);
            plain->setFont(adminCaptionFont(plain->font()));
            makeSecondary(plain);
            plain->setObjectName(QStringLiteral("details"));
            second->addWidget(plain);
        }
        second->addStretch(1);
        layout->addLayout(second);
    }
    if (bot) {
        // The effect covers the row with its child widgets, so the time and details fade along
        // with the text. The row takes ownership of it.
        auto *faded = new QGraphicsOpacityEffect(row);
        faded->setOpacity(0.6);
        row->setGraphicsEffect(faded);
    }
    return row;
}

// Safe to call in any state, as it draws from the members alone: no events yet gives no rows and
// no empty text, while an answer with an empty list gives the empty text.
void AdminActivity::refresh()
{
    m_lookup->setHeader(header());
    m_back->parentWidget()->setVisible(m_person.has_value());
    m_loading->setFailure(m_failure);
    m_loading->setLoaded(m_events.has_value());
    clearStaffList(m_list);
    QVBoxLayout *rows = staffListRows(m_list);
    const QList<J> events = m_events.value_or(QList<J>());
    if (m_events && events.isEmpty()) {
        rows->addWidget(new Empty(emptyText()));
    }
    // The list is captured by value because later batches run after this method has returned.
    // Their indexes keep matching this copy even when a new answer replaces m_events.
    m_batches.start(events.size(), [this, rows, events](qsizetype index) { rows->addWidget(eventRow(events.at(index))); });
}

} // namespace wl

#include "moc_AdminActivity.cpp"
