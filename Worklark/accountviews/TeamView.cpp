/*
 * Shows one team's page and makes its content anew whenever the account, the store or the team
 * sync reports a change. What has to outlast that is kept in members: the typed address, the
 * opened projects, the chosen month, the loaded people and the last invite notice. Controls pass
 * their actions to the account or the store, and the page follows through their signals or through
 * loadPeople, which fetches the members and rebuilds. The team is looked up by its identifier each
 * time, since it can vanish while the page is open.
 */
#include "TeamView.h"

#include "TeamHours.h"
#include "FormParts.h"
#include "YouSection.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "exports/SaveFile.h"
#include "look/CapsuleButton.h"
#include "look/DiscardLater.h"
#include "look/MoreInfo.h"
#include "look/PageColumn.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "pictures/Avatar.h"
#include "pictures/ProjectIcon.h"
#include "pictures/TeamBadge.h"
#include "platform/Clock.h"
#include "syncing/TeamSync.h"
#include "texts/DurationText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QPushButton>
#include <QMessageBox>
#include <QMenu>
#include <QLineEdit>
#include <QInputDialog>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace wl {

namespace {

// Plain text makes a team, project or person name that contains markup appear as typed; by default
// a QLabel guesses the format and could render it.
QLabel *text(const QString &value, QWidget *parent, const QString &name = {}, bool secondary = false)
{
    auto *label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setObjectName(name);
    if (secondary) {
        makeSecondary(label);
    }
    return label;
}

// Lines beside a stretch in a row keep their width rather than wrap word by word.
QLabel *oneLine(QLabel *label)
{
    label->setWordWrap(false);
    return label;
}

// The caption font.
QLabel *small(QLabel *label)
{
    QFont font = label->font();
    // The font must be sized in points: pointSizeF is -1 for one sized in pixels.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

QLabel *orange(QLabel *label)
{
    // Changes a copy of the label's palette, so the colour stays with this label. QLabel draws its
    // text in WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, systemOrange());
    label->setPalette(palette);
    return label;
}

QLabel *header(const QString &value, QWidget *parent)
{
    QLabel *label = text(value, parent);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace

// Sets up the lasting frame, connects the sources of change and builds the page once. The account,
// store and team sync may each be null; the page then does without what they give.
TeamView::TeamView(const PageContext &context, const QString &teamID, std::function<void()> onGone, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_account(context.services.account)
    , m_teamID(teamID)
    , m_onGone(std::move(onGone))
{
    setObjectName(QStringLiteral("teamView"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(this);
    outer->addWidget(area);
    m_layout = makePageColumn(area, 620, 24);
    // Without an account team() finds nothing and rebuild stops at its placeholder, which is why
    // the code behind that point uses m_account unchecked.
    if (m_account) {
        connect(m_account, &Account::infoChanged, this, &TeamView::rebuild);
        connect(m_account, &Account::busyChanged, this, &TeamView::rebuild);
        connect(m_account, &Account::messageChanged, this, &TeamView::rebuild);
    }
    if (Store *store = m_context.services.store) {
        connect(store, &Store::dbChanged, this, &TeamView::rebuild);
    }
    m_teamSync = m_context.services.teamSync;
    if (m_teamSync) {
        connect(m_teamSync, &TeamSync::othersChanged, this, &TeamView::rebuild);
        connect(m_teamSync, &TeamSync::lastSyncChanged, this, &TeamView::rebuild);
        connect(m_teamSync, &TeamSync::problemChanged, this, &TeamView::rebuild);
    }
    // exportMonth takes an empty path from this function to mean that no file was chosen.
    m_chooseFile = [](QWidget *parent, const QString &suggested) {
        return chooseFileToSave(parent, tr("Export team hours"), suggested, tr("CSV files (*.csv)"), QStringLiteral("csv"));
    };
    // Needs m_layout and m_teamSync, so both are set above. The people are not loaded yet, and
    // this first build shows the progress bar in their place.
    rebuild();
    if (team()) {
        // loadPeople uses m_account without a check; a team found here proves there is one.
        loadPeople();
        // Fresh figures for the page; the pass does nothing while one runs.
        if (m_teamSync) {
            // Queued, so the pass starts from the event loop once the constructor has returned.
            QMetaObject::invokeMethod(m_teamSync, &TeamSync::syncNow, Qt::QueuedConnection);
        }
    }
}

// Hands out a copy, so callers hold no pointer into the account's info, which may be replaced
// while they work. Empty without an account, without its info, or when the info does not list this
// team.
std::optional<AccountTeam> TeamView::team() const
{
    if (!m_account || !m_account->info()) {
        return std::nullopt;
    }
    if (const AccountTeam *found = m_account->info()->team(m_teamID)) {
        return *found;
    }
    return std::nullopt;
}

// Sums only this computer's sessions, unlike teamhours::teamSeconds, which adds the other
// members'. A session counts in full when its start lies from the first instant of the month up
// to, but not including, the next month's.
double TeamView::monthSeconds(const Database &db, const QString &teamID, const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    const QDateTime first(QDate(today.year(), today.month(), 1).startOfDay());
    const QDateTime next(QDate(today.year(), today.month(), 1).addMonths(1).startOfDay());
    QSet<QUuid> projects;
    for (const Project &project : db.projects) {
        if (project.teamID == teamID) {
            projects.insert(project.id);
        }
    }
    double seconds = 0;
    for (const Session &session : db.sessions) {
        if (projects.contains(session.projectID) && session.start >= first && session.start < next) {
            seconds += double(session.start.msecsTo(session.end)) / 1000.0;
        }
    }
    return seconds;
}

void TeamView::loadPeople()
{
    // The answer can come after the page is gone, hence the QPointer. It replaces the whole list,
    // and an empty answer brings the progress bar back.
    m_account->loadPeople(m_teamID, [self = QPointer(this)](std::optional<AccountPeople> people) {
        if (self) {
            self->m_people = std::move(people);
            self->rebuild();
        }
    });
}

// Replaces the whole content widget with a new one. The focus and cursor have to be read first,
// while the old invite field is still there, and are given to the new field further down.
void TeamView::rebuild()
{
    // Typing in the invite field goes on while a request starts or ends and the rows are made again.
    const auto *typing = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    // The focus may be in no widget, in another window or in a different field, so the field has
    // to lie inside this page's content and carry the invite field's name.
    const bool inviting = typing && m_content && m_content->isAncestorOf(typing) && typing->objectName() == QLatin1String("inviteEmail");
    const int cursor = inviting ? typing->cursorPosition() : 0;
    // The rebuild may come from a control on the page (Return in the invite field).
    discardLater(m_content);
    // Made without a parent; adding it to the layout gives it one, which then owns it and the
    // widgets inside.
    m_content = new QWidget;
    m_layout->addWidget(m_content);
    auto *column = new QVBoxLayout(m_content);
    column->setSpacing(14);

    // One copy serves the whole build, so its parts agree on the name, role and openHours.
    const std::optional<AccountTeam> shown = team();
    setWindowTitle(shown ? shown->name : QString());
    // The placeholder ends the build here. Everything further down, addProjects included, can rely
    // on an account and a team.
    if (!shown) {
        column->addStretch(1);
        auto *symbol = new QLabel(m_content);
        symbol->setPixmap(symbolIcon(QStringLiteral("person.3"), secondaryTextColour(palette())).pixmap(40, 40));
        symbol->setAlignment(Qt::AlignCenter);
        column->addWidget(symbol);
        QLabel *title = header(tr("Not in this team"), m_content);
        title->setObjectName(QStringLiteral("unavailable"));
        title->setAlignment(Qt::AlignCenter);
        column->addWidget(title);
        QLabel *description = text(tr("Sign in in Settings to see your teams."), m_content, {}, true);
        description->setAlignment(Qt::AlignCenter);
        column->addWidget(description);
        column->addStretch(1);
        return;
    }
    // Roles are plain words from the service. An owner also counts as leading, so leads guards
    // what admins share with the owner, such as inviting and renaming, and owner guards the rest.
    const bool owner = shown->role == QLatin1String("owner");
    const bool leads = owner || shown->role == QLatin1String("admin");

    // Header: badge, name, role, faces; this month's hours on the right.
    auto *head = new QHBoxLayout;
    head->setSpacing(16);
    head->setContentsMargins(0, 8, 0, 8);
    head->addWidget(new TeamBadge(shown->name, shown->id, 56, m_content), 0, Qt::AlignVCenter);
    auto *names = new QVBoxLayout;
    names->setSpacing(6);
    QLabel *name = oneLine(header(shown->name, m_content));
    name->setObjectName(QStringLiteral("teamName"));
    QFont titleFont = name->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    name->setFont(titleFont);
    names->addWidget(name);
    QLabel *role = text(YouSection::roleWord(shown->role), m_content, QStringLiteral("role"));
    role->setWordWrap(false);
    QFont roleFont = role->font();
    roleFont.setPointSizeF(roleFont.pointSizeF() * 0.85);
    roleFont.setWeight(QFont::DemiBold);
    role->setFont(roleFont);
    role->setContentsMargins(8, 3, 8, 3);
    // The fixed size keeps the grey background close around the word instead of stretching across
    // the column.
    role->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Half the height as radius rounds the ends fully: a hint of 20 pixels gives 10. The hint
    // depends on the font and margins, so those have to be set before this.
    role->setStyleSheet(QStringLiteral("QLabel { background: rgba(128, 128, 128, 0.16); border-radius: %1px; }")
                            .arg(role->sizeHint().height() / 2));
    names->addWidget(role, 0, Qt::AlignLeft);
    // A pile of faces is shown from two members on; for one alone, or while the people are
    // loading, it is left out.
    if (m_people && m_people->members.size() >= 2) {
        QList<FacePile::Face> faces;
        for (const AccountPeople::Member &member : m_people->members) {
            faces.append({member.id, member.name, member.photo});
        }
        names->addWidget(new FacePile(faces, 26, m_content));
    }
    head->addLayout(names);
    head->addStretch(1);
    auto *hours = new QVBoxLayout;
    hours->setSpacing(2);
    const QList<teamsync::TheirSession> others = m_teamSync ? m_teamSync->others(m_teamID) : QList<teamsync::TheirSession>();
    // The offset is fixed at 0, so this figure stays on the current month while the user steps
    // through earlier ones in the project list. Without a store or a clock it is zero.
    const double seconds = m_context.services.store && m_context.services.clock
        ? teamhours::teamSeconds(m_context.services.store->db(), m_teamID,
                                 teamhours::chosenMonth(m_context.services.clock->now(), 0), others)
        : 0;
    QLabel *figure = header(formatHours(seconds), m_content);
    figure->setObjectName(QStringLiteral("monthHours"));
    figure->setAlignment(Qt::AlignRight);
    QFont figureFont = figure->font();
    figureFont.setPixelSize(28);
    figure->setFont(figureFont);
    hours->addWidget(figure);
    // The owner, admins and, with openHours on, plain members read "everyone". A plain member with
    // it off or not set reads "you".
    QLabel *caption = oneLine(text(leads || shown->openHours.value_or(false) ? tr("this month, everyone") : tr("this month, you"),
                                   m_content, QStringLiteral("monthCaption"), true));
    caption->setAlignment(Qt::AlignRight);
    hours->addWidget(caption);
    head->addLayout(hours);
    column->addLayout(head);

    if (owner) {
        const bool open = shown->openHours.value_or(false);
        auto *openHours = new QCheckBox(tr("Everyone sees all hours"), m_content);
        openHours->setObjectName(QStringLiteral("openHours"));
        openHours->setChecked(open);
        // busyChanged rebuilds the page, and that is what enables the switch again after a
        // request.
        openHours->setEnabled(!m_account->busy());
        // clicked comes from the user's action only, not from setChecked, so putting the switch
        // back below does not call this again.
        connect(openHours, &QCheckBox::clicked, this, [this, openHours, open](bool on) {
            // The switch follows the account's record once the service has taken the change.
            openHours->setChecked(open);
            // The sync waits for the account's callback, so it runs with the new setting in place.
            // The team sync may be gone by then, hence the QPointer.
            m_account->setOpenHours(m_teamID, on, [sync = QPointer<TeamSync>(m_teamSync)] {
                if (sync) {
                    sync->syncNow();
                }
            });
        });
        column->addLayout(switchWithCaption(openHours, small(text(open ? tr("The whole team sees who worked on what.")
                                                                          : tr("Off: people see only their own. You see everyone's."),
                                                                     m_content, QStringLiteral("openHoursCaption"), true))));
    }

    // Adds to the same column, so the place of this call decides where the projects stand on the
    // page.
    addProjects(column, *shown, leads);

    // People.
    column->addWidget(header(tr("People"), m_content));
    // Not loaded is kept apart from loaded but empty: only the first shows the bar.
    if (!m_people) {
        auto *loading = new QProgressBar(m_content);
        loading->setObjectName(QStringLiteral("peopleLoading"));
        // Equal limits make Qt show a moving bar with no percentage.
        loading->setRange(0, 0);
        loading->setTextVisible(false);
        loading->setFixedSize(60, 8);
        column->addWidget(loading);
    } else {
        for (const AccountPeople::Member &member : m_people->members) {
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            row->addWidget(new Avatar(member.photo, member.name, 28, m_content));
            auto *who = new QVBoxLayout;
            who->setSpacing(2);
            who->addWidget(text(member.you ? tr("%1 (you)").arg(member.name) : member.name, m_content,
                                QStringLiteral("member:") + member.id));
            QString below = YouSection::roleWord(member.role);
            if (member.email) {
                below += QStringLiteral(" · ") + *member.email;
            }
            who->addWidget(oneLine(text(below, m_content, {}, true)));
            row->addLayout(who);
            row->addStretch(1);
            // Nobody gets a menu on their own row or on the owner's. The owner gets one on admins
            // and members, an admin on plain members only: with one owner, two admins and three
            // members, an admin sees three menus.
            const bool menu = leads && !member.you && member.role != QLatin1String("owner")
                && (owner || member.role == QLatin1String("member"));
            if (menu) {
                auto *more = new QToolButton(m_content);
                more->setObjectName(QStringLiteral("menu:") + member.id);
                more->setIcon(symbolIcon(QStringLiteral("ellipsis.circle"), secondaryTextColour(palette())));
                more->setAutoRaise(true);
                more->setPopupMode(QToolButton::InstantPopup);
                // setMenu does not take ownership, so the button is made the parent and the menu
                // goes with it at the next rebuild.
                auto *items = new QMenu(more);
                // A copy, because member refers into m_people, which loadPeople replaces while the
                // connection may still be alive.
                const QString id = member.id;
                if (owner) {
                    const bool admin = member.role == QLatin1String("admin");
                    // The label and the action share the role read at this build, so the click
                    // does what the entry says.
                    items->addAction(admin ? tr("Make member") : tr("Make admin"), this, [this, id, admin] {
                        m_account->setRole(admin ? QStringLiteral("member") : QStringLiteral("admin"), id, m_teamID,
                                           [self = QPointer(this)] { if (self) self->loadPeople(); });
                    });
                }
                items->addAction(tr("Remove from team"), this, [this, id] {
                    // The result is ignored: the list is fetched again either way and shows who is
                    // in the team now.
                    m_account->removeMember(id, m_teamID, [self = QPointer(this)](bool) { if (self) self->loadPeople(); });
                });
                more->setMenu(items);
                row->addWidget(more);
            }
            column->addLayout(row);
        }
        for (const AccountPeople::Pending &pending : m_people->invites) {
            auto *row = new QHBoxLayout;
            auto *who = new QVBoxLayout;
            who->setSpacing(2);
            who->addWidget(oneLine(text(pending.email, m_content, QStringLiteral("pending"))));
            who->addWidget(oneLine(text(tr("Invited, hasn't joined yet"), m_content, {}, true)));
            row->addLayout(who);
            row->addStretch(1);
            auto *cancel = new QPushButton(tr("Cancel invite"), m_content);
            cancel->setObjectName(QStringLiteral("cancelInvite:") + pending.id);
            cancel->setFlat(true);
            const QString id = pending.id;
            connect(cancel, &QPushButton::clicked, this, [this, id] {
                // Open invites come in the same answer as the members, so loading the people also
                // refreshes this list.
                m_account->cancelInvite(id, [self = QPointer(this)] { if (self) self->loadPeople(); });
            });
            row->addWidget(cancel);
            column->addLayout(row);
        }
    }
    if (leads) {
        auto *row = new QHBoxLayout;
        // Starts with the text kept in m_email, so a rebuild does not lose a half-typed address.
        auto *field = new QLineEdit(m_email, m_content);
        field->setObjectName(QStringLiteral("inviteEmail"));
        field->setPlaceholderText(QStringLiteral("sam@lindenstudio.com"));
        field->setAccessibleName(tr("Invite by email"));
        auto *send = new CapsuleButton(tr("Invite"), true, m_content);
        send->setObjectName(QStringLiteral("invite"));
        send->setEnabled(m_email.contains(u'@') && !m_account->busy());
        // Updates the member and the button directly. A rebuild on each key would replace the
        // field being typed in.
        connect(field, &QLineEdit::textChanged, this, [this, send](const QString &typed) {
            m_email = typed;
            send->setEnabled(typed.contains(u'@') && !m_account->busy());
        });
        // Return works even while the button is disabled, so sendInvite makes the same checks
        // itself.
        connect(field, &QLineEdit::returnPressed, this, &TeamView::sendInvite);
        // A new field puts its cursor at the end. Without this, someone correcting the start of an
        // address would go on typing at its end after a rebuild.
        if (inviting) {
            field->setFocus();
            field->setCursorPosition(cursor);
        }
        connect(send, &QAbstractButton::clicked, this, &TeamView::sendInvite);
        row->addWidget(field, 1);
        row->addWidget(send);
        column->addLayout(row);
    }
    // Set by sendInvite before it loads the people, so the notice is there in the rebuild that
    // follows.
    if (m_sent) {
        column->addWidget(text(*m_sent, m_content, QStringLiteral("sent"), true));
    }
    if (m_account->message()) {
        column->addWidget(orange(text(*m_account->message(), m_content, QStringLiteral("message"))));
    }
    // The switch's label is put in through the same translation, so this text names it just as the
    // page shows it.
    auto *more = new MoreInfo(
        tr("Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone's. "
           "With \"%1\" on, everyone also sees each other's hours on the projects they work on. Only the project and "
           "the times go to the team. Everyone's own projects, apps and documents stay on their computer.")
            .arg(tr("Everyone sees all hours")),
        m_content);
    more->setObjectName(QStringLiteral("peopleInfo"));
    // Restored before the signal is connected, so only later changes reach m_peopleInfoOpen.
    more->setExpanded(m_peopleInfoOpen);
    connect(more, &MoreInfo::expandedChanged, this, [this](bool open) { m_peopleInfoOpen = open; });
    column->addWidget(more);

    // Team actions.
    auto *actions = new QHBoxLayout;
    // Captures by reference and so must not outlive this call; the connection itself keeps only
    // the page and the slot.
    auto addAction = [&](const QString &label, const QString &name, void (TeamView::*slot)()) {
        auto *button = new QPushButton(label, m_content);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        actions->addWidget(button);
    };
    if (leads) {
        addAction(tr("Rename team…"), QStringLiteral("renameTeam"), &TeamView::rename);
    }
    // The owner gets deleting in place of leaving, so the page offers an owner no way to leave.
    if (owner) {
        addAction(tr("Delete team…"), QStringLiteral("deleteTeam"), &TeamView::deleteTeam);
    } else {
        addAction(tr("Leave team…"), QStringLiteral("leaveTeam"), &TeamView::leave);
    }
    actions->addStretch(1);
    column->addLayout(actions);
    column->addStretch(1);
}

// Prefers the identifier from the loaded people, spelled as the member list has it, since leave
// passes it to removeMember. Before they are loaded it falls back to the account's own, and
// without that it is empty.
QString TeamView::ownMemberID() const
{
    if (m_people) {
        for (const AccountPeople::Member &member : m_people->members) {
            if (member.you) {
                return member.id;
            }
        }
    }
    return m_account && m_account->info() ? m_account->info()->id : QString();
}

QString TeamView::ownID() const
{
    // Lower case, to match the keys that teamhours builds; ownMemberID keeps the original
    // spelling.
    return m_account && m_account->info() ? m_account->info()->id.toLower() : QString();
}

void TeamView::setMonthOffset(int offset)
{
    // Later months than this one are refused: 3 becomes 0, while -2 stays.
    m_monthOffset = std::min(0, offset);
    rebuild();
}

// Adds the month's header row, a line for each shared project that is not archived, and the sync
// status. A project's people are listed only while it is open, and for the owner and admins a menu
// says who works on it.
void TeamView::addProjects(QVBoxLayout *column, const AccountTeam &shown, bool leads)
{
    Store *store = m_context.services.store;
    // UTC is fine here because chosenMonth converts to local time before it picks the month.
    const QDateTime now = m_context.services.clock ? m_context.services.clock->now() : QDateTime::currentDateTimeUtc();
    const teamhours::Month month = teamhours::chosenMonth(now, m_monthOffset);

    // Header row: the month, the steps and the export.
    auto *top = new QHBoxLayout;
    QLabel *title = header(m_monthOffset == 0 ? tr("This month") : teamhours::monthTitle(month), m_content);
    title->setObjectName(QStringLiteral("monthTitle"));
    top->addWidget(title);
    top->addStretch(1);
    // The buttons show just a symbol, so the help text is also their name for screen readers.
    auto button = [&](const QString &symbol, const QString &help, const QString &name) {
        auto *b = new QToolButton(m_content);
        b->setObjectName(name);
        b->setIcon(symbolIcon(symbol, palette().color(QPalette::ButtonText)));
        b->setToolTip(help);
        b->setAccessibleName(help);
        b->setAutoRaise(true);
        top->addWidget(b);
        return b;
    };
    QToolButton *previous = button(QStringLiteral("chevron.left"), tr("Previous month"), QStringLiteral("previousMonth"));
    connect(previous, &QToolButton::clicked, this, [this] { setMonthOffset(m_monthOffset - 1); });
    QToolButton *next = button(QStringLiteral("chevron.right"), tr("Next month"), QStringLiteral("nextMonth"));
    // Off at the current month, in line with the limit in setMonthOffset.
    next->setEnabled(m_monthOffset < 0);
    connect(next, &QToolButton::clicked, this, [this] { setMonthOffset(m_monthOffset + 1); });
    QToolButton *exporter = button(QStringLiteral("tablecells"), tr("Save this month's team hours as a spreadsheet"),
                                   QStringLiteral("exportMonth"));
    exporter->setText(tr("Export…"));
    connect(exporter, &QToolButton::clicked, this, &TeamView::exportMonth);
    column->addLayout(top);

    const QList<teamsync::TheirSession> others = m_teamSync ? m_teamSync->others(m_teamID) : QList<teamsync::TheirSession>();
    const QHash<QString, QString> names = teamhours::memberNames(m_people);
    // Only plain members can be ticked for a project. The owner and admins are left out, and the
    // button's text for nobody chosen names them instead.
    QList<AccountPeople::Member> plain;
    if (m_people) {
        for (const AccountPeople::Member &member : m_people->members) {
            if (member.role == QLatin1String("member")) {
                plain.append(member);
            }
        }
    }
    int listed = 0;
    if (store) {
        for (const Project &project : store->db().projects) {
            // Archived projects get no line, yet teamSeconds still counts them, so the figure at
            // the top can be higher than this month's totals added up.
            if (project.teamID != m_teamID || project.archived) {
                continue;
            }
            ++listed;
            // Worked out for closed projects too, as the total on their line comes from these
            // rows.
            const QList<teamhours::PersonHours> rows = teamhours::hoursPerPerson(store->db(), project.id, month, ownID(), names, others);
            double total = 0;
            for (const teamhours::PersonHours &row : rows) {
                total += row.seconds;
            }
            const bool open = m_open.contains(project.id);
            auto *line = new QHBoxLayout;
            line->setSpacing(8);
            auto *disclosure = new QToolButton(m_content);
            disclosure->setObjectName(QStringLiteral("disclose:") + project.name);
            disclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            disclosure->setAutoRaise(true);
            // A copy for the connections: project refers into the store's database, which can
            // change before a click.
            const QUuid id = project.id;
            connect(disclosure, &QToolButton::clicked, this, [this, id] {
                // remove tells whether the project was in the set. If it was, it is now closed; if
                // not, it is added and so opened.
                if (!m_open.remove(id)) {
                    m_open.insert(id);
                }
                rebuild();
            });
            line->addWidget(disclosure);
            line->addWidget(new ProjectIcon(store, project, 18, m_content));
            line->addWidget(oneLine(text(project.name, m_content, QStringLiteral("project"))));
            line->addStretch(1);
            QLabel *sum = oneLine(text(formatHours(total), m_content, QStringLiteral("total:") + project.name));
            line->addWidget(sum);
            column->addLayout(line);
            if (!open) {
                continue;
            }
            auto addLine = [&](QWidget *label, QWidget *value) {
                auto *row = new QHBoxLayout;
                row->setContentsMargins(34, 0, 0, 0);
                row->addWidget(label);
                row->addStretch(1);
                row->addWidget(value);
                column->addLayout(row);
            };
            for (const teamhours::PersonHours &row : rows) {
                addLine(oneLine(text(row.name, m_content, QStringLiteral("person:") + row.id)),
                        oneLine(text(formatHours(row.seconds), m_content, QStringLiteral("personHours:") + row.id)));
            }
            if (shown.role == QLatin1String("owner") || shown.role == QLatin1String("admin")) {
                const QStringList people = project.people.value_or(QStringList());
                QStringList working;
                // Belongs to the content widget, because the button that shows it is made later
                // and setMenu would not take ownership.
                auto *menu = new QMenu(m_content);
                if (plain.isEmpty()) {
                    menu->addAction(tr("Invite people first"))->setEnabled(false);
                }
                for (const AccountPeople::Member &member : plain) {
                    // The project's list may hold the identifier in either spelling, so both are
                    // looked for.
                    const bool works = people.contains(member.id.toLower()) || people.contains(member.id);
                    if (works) {
                        working.append(member.name);
                    }
                    QAction *toggle = menu->addAction(member.name);
                    toggle->setCheckable(true);
                    // Has to come before toggled is connected; otherwise building the menu would
                    // itself write to the store for each person already working on the project.
                    toggle->setChecked(works);
                    const QString person = member.id;
                    connect(toggle, &QAction::toggled, this, [this, store, id, person](bool on) {
                        store->setProjectPerson(id, person, on);
                        if (m_teamSync) {
                            // Queued, so the pass starts from the event loop and not inside the
                            // menu's signal, after the store has the change.
                            QMetaObject::invokeMethod(m_teamSync, &TeamSync::syncNow, Qt::QueuedConnection);
                        }
                    });
                }
                auto *works = new QToolButton(m_content);
                works->setObjectName(QStringLiteral("worksOn:") + project.name);
                works->setText(working.isEmpty() ? tr("Only owner and admins") : working.join(QStringLiteral(", ")));
                works->setAutoRaise(true);
                works->setPopupMode(QToolButton::InstantPopup);
                works->setMenu(menu);
                addLine(oneLine(text(tr("Works on it"), m_content)), works);
            }
        }
    }
    // Also reached without a store, or when the team's projects are all archived.
    if (listed == 0) {
        column->addWidget(text(leads ? tr("Share a project with the team from its \u22EF menu, and everyone in the team can "
                                          "track time on it.")
                                     : tr("The team hasn't shared any projects yet."),
                               m_content, QStringLiteral("noProjects"), true));
    }

    // Footer: how the team sync stands.
    if (m_teamSync && m_teamSync->problem()) {
        // A problem takes the place of the time of the last sync. With neither, there is no status
        // line.
        column->addWidget(small(orange(text(*m_teamSync->problem(), m_content, QStringLiteral("syncStatus")))));
    } else if (m_teamSync && m_teamSync->lastSync()) {
        // The age is worked out at this build and does not move on until the next one.
        column->addWidget(small(text(teamhours::upToDateText(*m_teamSync->lastSync(), now), m_content, QStringLiteral("syncStatus"), true)));
    }
}

// Gives the month chosen on the page, not necessarily the current one; empty without a store.
QString TeamView::csvText() const
{
    Store *store = m_context.services.store;
    if (!store) {
        return {};
    }
    const QDateTime now = m_context.services.clock ? m_context.services.clock->now() : QDateTime::currentDateTimeUtc();
    const QHash<QString, QString> names = teamhours::memberNames(m_people);
    QString ownName = names.value(ownID());
    // Asks whether the entry exists, not whether its name is empty. The order is the name in the
    // member list, then the account's name, then "You", left untranslated like the other fixed
    // words in the CSV.
    if (!names.contains(ownID())) {
        ownName = m_account && m_account->info() && m_account->info()->name ? *m_account->info()->name : QStringLiteral("You");
    }
    return teamhours::csvText(store->db(), m_teamID, teamhours::chosenMonth(now, m_monthOffset), ownName, names,
                              m_teamSync ? m_teamSync->others(m_teamID) : QList<teamsync::TheirSession>());
}

void TeamView::exportMonth()
{
    const std::optional<AccountTeam> shown = team();
    if (!shown || !m_chooseFile) {
        return;
    }
    const QDateTime now = m_context.services.clock ? m_context.services.clock->now() : QDateTime::currentDateTimeUtc();
    // The month's title is in the user's language, unlike the text inside the file: a team called
    // Linden gives a name made from "Linden March 2025.csv".
    const QString suggested = QDir(documentsFolder())
                                  .filePath(fileNameFrom(shown->name + u' ' + teamhours::monthTitle(teamhours::chosenMonth(now, m_monthOffset))
                                                         + QStringLiteral(".csv")));
    const QString path = m_chooseFile(this, suggested);
    // The CSV is made only after this, so a long stay in the file dialog still saves the records
    // as they stand at the end.
    if (path.isEmpty()) {
        return;
    }
    // A failed write shows nothing; the file is whole or untouched.
    writeAtomically(path, csvText().toUtf8());
}

void TeamView::sendInvite()
{
    // Spaces around the address are dropped, so one pasted with a trailing blank works.
    const QString email = m_email.trimmed();
    if (!email.contains(u'@') || m_account->busy()) {
        return;
    }
    m_account->invite(email, m_teamID, [self = QPointer(this), email](bool sent) {
        // If sending fails, the typed address is left in place for another try.
        if (!self || !sent) {
            return;
        }
        // The notice is set and the address cleared before loadPeople, because its rebuild shows
        // both; clearing m_email alone leaves the visible field as it is.
        self->m_sent = tr("Invite sent to %1.").arg(email);
        self->m_email.clear();
        self->loadPeople();
    });
}

void TeamView::rename()
{
    const std::optional<AccountTeam> shown = team();
    QInputDialog *prompt = textPrompt(this, QStringLiteral("renamePrompt"), tr("Rename team"), tr("Name"), tr("Rename"),
                                      tr("Name"), shown ? shown->name : QString());
    // textValueSelected comes only when the prompt is accepted. No callback is passed: the page is
    // drawn anew when the account signals a change of its info.
    connect(prompt, &QInputDialog::textValueSelected, this, [this](const QString &name) { m_account->renameTeam(m_teamID, name); });
    // open returns at once, so the outcome arrives through the connection above, which has to be
    // made first.
    prompt->open();
}

void TeamView::deleteTeam()
{
    const std::optional<AccountTeam> shown = team();
    QInputDialog *prompt = textPrompt(this, QStringLiteral("deletePrompt"), tr("Delete %1?").arg(shown ? shown->name : QString()),
                                      tr("Everyone leaves the team, and what it shares is deleted. Type the team's name to "
                                         "confirm. Hours on each person's computer stay there."),
                                      tr("Delete team"), tr("Team name"));
    cancelByDefault(prompt);
    connect(prompt, &QInputDialog::textValueSelected, this, [this](const QString &typed) {
        // The typed name is not compared here. It goes to the account with the request, and only
        // its answer decides whether the team counts as deleted.
        m_account->deleteTeam(m_teamID, typed, [self = QPointer(this)](bool deleted) {
            // After a refusal the page stays open.
            if (self && deleted && self->m_onGone) {
                self->m_onGone();
            }
        });
    });
    prompt->open();
}

void TeamView::leave()
{
    const std::optional<AccountTeam> shown = team();
    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("leaveConfirmation"));
    // The box is on the heap because open returns before the user answers; closing it deletes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The question contains the team's name, which must not be read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(tr("Leave %1?").arg(shown ? shown->name : QString()));
    box->setInformativeText(tr("The team's projects stay on this computer as your own, and nothing more goes to the "
                               "team. Your hours so far stay with the team."));
    QPushButton *leaveButton = box->addButton(tr("Leave team"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    // Return then keeps the user in the team; leaving takes a deliberate click.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::WindowModal);
    // The clicked button is compared because the result number of a button added with its own text
    // has no documented meaning.
    connect(box, &QMessageBox::finished, this, [this, box, leaveButton] {
        // Read when the box closes, so people loaded while it was open are used. Without an
        // identifier there is nobody to remove, and nothing is sent.
        const QString self = ownMemberID();
        if (box->clickedButton() != leaveButton || self.isEmpty()) {
            return;
        }
        // Leaving is the same request as removing a member, with the user's own identifier. The
        // page reports itself gone only once the account confirms it.
        m_account->removeMember(self, m_teamID, [self = QPointer(this)](bool left) {
            if (self && left && self->m_onGone) {
                self->m_onGone();
            }
        });
    });
    box->open();
}

} // namespace wl

#include "moc_TeamView.cpp"
