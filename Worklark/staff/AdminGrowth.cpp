/*
 * Builds the form once in the constructor and afterwards rebuilds only its rows from stored
 * answers. load() asks for payouts, windows, news and waitlist together, while the people search
 * has its own request that a newer text can cancel. Answers land in optional members, so an
 * unanswered question can look different from an empty answer, and refresh(), refreshPeople() and
 * refreshLaunch() turn what is stored into widgets. The text and count methods read the same
 * members, which keeps headers, buttons, list and CSV in agreement. Actions that change something
 * on the service ask for fresh data afterwards instead of editing the stored lists.
 */
#include "AdminGrowth.h"

#include "AdminClient.h"
#include "AdminTexts.h"
#include "AdminViews.h"
#include "StaffForm.h"
#include "StaffPageTexts.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "platform/Clock.h"
#include "texts/Blanks.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <memory>

namespace wl {

namespace {

// Sources that personMeta() does not spell out: "landing" adds nothing to the line, while an
// unlisted source such as "podcast" appears as "through podcast".
const QStringList knownSources {QStringLiteral("landing"), QStringLiteral("updates"), QStringLiteral("mac-link"), QStringLiteral("mac-link-updates")};



// The date itself is the paid mark; there is no separate flag. It decides the tag and the buttons
// in refresh() and the extra date in payoutMeta().
bool isPaid(const J &payout)
{
    return payout["paid_at"].hasValue();
}

// One address per line without a line break at the end, ready for the clipboard. An empty list
// gives an empty string.
QString joinedEmails(const QList<J> &list)
{
    QStringList emails;
    for (const J &entry : list) {
        emails.append(entry["email"].text());
    }
    return emails.join(u'\n');
}

// Strict standard Base64: the alphabet, "=" only at the end, a length that is a multiple of four.
std::optional<QByteArray> strictBase64(const QString &text)
{
    // Qt's decoder accepts text whose padding is missing, so the length is tested here: "QUI" is
    // refused, while "QUI=" goes on and decodes to "AB".
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // toLatin1() cannot carry characters above U+00FF. Comparing the round trip with the input
    // refuses text that lost something on the way.
    if (!decoded || QString::fromLatin1(text.toLatin1()) != text) {
        return std::nullopt;
    }
    return *decoded;
}

// Puts the parts side by side in a new widget that becomes their parent; the row itself has no
// parent until the caller adds it to a section. With stretchFirst the first part takes the spare
// width, as the search field does; otherwise the stretch at the end keeps the parts at their own
// size on the left.
QWidget *horizontal(const QList<QWidget *> &parts, bool stretchFirst = false)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (qsizetype index = 0; index < parts.size(); ++index) {
        parts.at(index)->setParent(row);
        layout->addWidget(parts.at(index), stretchFirst && index == 0 ? 1 : 0);
    }
    if (!stretchFirst) {
        layout->addStretch(1);
    }
    return row;
}

} // namespace

