/*
 * Builds a settings row that tells whether phone calls can reach the computer and keeps that
 * answer current. The constructor lays out a warning line, a disclosure button and a details area,
 * then starts a timer that calls refresh every two seconds. refresh checks access to the history
 * file, lets stateLine choose the wording, and shows or hides the warning and the state line. The
 * on flag is fixed at construction, while the time of the newest call is read from Settings on
 * each refresh, so Settings must not be null.
 */
#include "PhoneCallsRow.h"

#include "datastore/DurationText.h"
#include "look/CapsuleButton.h"
#include "platform/Settings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace wl {

namespace {

// Our own texts mark bold runs with double asterisks.
QString withBold(const QString &text)
{
    // Escaping comes first, so that a "<" in the text stays visible and only the tags added below
    // act as markup. "**a** b" becomes "<b>a</b> b". Each replacement removes one marker, so the
    // search can start from the beginning again; an odd number of markers leaves the last run bold
    // to the end.
    QString html = text.toHtmlEscaped();
    bool open = true;
    qsizetype at = html.indexOf(QLatin1String("**"));
    while (at >= 0) {
        html.replace(at, 2, open ? QStringLiteral("<b>") : QStringLiteral("</b>"));
        open = !open;
        at = html.indexOf(QLatin1String("**"));
    }
    return html;
}

QLabel *detailText(const QString &text, Qt::TextFormat format)
{
    // Only rich text goes through withBold; in plain text, asterisks and angle brackets show as
    // they are.
    auto *label = new QLabel(format == Qt::RichText ? withBold(text) : text);
    label->setTextFormat(format);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    QPalette palette = label->palette();
    QColor secondary = palette.color(QPalette::WindowText);
    secondary.setAlphaF(0.6f);
    palette.setColor(QPalette::WindowText, secondary);
    label->setPalette(palette);
    return label;
}

QString abbreviatedDateTime(const QDateTime &moment, const QLocale &locale)
{
    // The long format is shortened by editing its pattern, which keeps the locale's own order:
    // "dddd, MMMM d, yyyy" becomes "MMM d, yyyy". The weekday is removed with its comma first,
    // since removing "dddd " alone would not match that form.
    QString dateFormat = locale.dateFormat(QLocale::LongFormat);
    dateFormat.remove(QStringLiteral("dddd, ")).remove(QStringLiteral("dddd "));
    dateFormat.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    const QDateTime local = moment.toLocalTime();
    return locale.toString(local.date(), dateFormat) + QLatin1Char(' ') + formatTimeOfDay(local.time(), locale);
}

} // namespace

PhoneCallsRow::PhoneCallsRow(bool on, Settings *settings, QString historyPath, QWidget *parent)
    : QWidget(parent)
    , m_on(on)
    , m_settings(settings)
    , m_historyPath(std::move(historyPath))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // The warning sits directly in the column, outside the details, so that it is seen even while
    // they are folded away.
    m_warning = new QWidget;
    auto *warningLine = new QHBoxLayout(m_warning);
    warningLine->setContentsMargins(0, 0, 0, 0);
    warningLine->setSpacing(10);
    auto *lock = new QLabel(QStringLiteral("\U0001F512"));
    lock->setStyleSheet(QStringLiteral("color: orange"));
    warningLine->addWidget(lock);
    auto *warningText = new QLabel(tr("Let Worklark read the call history"));
    warningText->setWordWrap(true);
    warningLine->addWidget(warningText, 1);
    warningLine->addSpacing(8);
    auto *open = new CapsuleButton(tr("Show Folder…"), true);
    open->setObjectName(QStringLiteral("openSettings"));
    connect(open, &QAbstractButton::clicked, this, [this] { openFullDiskAccessSettings(m_historyPath); });
    warningLine->addWidget(open);
    column->addWidget(m_warning);

    m_disclosure = new QToolButton;
    m_disclosure->setText(tr("More about phone calls"));
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_disclosure->setAutoRaise(true);
    m_disclosure->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
    m_disclosure->setCheckable(true);
    m_disclosure->setArrowType(Qt::RightArrow);
    column->addWidget(m_disclosure);

    m_details = new QWidget;
    auto *details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 4, 0, 0);
    details->setSpacing(6);
    details->addWidget(detailText(
        tr("Calls on your phone reach a computer only through a call history that the phone's maker keeps there, "
           "and Linux has none. For a call that has to be counted, use Add time in the tray menu and pick Phone call. "
           "Calls shorter than a minute, or that come in more than an hour after they ended, aren't asked about."),
        Qt::PlainText));
    // Starts empty; refresh fills it. As a child of the details it can be seen only while they are
    // expanded.
    m_state = detailText(QString(), Qt::PlainText);
    m_state->setObjectName(QStringLiteral("stateLine"));
    details->addWidget(m_state);
    details->addWidget(detailText(tr("**What Worklark reads:** from each call only when it started, how long it lasted "
                                     "and the number (and the name from Contacts, if you allow that). Never what was "
                                     "said, your messages, photos, mail or files. It's read on this computer from a copy "
                                     "that's deleted straight away, and nothing leaves this computer."),
                                  Qt::RichText));
    column->addWidget(m_details);
    connect(m_disclosure, &QToolButton::toggled, this, &PhoneCallsRow::setExpanded);
    // The button starts unchecked, so no toggled signal comes to hide the details; this call does
    // it.
    setExpanded(false);

    m_timer.setInterval(refreshMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &PhoneCallsRow::refresh);
    m_timer.start();
    // Fills the row at once instead of after the first two seconds. It comes last because refresh
    // uses m_warning and m_state, and both need a parent by then: a widget without one would open
    // as its own window when made visible.
    refresh();
}

