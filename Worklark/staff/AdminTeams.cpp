/*
 * Lists the teams and lets staff change how many people one may have. load fetches the list and
 * refresh redraws everything from the stored state, so answers only set members and then call
 * refresh. A change runs from askLimit through the dialog to saveLimit, readLimit and changeLimit,
 * which loads the list again on success. m_changing holds the team in question only while the
 * dialog is open.
 */
#include "AdminTeams.h"

#include "AdminClient.h"
#include "AdminTexts.h"
#include "AdminViews.h"
#include "StaffForm.h"
#include "StaffPageTexts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace wl {

namespace {

// Both ends are allowed: 1 and 500 pass, 0 and 501 do not.
constexpr qint64 smallestLimit = 1;
constexpr qint64 largestLimit = 500;

} // namespace

AdminTeams::AdminTeams(AdminClient *admin, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
{
    StaffForm *form = staffPageForm(this);
    m_section = form->addSection(QString());
    // The note of a failed change sits above the list, and stays above a failed load too.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    m_noteLabel = staffColouredLabel(QString(), staffRed(), body);
    column->addWidget(m_noteLabel);
    m_list = staffListColumn();
    m_loading = new Loading(m_list, body);
    column->addWidget(m_loading);
    m_section->addFixedRow(body);
    m_section->setFooter(new AdminInfo(QCoreApplication::translate("wl::AdminTeams", "A team's people limit is how many people it may have. Owners ask for more by mail: raise the limit here when an owner asks. Invites stop at the limit.")));

    // One dialog serves every team; askLimit fills in the question and the number each time.
    m_dialog = new QDialog(this);
    m_dialog->setWindowModality(Qt::WindowModal);
    auto *dialogLayout = new QVBoxLayout(m_dialog);
    m_questionLabel = adminLabel(QString(), m_dialog);
    QFont bold = m_questionLabel->font();
    bold.setWeight(QFont::DemiBold);
    m_questionLabel->setFont(bold);
    dialogLayout->addWidget(m_questionLabel);
    auto *fields = new QFormLayout;
    m_limitField = new QLineEdit(m_dialog);
    fields->addRow(QCoreApplication::translate("wl::AdminTeams", "People"), m_limitField);
    dialogLayout->addLayout(fields);
    auto *buttons = new QDialogButtonBox(m_dialog);
    buttons->addButton(QCoreApplication::translate("wl::AdminTeams", "Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(QCoreApplication::translate("wl::AdminTeams", "Save"), QDialogButtonBox::AcceptRole)->setDefault(true);
    dialogLayout->addWidget(buttons);
    // The buttons are not tied to the dialog's own accept and reject, so saveLimit and cancelLimit
    // have to hide it themselves.
    connect(buttons, &QDialogButtonBox::accepted, this, &AdminTeams::saveLimit);
    connect(buttons, &QDialogButtonBox::rejected, this, &AdminTeams::cancelLimit);
    // Closing the question any other way clears the team being changed too.
    connect(m_dialog, &QDialog::finished, this, [this] { m_changing.reset(); });

    // Drawn once before the request, so the page shows its waiting state until the answer draws it
    // again. It comes last because refresh uses the widgets made above.
    refresh();
    load();
}

// A failed load keeps the teams of an earlier one, so the list stays along with the failure. Only
// a success clears the failure.
void AdminTeams::load()
{
    m_admin->request(QStringLiteral("teams"), {}, this, [this](const AdminClient::Outcome &outcome) {
        if (outcome.ok()) {
            m_teams = outcome.value["teams"].array();
            m_failure.reset();
        } else {
            m_failure = outcome.failure;
        }
        refresh();
    });
}

QString AdminTeams::header() const
{
    // Before the first answer the header counts 0 teams, the same as for an empty list.
    const qsizetype count = m_teams ? m_teams->size() : 0;
    return countText(count, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 team"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n teams"));
}

QString AdminTeams::meta(const J &team)
{
    const int limit = int(team["people_limit"].toInt());
    // The limit goes in as the plural count and fills %n; the members fill %1. With 3 members and
    // a limit of 10 this reads "3 of 10 people".
    QString meta = team["owner"].text() + QStringLiteral(" · ")
        + QCoreApplication::translate("wl::AdminTeams", "%1 of %n people", nullptr, limit).arg(team["members"].toInt());
    const qint64 invites = team["invites"].toInt();
    if (invites > 0) {
        meta += QStringLiteral(" · ") + countText(invites, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 open invite"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n open invites"));
    }
    return meta + QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminTeams", "since %1").arg(adminDate(team["created"]));
}

QString AdminTeams::question() const
{
    return m_changing ? QCoreApplication::translate("wl::AdminTeams", "How many people may %1 have?").arg((*m_changing)["name"].text())
                      : QCoreApplication::translate("wl::AdminTeams", "How many people may this team have?");
}

// The pattern lets a sign and leading zeros through, so "+5" gives 5 and "007" gives 7, while
// "5.0" and "1e2" fail. "-3" has the right shape but falls to the range check.
std::optional<qint64> AdminTeams::readLimit(const QString &typed)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = typed.trimmed();
    if (!whole.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    // Digits too many for 64 bits clear ok, so an overflow gives none rather than a wrong number.
    const qint64 number = trimmed.toLongLong(&ok);
    if (!ok || number < smallestLimit || number > largestLimit) {
        return std::nullopt;
    }
    return number;
}

void AdminTeams::askLimit(const J &team)
{
    m_limitField->setText(QString::number(team["people_limit"].toInt()));
    // Set before question() is called, which takes the team's name from it.
    m_changing = team;
    m_questionLabel->setText(question());
    // open returns at once, so the answer arrives later through the buttons. The old limit is then
    // selected, and typing replaces it.
    m_dialog->open();
    m_limitField->selectAll();
    m_limitField->setFocus();
}

void AdminTeams::saveLimit()
{
    // Copied first, because the reset below empties the member and the copy is still needed for
    // the request.
    const std::optional<J> team = m_changing;
    m_changing.reset();
    m_dialog->hide();
    if (!team) {
        return;
    }
    // Blanks and tabs around the number are forgiven; anything else is dropped without a word.
    QString typed = m_limitField->text();
    // Spaces and tabs go from both ends, so " 12 " becomes "12". If trimmed would still shorten
    // the text, other white space such as a line break or a no-break space stands at an edge, and
    // the entry is dropped here; readLimit alone would have trimmed it away.
    static const QRegularExpression edges(QStringLiteral("^[ \\t]+|[ \\t]+$"));
    typed.remove(edges);
    if (typed != typed.trimmed()) {
        return;
    }
    if (const auto limit = readLimit(typed)) {
        changeLimit(*team, *limit);
    }
}

void AdminTeams::cancelLimit()
{
    // Hiding a dialog does not emit finished, so the team is cleared here as well.
    m_changing.reset();
    m_dialog->hide();
}

// Sends the limit as given; the range is checked in readLimit, before this call. The stored list
// is not touched, so the row keeps the old number until the new load answers.
void AdminTeams::changeLimit(const J &team, qint64 limit)
{
    // Not tied to the page: the change runs to its end even when the page goes away.
    QPointer<AdminTeams> page(this);
    m_admin->request(QStringLiteral("team_limit"), {{QStringLiteral("team"), team["id"].text()}, {QStringLiteral("limit"), limit}}, m_admin,
                     [page](const AdminClient::Outcome &outcome) {
                         // The client may answer after the page was deleted; the QPointer is null
                         // then and there is nothing left to update.
                         if (!page) {
                             return;
                         }
                         if (outcome.ok()) {
                             page->m_note.reset();
                             page->refresh();
                             page->load();
                         } else {
                             // The failure becomes the note above the list, where it stays until a
                             // later change succeeds; load does not clear it.
                             page->m_note = outcome.failure;
                             page->refresh();
                         }
                     });
}

void AdminTeams::refresh()
{
    m_section->setHeader(header());
    m_noteLabel->setText(m_note.value_or(QString()));
    m_noteLabel->setVisible(m_note.has_value());
    m_loading->setFailure(m_failure);
    m_loading->setLoaded(m_teams.has_value());
    // Rows are rebuilt from nothing on each call, so no row widget may be kept elsewhere.
    clearStaffList(m_list);
    QVBoxLayout *rows = staffListRows(m_list);
    // No value means no list has arrived yet, which is not the same as an empty list: only the
    // latter says "No teams yet."
    if (!m_teams) {
        return;
    }
    if (m_teams->isEmpty()) {
        rows->addWidget(new Empty(QCoreApplication::translate("wl::AdminTeams", "No teams yet.")));
    }
    for (const AdminRow &row : adminRows(*m_teams)) {
        QPushButton *change = staffButton(QCoreApplication::translate("wl::AdminTeams", "Change limit"));
        // The button holds its own copy of the team, so it does not depend on m_teams, which a
        // later load replaces.
        connect(change, &QPushButton::clicked, this, [this, team = row.j] { askLimit(team); });
        rows->addWidget(new AdminLine({}, row.j["name"].text(), meta(row.j), std::nullopt, {change}));
    }
}

} // namespace wl

#include "moc_AdminTeams.cpp"