AdminGrowth::AdminGrowth(AdminClient *admin, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
    , m_clock(clock)
{
    StaffForm *form = staffPageForm(this);
    // Person rows are made in batches, so reaching the end of the scrolled form is what asks for
    // the next ones.
    connect(form, &StaffForm::scrolledNearEnd, this, [this] { m_peopleBatches.more(); });
    m_noteSection = form->addSection(QString());
    m_noteLabel = adminLabel(QString());
    m_noteLabel->setWordWrap(true);
    makeSecondary(m_noteLabel);
    m_noteSection->addFixedRow(m_noteLabel);
    m_payoutsSection = form->addSection(QCoreApplication::translate("wl::AdminGrowth", "Referral payouts"));
    m_payoutsSection->setFooter(new AdminInfo(QCoreApplication::translate("wl::AdminGrowth", "Send the money by bank transfer, then press Mark as paid. Each friend who buys through someone's link gives them €2.50 credit (counted after 14 days, if the friend kept Worklark). From €25 they ask for it on their account page. Mark as paid emails them and you the statement.")));
    m_windowsSection = form->addSection(QCoreApplication::translate("wl::AdminGrowth", "Windows interest"));
    m_newsSection = form->addSection(QCoreApplication::translate("wl::AdminGrowth", "News list: accounts that said yes to news by email"));
    m_peopleSection = form->addSection(QString());
    m_searchField = new QLineEdit;
    m_searchField->setPlaceholderText(QCoreApplication::translate("wl::AdminGrowth", "Search email"));
    m_kindPicker = new QComboBox;
    // The data of this item is an empty kind, which shownPeople() takes as "no filter".
    // m_peopleKind starts empty too, so picker and filter agree from the beginning.
    m_kindPicker->addItem(QCoreApplication::translate("wl::AdminGrowth", "All"), QString());
    m_kindPicker->addItem(QCoreApplication::translate("wl::AdminGrowth", "Waitlist"), QStringLiteral("waitlist"));
    m_kindPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_csvButton = new QPushButton(QCoreApplication::translate("wl::AdminGrowth", "Download CSV"));
    m_peopleSection->addFixedRow(horizontal({m_searchField, m_kindPicker, m_csvButton}, true));
    m_launchSection = form->addSection(QCoreApplication::translate("wl::AdminGrowth", "Launch email"));
    m_launchLabel = adminLabel(QString());
    m_launchLabel->setWordWrap(true);
    makeSecondary(m_launchLabel);
    m_launchButton = new QPushButton(QCoreApplication::translate("wl::AdminGrowth", "Send the launch email"));
    auto *launch = new QWidget;
    auto *launchLayout = new QVBoxLayout(launch);
    launchLayout->setContentsMargins(0, 0, 0, 0);
    launchLayout->addWidget(m_launchLabel);
    launchLayout->addWidget(m_launchButton, 0, Qt::AlignLeft);
    // A fixed row stays when clearRows() empties its section. refreshLaunch() depends on that,
    // because it goes on using the label and the button after clearing.
    m_launchSection->addFixedRow(launch);

    // Single shot, so start() during a running wait begins the 300 ms again and a burst of typing
    // ends in one request.
    m_wait.setSingleShot(true);
    m_wait.setInterval(searchWaitMilliseconds);
    connect(&m_wait, &QTimer::timeout, this, &AdminGrowth::searchTick);
    connect(m_searchField, &QLineEdit::textChanged, this, &AdminGrowth::setPeopleSearch);
    // Connected after the items are added, because adding the first item to an empty combo box
    // already emits currentIndexChanged. That would run refreshPeople() before m_csvButton exists.
    connect(m_kindPicker, &QComboBox::currentIndexChanged, this, [this](int index) { setPeopleKind(m_kindPicker->itemData(index).toString()); });
    connect(m_csvButton, &QPushButton::clicked, this, &AdminGrowth::peopleCSV);
    // The count is read at the moment of the press, not when the button was made. Dereferencing
    // m_waitlist relies on refreshLaunch() hiding the row that holds this button while no waitlist
    // is stored.
    connect(m_launchButton, &QPushButton::clicked, this, [this] { sendLaunch((*m_waitlist)["pending"].array().size()); });

    // Runs before the first answers are in, so the sections start with their loading or empty look
    // instead of staying unset until the service replies.
    refresh();
    load();
    searchPeople();
}

// Can be called again at a later time, as markPaid() does. What is stored stays on screen until
// its new answer takes its place. The people list is not part of this; searchPeople() fetches it.
void AdminGrowth::load()
{
    static const char *const actions[] = {"payouts", "windows", "news", "waitlist"};
    // The four answers are stored in this order, each as soon as those before it are in.
    struct Arrivals
    {
        std::array<std::optional<AdminClient::Outcome>, 4> outcomes;
        int stored = 0;
    };
    // A fresh record for each call of load(), kept alive by the callbacks that share it. Two
    // overlapping loads therefore count their own answers and do not mix them.
    auto arrivals = std::make_shared<Arrivals>();
    for (int index = 0; index < 4; ++index) {
        m_admin->request(QLatin1String(actions[index]), {}, this, [this, arrivals, index](const AdminClient::Outcome &outcome) {
            arrivals->outcomes[index] = outcome;
            // Works off the answers that have become ready in a row. If windows (1) and news (2)
            // arrive first, stored stays 0 and nothing is taken over; when payouts (0) arrives,
            // the loop stores 0, 1 and 2 and stops at 3 until the waitlist is in.
            while (arrivals->stored < 4 && arrivals->outcomes[arrivals->stored]) {
                const AdminClient::Outcome &answer = *arrivals->outcomes[arrivals->stored];
                switch (arrivals->stored) {
                case 0:
                    // A failure is stored as an empty list here and for the news, and as an empty
                    // object for windows, so those sections count as answered. A failed waitlist
                    // becomes nullopt instead, and the launch section goes back to its loading
                    // row.
                    m_payouts = answer.ok() ? answer.value["payouts"].array() : QList<J>();
                    break;
                case 1:
                    m_windows = answer.ok() ? answer.value : J(QJsonObject());
                    break;
                case 2:
                    m_news = answer.ok() ? answer.value["people"].array() : QList<J>();
                    break;
                default:
                    m_waitlist = answer.ok() ? std::optional<J>(answer.value) : std::nullopt;
                    break;
                }
                ++arrivals->stored;
            }
            refresh();
        });
    }
}

// The one place that writes the note, so the member, the label and the section's visibility change
// together; nullopt hides the section. refresh() hands in m_note itself, which makes the
// assignment a self-assignment and leaves the text as it was.
void AdminGrowth::setNote(const std::optional<QString> &note)
{
    m_note = note;
    m_noteLabel->setText(note.value_or(QString()));
    m_noteSection->setVisible(note.has_value());
}

void AdminGrowth::markPaid(const J &payout)
{
    // Asked before anything is sent: declining returns with no request made and no state changed.
    if (!confirmAlert(this, QCoreApplication::translate("wl::AdminGrowth", "Sent %1 to %2? They and you get an email with the payout statement (PDF).")
                                    .arg(payoutMoney(payout["amount"].toInt()), payout["name"].text()),
                      QCoreApplication::translate("wl::AdminGrowth", "Mark as paid"))) {
        return;
    }
    // Not tied to the page's life: the request ends either way, and a page that went
    // away in the meantime is left alone.
    QPointer<AdminGrowth> page(this);
    m_admin->request(QStringLiteral("payout_paid"), {{QStringLiteral("payout"), payout["id"].text()}}, m_admin,
                     [page](const AdminClient::Outcome &outcome) {
                         if (!page) {
                             return;
                         }
                         if (outcome.ok()) {
                             // A full load and not just refresh(), because the paid date and the
                             // statement number that decide the row's tag and button come from the
                             // service.
                             page->load();
                         } else {
                             page->setNote(outcome.failure);
                         }
                     });
}

// Fetches the PDF as Base64 inside the answer, decodes it and offers it for saving. The client is
// the request's context and the page is reached through a QPointer, as in markPaid().
void AdminGrowth::statement(const J &payout)
{
    QPointer<AdminGrowth> page(this);
    m_admin->request(QStringLiteral("payout_statement"), {{QStringLiteral("payout"), payout["id"].text()}}, m_admin,
                     [page](const AdminClient::Outcome &outcome) {
                         if (!page) {
                             return;
                         }
                         if (!outcome.ok()) {
                             page->setNote(outcome.failure);
                             return;
                         }
                         const auto pdf = strictBase64(outcome.value["content"].text());
                         // Content that is not strict Base64 ends here: no save panel opens and
                         // the note stays as it was.
                         if (!pdf) {
                             return;
                         }
                         // The file name goes in as an optional, so statementFileName() also
                         // covers an answer that has none.
                         saveFileWithPanel(page, *pdf, statementFileName(outcome.value["filename"].string()),
                                           QCoreApplication::translate("wl::AdminGrowth", "PDF document (*.pdf)"), QStringLiteral("pdf"));
                     });
}

// Serves both as the slot for typing and as a setter for code. Called with "ann" on an empty
// field, it first puts the text into the field and returns; textChanged then calls it again, the
// texts now match, and that second run stores the search and starts it.
void AdminGrowth::setPeopleSearch(const QString &search)
{
    if (m_searchField->text() != search) {
        m_searchField->setText(search);
        return;
    }
    // The text already searched for is not requested a second time.
    if (search == m_peopleSearch) {
        return;
    }
    m_peopleSearch = search;
    searchPeople();
}

void AdminGrowth::searchPeople()
{
    // A newer text drops the older search, whether it still waits or is on its way.
    m_wait.stop();
    // Zero stands for "no search on its way", here and in searchTick().
    if (m_searchCall != 0) {
        m_admin->cancel(m_searchCall);
        m_searchCall = 0;
    }
    // An empty search has no typing to wait for, so the first list at start and the list after
    // clearing the field are requested at once.
    if (m_peopleSearch.isEmpty()) {
        searchTick();
    } else {
        m_wait.start();
    }
}

// Reached from the timer, straight from searchPeople() for an empty text, and open to outside
// callers. It therefore stops the wait and cancels a running call itself, which keeps at most one
// people request current.
void AdminGrowth::searchTick()
{
    m_wait.stop();
    if (m_searchCall != 0) {
        m_admin->cancel(m_searchCall);
    }
    // Blanks are trimmed only in what is sent; m_peopleSearch keeps the text as typed, so the
    // comparison with the field in setPeopleSearch() still holds. The call's number is stored when
    // request() returns, so the callback that resets it to 0 has to run after that.
    m_searchCall = m_admin->request(QStringLiteral("people"), {{QStringLiteral("search"), trimBlanks(m_peopleSearch)}}, this,
                                    [this](const AdminClient::Outcome &outcome) {
                                        m_searchCall = 0;
                                        // A failed search drops the earlier result. With nullopt
                                        // the list is empty but refreshPeople() does not claim
                                        // that nobody is there.
                                        m_people = outcome.ok() ? std::optional<QList<J>>(outcome.value["people"].array()) : std::nullopt;
                                        refreshPeople();
                                    });
}

// Works like setPeopleSearch(): a differing picker is moved first and its signal calls back in. A
// kind that the picker does not list gives index -1, leaves the picker alone and is still used as
// the filter. Changing the kind filters the stored people and sends no request.
void AdminGrowth::setPeopleKind(const QString &kind)
{
    const int index = m_kindPicker->findData(kind);
    if (index >= 0 && index != m_kindPicker->currentIndex()) {
        m_kindPicker->setCurrentIndex(index);
        return;
    }
    m_peopleKind = kind;
    refreshPeople();
}

QString AdminGrowth::payoutTitle(const J &payout)
{
    return payoutMoney(payout["amount"].toInt()) + QStringLiteral(" · ") + payout["name"].text();
}

QString AdminGrowth::payoutMeta(const J &payout)
{
    QString meta = groupedIban(payout["iban"].text()) + QStringLiteral(" · ") + payout["email"].text() + QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminGrowth", "asked %1")
        .arg(adminDate(payout["asked_at"]));
    if (isPaid(payout)) {
        meta += QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminGrowth", "paid %1").arg(adminDate(payout["paid_at"]));
    }
    return meta;
}

// The search was applied by the service; only the kind is filtered here. Header, CSV and list
// start from this result, but only the list is cut: with 450 matches the header says 450 and the
// CSV holds 450 people, while at most 300 rows are made.
QList<J> AdminGrowth::shownPeople() const
{
    QList<J> shown;
    for (const J &person : m_people.value_or(QList<J>())) {
        if (m_peopleKind.isEmpty() || person["kind"].text() == m_peopleKind) {
            shown.append(person);
        }
    }
    return shown;
}

QString AdminGrowth::peopleHeader() const
{
    return shownPeople().size() == 1 ? QCoreApplication::translate("wl::AdminGrowth", "People: 1 person who gave the site their email")
                                      : QCoreApplication::translate("wl::AdminGrowth", "People: %n people who gave the site their email", nullptr, int(shownPeople().size()));
}

// The first tag is present for every person, which refreshPeople() relies on when it takes
// tags.first(); a second one appears only for "off". The source wins over the kind: a waitlist
// entry from "mac-link-updates" is tagged "updates", not "waitlist".
QStringList AdminGrowth::personTags(const J &person)
{
    const QString source = person["source"].text();
    QString first = person["kind"].text();
    if (source == QLatin1String("updates") || source == QLatin1String("mac-link-updates")) {
        first = QCoreApplication::translate("wl::AdminGrowth", "updates");
    } else if (source == QLatin1String("mac-link")) {
        first = QCoreApplication::translate("wl::AdminGrowth", "download link");
    }
    QStringList tags {first};
    if (person["off"].toBool()) {
        tags.append(QCoreApplication::translate("wl::AdminGrowth", "off"));
    }
    return tags;
}

QString AdminGrowth::personMeta(const J &person) const
{
    QStringList parts {adminDate(person["at"])};
    const QString source = person["source"].text();
    if (person["kind"].text() == QLatin1String("waitlist")) {
        if (const auto name = person["name"].string()) {
            parts.append(*name);
        }
        // Known sources are either left unmentioned or have wording of their own, so only other
        // names are shown as they are.
        if (!source.isEmpty() && !knownSources.contains(source)) {
            parts.append(QCoreApplication::translate("wl::AdminGrowth", "through %1").arg(source));
        }
        // The prefix covers both "mac-link" and "mac-link-updates", unlike personTags(), which
        // tells the two apart.
        if (source.startsWith(QLatin1String("mac-link"))) {
            parts.append(QCoreApplication::translate("wl::AdminGrowth", "asked for the link on a phone or PC"));
        }
        if (const auto ref = person["ref"].string()) {
            parts.append(QCoreApplication::translate("wl::AdminGrowth", "friend code %1").arg(*ref));
        }
        // Without a stored waitlist nothing is said about the launch email, since an absent list
        // would otherwise read as "had the launch email". People from the updates and mac-link
        // sources get no such remark either.
        if (m_waitlist && source != QLatin1String("updates") && !source.startsWith(QLatin1String("mac-link"))) {
            const QString email = person["email"].text().toLower();
            bool pending = false;
            // An address still in "pending" has not had the email. Both sides are lowercased, so a
            // difference in case does not turn a waiting person into one who was served.
            for (const J &address : (*m_waitlist)["pending"].array()) {
                pending = pending || address.text().toLower() == email;
            }
            parts.append(pending ? QCoreApplication::translate("wl::AdminGrowth", "no launch email yet") : QCoreApplication::translate("wl::AdminGrowth", "had the launch email"));
        }
    } else if (const auto note = person["note"].string()) {
        parts.append(*note);
    }
    return parts.join(QStringLiteral(" · "));
}

// Writes the people of the current search and kind, with no limit on rows. The cells follow the
// order of the heading line, so a new column has to be added at the same position in both lists.
// Dates and kinds go in as the service sent them, neither formatted nor translated.
QByteArray AdminGrowth::peopleCsvText() const
{
    QList<QStringList> lines {{QStringLiteral("email"), QStringLiteral("first name"), QStringLiteral("signed up for"), QStringLiteral("date"),
                               QStringLiteral("source"), QStringLiteral("friend code"), QStringLiteral("note"), QStringLiteral("macs"),
                               QStringLiteral("turned off")}};
    for (const J &person : shownPeople()) {
        lines.append({person["email"].text(), person["name"].text(), person["kind"].text(), person["at"].text(), person["source"].text(),
                      person["ref"].text(), person["note"].text(), person["macs"].text(),
                      person["off"].toBool() ? QStringLiteral("yes") : QString()});
    }
    return csvText(lines);
}

void AdminGrowth::peopleCSV()
{
    // The name takes the UTC day from the page's clock: saved at 00:30 in a zone two hours ahead
    // of UTC, the file carries the previous day's date.
    saveFileWithPanel(this, peopleCsvText(), peopleCsvFileName(m_clock.now().toUTC().date()), QCoreApplication::translate("wl::AdminGrowth", "CSV file (*.csv)"),
                      QStringLiteral("csv"));
}

// Empty both before the windows answer and when it names no countries; refresh() then leaves the
// row out. The order of the countries is the service's.
QString AdminGrowth::countryLine() const
{
    QStringList entries;
    for (const J &country : m_windows.value_or(J())["countries"].array()) {
        entries.append(country["country"].text() + u' ' + QString::number(country["votes"].toInt()));
    }
    return entries.isEmpty() ? QString() : QCoreApplication::translate("wl::AdminGrowth", "Most votes from: %1").arg(entries.join(QStringLiteral(" · ")));
}

// %n is filled from the total first and %1 from the pending count afterwards: 12 pending of 340
// reads "12 of 340 people", and 0 pending reads "All 340 people". Without a waitlist the text is
// empty.
QString AdminGrowth::launchText() const
{
    if (!m_waitlist) {
        return QString();
    }
    const qsizetype pending = (*m_waitlist)["pending"].array().size();
    const qint64 total = (*m_waitlist)["total"].toInt();
    return pending > 0 ? QCoreApplication::translate("wl::AdminGrowth", "%1 of %n people on the waitlist haven't had it yet.", nullptr, int(total)).arg(pending)
                       : QCoreApplication::translate("wl::AdminGrowth", "All %n people on the waitlist have had it.", nullptr, int(total));
}

// Counts the complete news list, because that is what the button copies. With 120 accounts the
// section lists 50 rows and the button offers 120 addresses.
QString AdminGrowth::copyNewsLabel() const
{
    const qsizetype count = m_news ? m_news->size() : 0;
    return count == 1 ? QCoreApplication::translate("wl::AdminGrowth", "Copy 1 address") : QCoreApplication::translate("wl::AdminGrowth", "Copy %n addresses", nullptr, int(count));
}

// The count only words the question and is not sent along; the service decides who gets the email.
void AdminGrowth::sendLaunch(qint64 pending)
{
    if (!confirmAlert(this,
                      pending == 1 ? QCoreApplication::translate("wl::AdminGrowth", "Send the launch email to 1 person now? Each gets it once.")
                                   : QCoreApplication::translate("wl::AdminGrowth", "Send the launch email to %n people now? Each gets it once.", nullptr, int(pending)),
                      QCoreApplication::translate("wl::AdminGrowth", "Send"))) {
        return;
    }
    // Set before the request goes out, so the button is already disabled while the sending runs.
    m_busy = true;
    refreshLaunch();
    QPointer<AdminGrowth> page(this);
    // Captured apart from the page, because the follow-up request below is also made when the page
    // has gone and its members can no longer be read.
    AdminClient *admin = m_admin;
    m_admin->request(QStringLiteral("launch"), {}, m_admin, [page, admin](const AdminClient::Outcome &outcome) {
        if (page) {
            const int sent = int(outcome.value["sent"].toInt());
            page->setNote(outcome.ok() ? QCoreApplication::translate("wl::AdminGrowth", "Sent to %n people.", nullptr, sent)
                                       : outcome.failure);
        }
        // Asked after a success and after a failure alike. m_busy is released only with this
        // answer, so the button stays off until the pending list is up to date.
        admin->request(QStringLiteral("waitlist"), {}, admin, [page](const AdminClient::Outcome &answer) {
            if (!page) {
                return;
            }
            page->m_waitlist = answer.ok() ? std::optional<J>(answer.value) : std::nullopt;
            page->m_busy = false;
            page->refreshLaunch();
            // The person rows say who has had the launch email, so they depend on the new waitlist
            // as well.
            page->refreshPeople();
        });
    });
}

// Redraws the page from the stored members without sending a request. It can run with any of them
// still missing, as it does in the constructor.
void AdminGrowth::refresh()
{
    setNote(m_note);

    m_payoutsSection->clearRows();
    // Before the answer m_payouts is nullopt and neither this line nor a row appears; "none" is
    // said only about a list that arrived.
    if (m_payouts && m_payouts->isEmpty()) {
        m_payoutsSection->addRow(new Empty(QCoreApplication::translate("wl::AdminGrowth", "No payouts asked for yet.")));
    }
    for (const AdminRow &row : adminRows(m_payouts.value_or(QList<J>()))) {
        const bool paid = isPaid(row.j);
        QList<QWidget *> trailing;
        // The statement is offered only for a paid payout that has a number; a paid one without a
        // number gets no button.
        if (paid && row.j["number"].hasValue()) {
            QPushButton *statementButton = staffButton(QCoreApplication::translate("wl::AdminGrowth", "Statement"));
            // The lambdas hold their own copy of the payout, because a later load replaces
            // m_payouts.
            connect(statementButton, &QPushButton::clicked, this, [this, payout = row.j] { statement(payout); });
            trailing.append(statementButton);
        } else if (!paid) {
            QPushButton *copy = staffButton(QCoreApplication::translate("wl::AdminGrowth", "Copy IBAN"));
            connect(copy, &QPushButton::clicked, this, [payout = row.j] { QGuiApplication::clipboard()->setText(payout["iban"].text()); });
            QPushButton *mark = staffButton(QCoreApplication::translate("wl::AdminGrowth", "Mark as paid"));
            mark->setDefault(true);
            connect(mark, &QPushButton::clicked, this, [this, payout = row.j] { markPaid(payout); });
            trailing << copy << mark;
        }
        m_payoutsSection->addRow(new AdminLine({paid ? qMakePair(QCoreApplication::translate("wl::AdminGrowth", "paid"), systemGreen()) : qMakePair(QCoreApplication::translate("wl::AdminGrowth", "to pay"), systemOrange())},
                                               payoutTitle(row.j), payoutMeta(row.j), std::nullopt, trailing));
    }

    m_windowsSection->clearRows();
    if (!m_windows) {
        m_windowsSection->addRow(new Loading(new QWidget));
    } else {
        const J &windows = *m_windows;
        // The first four values are counts from the service, while the last is the length of the
        // address list that the copy button below uses.
        const struct
        {
            const char *label;
            qint64 value;
        } values[] = {{"Votes in all", windows["total"].toInt()},
                      {"This week", windows["week"].toInt()},
                      {"Last 30 days", windows["month"].toInt()},
                      {"From a Windows PC", windows["windows"].toInt()},
                      {"Want an email", windows["emails"].array().size()}};
        for (const auto &value : values) {
            m_windowsSection->addRow(staffValueRow(QString::fromLatin1(value.label), QString::number(value.value)));
        }
        if (const QString line = countryLine(); !line.isEmpty()) {
            QLabel *countries = adminLabel(line);
            countries->setFont(adminCaptionFont(countries->font()));
            countries->setWordWrap(true);
            makeSecondary(countries);
            m_windowsSection->addRow(countries);
        }
        const QList<J> emails = windows["emails"].array();
        // The button keeps this list by value, so it copies the addresses that were current when
        // the row was made.
        if (!emails.isEmpty()) {
            QPushButton *copy = staffButton(QCoreApplication::translate("wl::AdminGrowth", "Copy addresses"));
            connect(copy, &QPushButton::clicked, this, [emails] { QGuiApplication::clipboard()->setText(joinedEmails(emails)); });
            m_windowsSection->addRow(horizontal({copy}));
        }
    }

    m_newsSection->clearRows();
    const QList<J> news = m_news.value_or(QList<J>());
    for (const AdminRow &row : adminRows(news.mid(0, newsShown))) {
        m_newsSection->addRow(new AdminLine({}, row.j["name"].string().value_or(row.j["email"].text()),
                                            row.j["email"].text() + QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminGrowth", "yes since %1").arg(adminDate(row.j["at"]))));
    }
    // news is empty both before the answer and for an empty answer; m_news tells them apart, so
    // "Nobody yet." waits for a real answer.
    if (m_news && news.isEmpty()) {
        m_newsSection->addRow(new Empty(QCoreApplication::translate("wl::AdminGrowth", "Nobody yet.")));
    } else if (!news.isEmpty()) {
        QPushButton *copy = staffButton(copyNewsLabel());
        connect(copy, &QPushButton::clicked, this, [news] { QGuiApplication::clipboard()->setText(joinedEmails(news)); });
        m_newsSection->addRow(horizontal({copy}));
    }
    m_newsSection->setVisible(true);

    refreshPeople();
    refreshLaunch();
}

void AdminGrowth::refreshPeople()
{
    const QList<J> shown = shownPeople();
    m_peopleSection->setHeader(peopleHeader());
    m_csvButton->setEnabled(!shown.isEmpty());
    // Rows have to go before the new batches start, or the new people would be added below the old
    // ones.
    m_peopleSection->clearRows();
    if (m_people && shown.isEmpty()) {
        m_peopleSection->addRow(new Empty(QCoreApplication::translate("wl::AdminGrowth", "Nobody here yet.")));
    }
    const QList<J> listed = shown.mid(0, peopleShown);
    // The list is captured by value because the function runs again later, while the page is
    // scrolled, and m_people may have been replaced by then. personMeta() reads the waitlist as it
    // is when the row gets made.
    m_peopleBatches.start(listed.size(), [this, listed](qsizetype index) {
        const J &person = listed.at(index);
        const QStringList tags = personTags(person);
        AdminLine::Tags coloured {{tags.first(), staffSecondary(this)}};
        if (tags.size() > 1) {
            coloured.append({tags.at(1), staffRed()});
        }
        QPushButton *copy = staffButton(QCoreApplication::translate("wl::AdminGrowth", "Copy email"));
        connect(copy, &QPushButton::clicked, this, [email = person["email"].text()] { QGuiApplication::clipboard()->setText(email); });
        m_peopleSection->addRow(new AdminLine(coloured, person["email"].text(), personMeta(person), std::nullopt, {copy}));
    });
}

void AdminGrowth::refreshLaunch()
{
    m_launchSection->clearRows();
    // The label's parent is the widget that also holds the button, so both disappear together
    // while the waitlist is unknown.
    m_launchLabel->parentWidget()->setVisible(m_waitlist.has_value());
    if (!m_waitlist) {
        m_launchSection->addRow(new Loading(new QWidget));
        return;
    }
    m_launchLabel->setText(launchText());
    // Needs somebody left to write to and no sending under way.
    m_launchButton->setEnabled(!(*m_waitlist)["pending"].array().isEmpty() && !m_busy);
}

} // namespace wl

#include "moc_AdminGrowth.cpp"
