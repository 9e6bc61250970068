/*
 * Asks the service five questions at once and shows the answers as number tiles, a list of things
 * to do and a table of counts. Answers may arrive in any order, but store() takes them over in a
 * fixed one: numbers and teams are needed together and a failure of either ends the load, while
 * the other three just leave their part empty. After each step refresh() rebuilds the rows from
 * the stored members, using summary(), tiles() and needs(), which only compute. Pressing a tile or
 * a to-do row emits sectionChosen with the name of the page to open.
 */
#include "AdminHome.h"

#include "AdminClient.h"
#include "AdminTexts.h"
#include "AdminViews.h"
#include "StaffForm.h"
#include "StaffPageTexts.h"
#include "look/Card.h"
#include "look/DiscardLater.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "platform/Clock.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>

namespace wl {

namespace {

// Takes the place of the owed amount while the payouts are unknown, so that a missing answer does
// not read as zero.
const QString enDash = QStringLiteral("\u2013");
// Seven days of 86400 seconds.
constexpr qint64 weekSeconds = 604800;
// Problems beyond these are summed up in one closing row by needs().
constexpr int problemsListed = 6;

// A number tile: the big value, its label and one line under it.
class HomeTile : public QAbstractButton
{
public:
    HomeTile(const AdminHome::Tile &tile, QWidget *parent)
        : QAbstractButton(parent)
        , m_tile(tile)
    {
        setCursor(Qt::PointingHandCursor);
        setMinimumWidth(150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The tile paints its texts itself and sets no button text, so assistive tools would find
        // no name without this.
        setAccessibleName(tile.label);
    }
    const AdminHome::Tile &tile() const { return m_tile; }
    // Has to follow paintEvent(): 24 is the inset of 12 above and below, and 2 * 2 are the gaps
    // between the three lines. The value line is estimated from its point size: a 10-point font
    // grows to 16 points and counts as 24 pixels. The vertical policy is Fixed, so this result is
    // the tile's height.
    QSize sizeHint() const override
    {
        return QSize(150, 24 + valueFont().pointSizeF() * 1.5 + fontMetrics().height() + 2 * 2
                              + QFontMetrics(adminCaptionFont(font())).height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Card::fillColour(palette()));
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
        const QRect inner = rect().adjusted(12, 12, -12, -12);
        int y = inner.top();
        // Draws one line at y and then moves y below it, so the order of the three calls is the
        // order on the tile. It sets the pen each time, which the text needs because the
        // background was drawn with Qt::NoPen. Text wider than the tile ends in an ellipsis.
        const auto line = [&](const QFont &font, const QColor &colour, const QString &text) {
            painter.setFont(font);
            painter.setPen(colour);
            const QFontMetrics metrics(font);
            painter.drawText(QRect(inner.left(), y, inner.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(text, Qt::ElideRight, inner.width()));
            y += metrics.height() + 2;
        };
        line(valueFont(), palette().color(QPalette::WindowText), m_tile.value);
        line(font(), palette().color(QPalette::WindowText), m_tile.label);
        line(adminCaptionFont(font()), m_tile.warn ? systemOrange() : secondaryTextColour(palette()), m_tile.sub);
    }

private:
    // Scales from the widget's own font, so the value grows with the label. This works on point
    // sizes; for a font set in pixels pointSizeF() is -1.
    QFont valueFont() const
    {
        QFont big = font();
        big.setPointSizeF(big.pointSizeF() * 1.6);
        big.setWeight(QFont::DemiBold);
        return big;
    }
    AdminHome::Tile m_tile;
};

// A "Needs you" entry: the whole row opens its page.
class NeedRow : public QAbstractButton
{
public:
    NeedRow(const AdminHome::Need &need, QWidget *parent)
        : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_line = new AdminLine({}, need.what, need.meta, need.bad ? std::optional<QColor>(staffRed()) : std::nullopt, {}, this);
        // The line fills the whole row and would receive the mouse itself; passing the events
        // through lets the button underneath be pressed.
        m_line->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(m_line);
        setAccessibleName(need.what);
    }
    QSize sizeHint() const override { return m_line->sizeHint(); }

protected:
    // QAbstractButton leaves paintEvent() pure virtual, so a body is required. There is nothing to
    // draw because the AdminLine inside paints itself.
    void paintEvent(QPaintEvent *) override {}

private:
    AdminLine *m_line = nullptr;
};

} // namespace

AdminHome::AdminHome(AdminClient *admin, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
    , m_clock(clock)
{
    m_form = staffPageForm(this);
    m_today = m_form->addSection(QCoreApplication::translate("wl::AdminHome", "Today"));
    m_grid = new QWidget;
    auto *grid = new QGridLayout(m_grid);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setSpacing(10);
    // Loading wraps the grid, so refresh() can switch between waiting, failure and tiles by
    // telling it the state.
    m_loading = new Loading(m_grid);
    m_today->addFixedRow(m_loading);
    m_needs = m_form->addSection(QCoreApplication::translate("wl::AdminHome", "Needs you"));
    m_downloads = m_form->addSection(QCoreApplication::translate("wl::AdminHome", "Downloads and Macs"));
    m_downloads->setFooter(new AdminInfo(QCoreApplication::translate("wl::AdminHome", "Downloads count once per visitor per day. A Mac counts as active when Worklark checked in; \"gone quiet\" means not for 30 days, which usually means it was removed.")));
    // Shows the waiting state first; the answers of load() then redraw it.
    refresh();
    load();
}

void AdminHome::load()
{
    // The order has to match the indexes numbers, teams, payouts, windows and problems, by which
    // store() picks the answers.
    static const char *const actions[answerCount] = {"numbers", "teams", "payouts", "windows", "problems"};
    // Clears only the bookkeeping of the load. The stored numbers, teams and lists stay, so a
    // repeated load keeps the old figures on screen until new ones are taken over.
    m_arrived = {};
    m_stored = 0;
    for (int answer = 0; answer < answerCount; ++answer) {
        // The call's number is written when request() returns, and arrived() resets it to 0, so an
        // answer has to come in after that.
        m_calls[answer] = m_admin->request(QLatin1String(actions[answer]), {}, this, [this, answer](const AdminClient::Outcome &outcome) {
            arrived(answer, outcome.ok() ? std::optional<J>(outcome.value) : std::nullopt, outcome.failure);
        });
    }
}

void AdminHome::arrived(int answer, const std::optional<J> &value, const std::optional<QString> &failure)
{
    // Marks the call as finished before store() runs, so that a failure there does not cancel a
    // call that has already ended.
    m_calls[answer] = 0;
    m_arrived[answer] = Arrival {value, failure};
    store();
}

// m_stored is the index of the next answer to take over, and 0 also means that the first pair is
// still open. If teams arrives first it waits for numbers; once both are good, the index jumps to
// payouts and the loop below picks up whatever has come in meanwhile.
void AdminHome::store()
{
    if (m_stored == 0) {
        // "numbers" is awaited first: its failure ends the load whatever "teams" does.
        const bool numbersFailed = m_arrived[numbers] && m_arrived[numbers]->failure;
        if (!numbersFailed && (!m_arrived[numbers] || !m_arrived[teams])) {
            return;
        }
        const std::optional<QString> failed = numbersFailed ? m_arrived[numbers]->failure : m_arrived[teams]->failure;
        if (failed) {
            // The page gives up as a whole, so the questions still open are cancelled.
            for (quint64 &call : m_calls) {
                if (call != 0) {
                    m_admin->cancel(call);
                    call = 0;
                }
            }
            // Puts the index past the last answer, so a further call of store() finds nothing left
            // to do until load() sets it back to 0.
            m_stored = answerCount;
            m_failure = failed;
            refresh();
            return;
        }
        m_numbers = m_arrived[numbers]->value;
        // Dereferencing the value relies on load() having filled it whenever there is no failure;
        // the failed case has returned above.
        m_teams = (*m_arrived[teams]->value)["teams"].array();
        m_stored = payouts;
        refresh();
    }
    // If windows and problems came before payouts, they wait here; the arrival of payouts then
    // stores the three in turn, with a redraw after each.
    while (m_stored < answerCount && m_arrived[m_stored]) {
        const Arrival &arrival = *m_arrived[m_stored];
        const bool ok = !arrival.failure && arrival.value;
        switch (m_stored) {
        case payouts:
            m_payouts = ok ? std::optional<QList<J>>((*arrival.value)["payouts"].array()) : std::nullopt;
            break;
        case windows:
            m_windows = ok ? arrival.value : std::nullopt;
            break;
        case problems:
            m_problems = ok ? (*arrival.value)["events"].array() : QList<J>();
            // Comes with the last answer, whether that one succeeded or not. The message of an
            // earlier failed load therefore stays until a later load has got all the way through.
            m_failure.reset();
            break;
        default:
            break;
        }
        ++m_stored;
        refresh();
    }
}

// Also empty while the payouts are unknown, so a caller that must tell the two apart has to look
// at m_payouts, as tiles() does.
QList<J> AdminHome::unpaidPayouts() const
{
    QList<J> unpaid;
    for (const J &payout : m_payouts.value_or(QList<J>())) {
        if (!payout["paid_at"].hasValue()) {
            unpaid.append(payout);
        }
    }
    return unpaid;
}

// A sliding window of seven days up to this moment, not a calendar week: at 10:00 on a Wednesday
// it reaches back to 10:00 on the Wednesday before, and an event at exactly that time is left out.
// Likely bots and entries without a readable date are skipped. summary() and needs() both count
// from here, so they agree.
QList<J> AdminHome::problemsThisWeek() const
{
    const QDateTime since = m_clock.now().addSecs(-weekSeconds);
    QList<J> recent;
    for (const J &problem : m_problems) {
        const auto at = internetDateTime(problem["at"]);
        if (!adminLikelyBot(problem) && at && *at > since) {
            recent.append(problem);
        }
    }
    return recent;
}

QString AdminHome::summary() const
{
    if (!m_numbers) {
        return QCoreApplication::translate("wl::AdminHome", "Today");
    }
    const qint64 downloads = (*m_numbers)["downloads"]["today"].toInt();
    const qsizetype problems = problemsThisWeek().size();
    // The macros only mark the two texts for translation under wl::StaffCounts; countText()
    // receives the source texts with the number. Three downloads and one problem give "Today: 3
    // downloads, 1 problem this week".
    const QString downloadsText = countText(downloads, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 download"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n downloads"));
    return problems == 0 ? QCoreApplication::translate("wl::AdminHome", "Today: %1, no problems this week").arg(downloadsText)
                         : QCoreApplication::translate("wl::AdminHome", "Today: %1, %2 this week").arg(downloadsText, countText(problems, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 problem"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n problems")));
}

QList<AdminHome::Tile> AdminHome::tiles() const
{
    if (!m_numbers) {
        return {};
    }
    QList<Tile> tiles;
    // Counted by the service: the accounts page lists only the newest few hundred.
    const qint64 accounts = (*m_numbers)["accounts"]["total"].toInt();
    const int wantNews = int((*m_numbers)["accounts"]["news"].toInt());
    tiles.append({QStringLiteral("accounts"), QString::number(accounts), QCoreApplication::translate("wl::AdminHome", "Accounts"),
                  QCoreApplication::translate("wl::AdminHome", "%n want news", nullptr, wantNews)});
    tiles.append({QStringLiteral("teams"), QString::number(m_teams.size()), QCoreApplication::translate("wl::AdminHome", "Teams"), QString()});
    const QList<J> unpaid = unpaidPayouts();
    // Added up in the unit of the payouts' own amounts and formatted once, so no rounding creeps
    // in between.
    qint64 owed = 0;
    for (const J &payout : unpaid) {
        owed += payout["amount"].toInt();
    }
    tiles.append({QStringLiteral("growth"), m_payouts ? adminMoney(owed) : enDash, QCoreApplication::translate("wl::AdminHome", "Referrals owed"),
                  unpaid.isEmpty() ? QCoreApplication::translate("wl::AdminHome", "Nothing to pay")
                                   : unpaid.size() == 1 ? QCoreApplication::translate("wl::AdminHome", "1 payout to send") : QCoreApplication::translate("wl::AdminHome", "%n payouts to send", nullptr, int(unpaid.size())),
                  !unpaid.isEmpty()});
    // Without this answer the tile is left out altogether, unlike the owed tile, which keeps its
    // place and shows the dash.
    if (m_windows) {
        const int week = int((*m_windows)["week"].toInt());
        tiles.append({QStringLiteral("growth"), QString::number((*m_windows)["total"].toInt()), QCoreApplication::translate("wl::AdminHome", "Windows votes"),
                      QCoreApplication::translate("wl::AdminHome", "%n this week", nullptr, week)});
    }
    return tiles;
}

// The order of the appends is the order on the page: payouts to send, full teams, then problems.
// Parts whose answer is missing add nothing.
QList<AdminHome::Need> AdminHome::needs() const
{
    QList<Need> needs;
    for (const J &payout : unpaidPayouts()) {
        needs.append({QStringLiteral("growth"), QCoreApplication::translate("wl::AdminHome", "Send %1 to %2").arg(adminMoney(payout["amount"].toInt()), payout["name"].text()),
                      QCoreApplication::translate("wl::AdminHome", "Referral payout, asked %1").arg(adminDate(payout["asked_at"]))});
    }
    for (const J &team : m_teams) {
        const qint64 members = team["members"].toInt();
        const qint64 limit = team["people_limit"].toInt();
        const qint64 invites = team["invites"].toInt();
        // A full team matters only when somebody is waiting: 5 members, a limit of 5 and 2 invites
        // give "5 of 5 people, 2 invites waiting", while the same team without invites is not
        // listed.
        if (members >= limit && invites > 0) {
            needs.append({QStringLiteral("teams"), QCoreApplication::translate("wl::AdminHome", "%1 is full").arg(team["name"].text()),
                          QCoreApplication::translate("wl::AdminHome", "%1 of %n people, %2 waiting", nullptr, int(limit)).arg(QString::number(members), countText(invites, QT_TRANSLATE_NOOP("wl::StaffCounts", "1 invite"), QT_TRANSLATE_N_NOOP("wl::StaffCounts", "%n invites")))});
        }
    }
    const QList<J> problems = problemsThisWeek();
    for (qsizetype index = 0; index < problems.size() && index < problemsListed; ++index) {
        const J &problem = problems.at(index);
        QStringList meta {adminDateTime(problem["at"])};
        if (const auto email = problem["email"].string()) {
            meta.append(*email);
        }
        if (const auto mac = problem["mac"].string()) {
            meta.append(QCoreApplication::translate("wl::AdminHome", "Mac %1").arg(*mac));
        }
        // The last value marks the entry as bad, which NeedRow turns into red; payouts, teams and
        // the closing row leave it unset.
        needs.append({QStringLiteral("activity"), adminEventText(problem), meta.join(QStringLiteral(" · ")), true});
    }
    // With 8 problems this week, six rows are followed by "2 more problems this week"; with
    // exactly six there is no closing row.
    if (problems.size() > problemsListed) {
        const qsizetype more = problems.size() - problemsListed;
        needs.append({QStringLiteral("activity"),
                      more == 1 ? QCoreApplication::translate("wl::AdminHome", "1 more problem this week") : QCoreApplication::translate("wl::AdminHome", "%n more problems this week", nullptr, int(more)),
                      QCoreApplication::translate("wl::AdminHome", "See Activity")});
    }
    return needs;
}

// Rebuilds the header, tiles, to-do rows and counts from the stored members, and runs after each
// answer taken over as well as before the first one.
void AdminHome::refresh()
{
    m_today->setHeader(summary());
    m_loading->setFailure(m_failure);
    m_loading->setLoaded(m_numbers.has_value());

    auto *grid = static_cast<QGridLayout *>(m_grid->layout());
    // The old tiles have to leave the layout first, since the new ones are put into the same
    // cells.
    discardLayoutItems(grid);
    const QList<Tile> shown = tiles();
    for (qsizetype index = 0; index < shown.size(); ++index) {
        auto *tile = new HomeTile(shown.at(index), m_grid);
        connect(tile, &QAbstractButton::clicked, this, [this, go = shown.at(index).go] { Q_EMIT sectionChosen(go); });
        // Two tiles to a row: index 2 goes to row 1, column 0, and index 3 beside it.
        grid->addWidget(tile, int(index / 2), int(index % 2));
    }

    m_needs->clearRows();
    const QList<Need> listed = needs();
    // "All calm" is said only once the numbers are in; before that an empty list just means that
    // nothing is known yet.
    if (m_numbers && listed.isEmpty()) {
        m_needs->addRow(new Empty(QCoreApplication::translate("wl::AdminHome", "Nothing. All calm.")));
    }
    for (const Need &need : listed) {
        auto *row = new NeedRow(need, nullptr);
        connect(row, &QAbstractButton::clicked, this, [this, go = need.go] { Q_EMIT sectionChosen(go); });
        m_needs->addRow(row);
    }

    m_downloads->setVisible(m_numbers.has_value());
    m_downloads->clearRows();
    if (m_numbers) {
        // Each entry names a group and a key inside the numbers answer, so "macs" with "quiet"
        // reads the value at numbers, macs, quiet. A further count needs just another line here.
        const struct
        {
            const char *label;
            const char *group;
            const char *key;
        } values[] = {{"Downloads today", "downloads", "today"},      {"Downloads this week", "downloads", "week"},
                      {"Downloads in all", "downloads", "total"},     {"Macs active today", "macs", "today"},
                      {"Macs active this week", "macs", "week"},      {"Gone quiet (30+ days)", "macs", "quiet"}};
        for (const auto &value : values) {
            m_downloads->addRow(staffValueRow(QString::fromLatin1(value.label), QString::number((*m_numbers)[value.group][value.key].toInt())));
        }
    }
}

} // namespace wl

#include "moc_AdminHome.cpp"