bool PhoneCallsRow::expanded() const
{
    return m_disclosure->isChecked();
}

void PhoneCallsRow::setExpanded(bool expanded)
{
    // setChecked emits toggled, which calls this method again. The inner call finds the state
    // already equal and doesn't set it again, so the recursion ends there. A click arrives with
    // the state already changed and skips this step.
    if (m_disclosure->isChecked() != expanded) {
        m_disclosure->setChecked(expanded);
    }
    m_disclosure->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_details->setVisible(expanded);
}

QString PhoneCallsRow::stateLine(bool on, PhoneHistory::Access access, double newestPhoneCall, const QLocale &locale)
{
    // An empty line tells refresh to hide the label, so nothing about the history is said while
    // questions on calls are off.
    if (!on) {
        return {};
    }
    switch (access) {
    case PhoneHistory::Access::needsFullDiskAccess:
        return tr("The call history is there but Worklark may not read it. Give your user read access to the folder "
                  "that opens.");
    case PhoneHistory::Access::noHistory:
        return tr("No call history is available on Linux, so calls on your phone can't be asked about.");
    case PhoneHistory::Access::allowed:
        break;
    }
    // The setting holds seconds since 1970 in UTC, with 0 for no call yet. The factor keeps
    // fractions: 1.5 seconds become 1500 milliseconds. abbreviatedDateTime converts to local time.
    if (newestPhoneCall > 0) {
        const QDateTime newest = QDateTime::fromMSecsSinceEpoch(qint64(newestPhoneCall * 1000.0), Qt::UTC);
        return tr("Latest call that reached this computer: %1.").arg(abbreviatedDateTime(newest, locale));
    }
    return tr("No calls have reached this computer since you turned this on.");
}

void PhoneCallsRow::refresh()
{
    const PhoneHistory::Access access = PhoneHistory::access(m_historyPath);
    // The button in the warning can help only when a history exists but can't be read; with no
    // history at all, the state line alone explains it.
    m_warning->setVisible(m_on && access == PhoneHistory::Access::needsFullDiskAccess);
    const QString line = stateLine(m_on, access, m_settings->doubleValue(QStringLiteral("newestPhoneCall"), 0), locale());
    m_state->setText(line);
    m_state->setVisible(!line.isEmpty());
}

void PhoneCallsRow::openFullDiskAccessSettings(const QString &historyPath)
{
    QFile probe(historyPath);
    if (probe.open(QIODevice::ReadOnly)) {
        probe.close();
    }
    // The desktop has no access list of its own: show the folder whose permissions need changing.
    const QString folder = QFileInfo(QFileInfo(historyPath).absolutePath()).absolutePath();
    // absolutePath is taken twice, which leads to the parent of the folder that holds the history:
    // "/a/b/calls.db" gives "/a/b", then "/a".
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace wl
