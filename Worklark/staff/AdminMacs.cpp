/*
 * Lists the computers that have checked in, either all of them or those gone quiet, with a button
 * on each that jumps to its story. The filter is applied by the service, so setFilter stores it
 * and load asks again, dropping a request still under way. The answer replaces m_installs and
 * calls refresh, which rebuilds the header and rows from it, a batch at a time as the form is
 * scrolled. A row's "quiet" tag is worked out here from m_clock, separately from the filter.
 */
#include "AdminMacs.h"

#include "AdminAccounts.h"
#include "AdminClient.h"
#include "AdminTexts.h"
#include "AdminViews.h"
#include "StaffForm.h"
#include "StaffPageTexts.h"
#include "platform/Clock.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace wl {

namespace {

// 30 days of 86,400 seconds.
constexpr qint64 quietSeconds = 2592000;

} // namespace

AdminMacs::AdminMacs(AdminClient *admin, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
    , m_clock(clock)
{
    StaffForm *form = staffPageForm(this);
    connect(form, &StaffForm::scrolledNearEnd, this, [this] { m_batches.more(); });
    m_section = form->addSection(QString());

    auto *picker = new QWidget;
    auto *pickerLayout = new QHBoxLayout(picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->addWidget(adminLabel(QCoreApplication::translate("wl::AdminMacs", "Show"), picker));
    pickerLayout->addStretch(1);
    auto *group = new QButtonGroup(picker);
    m_all = new QPushButton(QCoreApplication::translate("wl::AdminMacs", "All"), picker);
    m_quiet = new QPushButton(QCoreApplication::translate("wl::AdminMacs", "Gone quiet"), picker);
    for (QPushButton *segment : {m_all, m_quiet}) {
        segment->setCheckable(true);
        group->addButton(segment);
        pickerLayout->addWidget(segment);
    }
    pickerLayout->setSpacing(0);
    // Checking a button from code emits toggled but not clicked, so this doesn't call setFilter;
    // the first request is the load at the end.
    m_all->setChecked(true);
    connect(m_all, &QPushButton::clicked, this, [this] { setFilter(QString()); });
    connect(m_quiet, &QPushButton::clicked, this, [this] { setFilter(QStringLiteral("quiet")); });
    m_section->addFixedRow(picker);

    m_list = staffListColumn();
    m_loading = new Loading(m_list);
    m_section->addFixedRow(m_loading);
    m_section->setFooter(new AdminInfo(QCoreApplication::translate("wl::AdminMacs", "A Mac shows an email address when it sent a bug report with one. Press Story to see everything that happened on it.")));
    refresh();
    load();
}

// The buttons are set before the early return, so they match the filter also when it comes from a
// caller and not from a click. In the exclusive group, unchecking the checked button has no
// effect; checking the other one is what moves the mark. The old rows stay on screen until the new
// answer arrives.
void AdminMacs::setFilter(const QString &filter)
{
    m_all->setChecked(filter.isEmpty());
    m_quiet->setChecked(!filter.isEmpty());
    if (filter == m_filter) {
        return;
    }
    m_filter = filter;
    load();
}

void AdminMacs::load()
{
    // A newer filter drops the older load: it ends without a trace.
    if (m_call != 0) {
        m_admin->cancel(m_call);
    }
    m_call = m_admin->request(QStringLiteral("installs"), {{QStringLiteral("filter"), m_filter}}, this, [this](const AdminClient::Outcome &outcome) {
        // Zero means no request is running, so the next load has nothing to cancel.
        m_call = 0;
        if (outcome.ok()) {
            m_installs = outcome.value["installs"].array();
            m_failure.reset();
        } else {
            // The installs of an earlier answer are kept beside the failure.
            m_failure = outcome.failure;
        }
        refresh();
    });
}

void AdminMacs::story(const J &install)
{
    // Jumps by email where there is one and by the "mac" value otherwise, the same choice title
    // makes for the row's text.
    m_admin->setJump(install["email"].string().value_or(install["mac"].text()));
}

QString AdminMacs::header() const
{
    // Before the first answer the count is 0, so the header reads "0 Macs" while loading.
    const qsizetype count = m_installs ? m_installs->size() : 0;
    return count == 1 ? QCoreApplication::translate("wl::AdminMacs", "1 Mac, from their daily check-in") : QCoreApplication::translate("wl::AdminMacs", "%n Macs, from their daily check-in", nullptr, int(count));
}

// A computer without a usable "last_seen" counts as quiet. At noon on 31 March the limit is noon
// on 1 March: last seen a second earlier is quiet, last seen exactly then is not.
bool AdminMacs::goneQuiet(const J &install) const
{
    const auto lastSeen = internetDateTime(install["last_seen"]);
    return !lastSeen || *lastSeen < m_clock.now().addSecs(-quietSeconds);
}

QString AdminMacs::title(const J &install) const
{
    return install["email"].string().value_or(QCoreApplication::translate("wl::AdminMacs", "Mac %1").arg(install["mac"].text()));
}

// The first three parts are always there, with "?" for an unknown version; the download date and
// the problem count are added only when there is something to tell.
QString AdminMacs::meta(const J &install)
{
    QString meta = QCoreApplication::translate("wl::AdminMacs", "First opened %1").arg(adminDate(install["first_seen"])) + QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminMacs", "last seen %1").arg(adminDate(install["last_seen"]))
        + QStringLiteral(" · Worklark ") + install["version"].string().value_or(QStringLiteral("?"));
    if (install["downloaded"].hasValue()) {
        meta += QStringLiteral(" · ") + QCoreApplication::translate("wl::AdminMacs", "downloaded %1").arg(adminDate(install["downloaded"]));
    }
    const qint64 problems = install["problems"].toInt();
    if (problems > 0) {
        meta += QStringLiteral(" · ") + countText(problems, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 problem"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n problems"));
    }
    return meta;
}

void AdminMacs::refresh()
{
    m_section->setHeader(header());
    m_loading->setFailure(m_failure);
    m_loading->setLoaded(m_installs.has_value());
    clearStaffList(m_list);
    QVBoxLayout *rows = staffListRows(m_list);
    // Without an answer there is nothing to list, and saying that there are no Macs would be
    // wrong.
    if (!m_installs) {
        return;
    }
    if (m_installs->isEmpty()) {
        rows->addWidget(new Empty(QCoreApplication::translate("wl::AdminMacs", "No Macs here yet.")));
    }
    // A screenful at a time: thousands of computers would take seconds to lay out at once.
    m_batches.start(m_installs->size(), [this, rows](qsizetype index) { rows->addWidget(installRow(m_installs->at(index))); });
}

QWidget *AdminMacs::installRow(const J &install)
{
    AdminLine::Tags tags {{installStateWord(install["state"].text()), staffSecondary(this)}};
    if (goneQuiet(install)) {
        tags.append({QCoreApplication::translate("wl::AdminMacs", "quiet"), staffRed()});
    }
    QPushButton *story = staffButton(QCoreApplication::translate("wl::AdminMacs", "Story"));
    // The install is copied into the handler, as the list it came from may have been replaced by
    // the time of the click. The local button hides the method of the same name, hence
    // this->story.
    connect(story, &QPushButton::clicked, this, [this, install] { this->story(install); });
    return new AdminLine(tags, title(install), meta(install), std::nullopt, {story});
}

} // namespace wl

#include "moc_AdminMacs.cpp"
