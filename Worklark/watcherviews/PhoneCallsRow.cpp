/*
 * Shows whether phone calls can reach the program, with a fold for the details. The constructor
 * builds the labels once, and refresh then rewrites two of them: the missing-relay line above the
 * fold and the state line inside it. Both texts come from static functions that depend only on
 * their arguments. Refresh runs at construction, on a timer and whenever the relay reports a
 * change. The settings object is used on each refresh without a null check, so it must outlive the
 * row.
 */
#include "PhoneCallsRow.h"

#include "platform/Settings.h"
#include "texts/DurationText.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// Our own texts mark bold runs with double asterisks.
QString withBold(const QString &text)
{
    // Escaping comes first, so characters of the text can't act as markup while the tags put in
    // below survive. Asterisks aren't touched by escaping.
    QString html = text.toHtmlEscaped();
    bool open = true;
    qsizetype at = html.indexOf(QLatin1String("**"));
    while (at >= 0) {
        // Markers alternate between opening and closing bold, so a text needs an even number of
        // them. Each pass removes one marker and the tags contain none, so the search can restart
        // from the beginning and still ends.
        html.replace(at, 2, open ? QStringLiteral("<b>") : QStringLiteral("</b>"));
        open = !open;
        at = html.indexOf(QLatin1String("**"));
    }
    return html;
}

QLabel *detailText(const QString &text, Qt::TextFormat format)
{
    // The label has no parent yet; the layout it is added to gives it one. Only rich text goes
    // through withBold, so in plain text double asterisks would show as they are.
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
    QString dateFormat = locale.dateFormat(QLocale::LongFormat);
    // Drops the weekday and shortens the month: "dddd, MMMM d, yyyy" becomes "MMM d, yyyy", and
    // "dddd d MMMM yyyy" becomes "d MMM yyyy". A weekday that isn't followed by a space or by a
    // comma and a space stays.
    dateFormat.remove(QStringLiteral("dddd, ")).remove(QStringLiteral("dddd "));
    dateFormat.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    const QDateTime local = moment.toLocalTime();
    return locale.toString(local.date(), dateFormat) + QLatin1Char(' ') + formatTimeOfDay(local.time(), locale);
}

} // namespace

PhoneCallsRow::PhoneCallsRow(bool on, Settings *settings, PhoneRelay *relay, QWidget *parent)
    : QWidget(parent)
    , m_on(on)
    , m_settings(settings)
    , m_relay(relay)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // Not behind the fold: without a relay the switch can't work, and this says why.
    m_missing = detailText(QString(), Qt::PlainText);
    m_missing->setObjectName(QStringLiteral("missingRelay"));
    column->addWidget(m_missing);

    m_disclosure = new QToolButton;
    m_disclosure->setObjectName(QStringLiteral("moreAboutPhoneCalls"));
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
        tr("Calls on your Android phone reach this computer through KDE Connect, while both run and are paired. "
           "KDE Connect tells when a call rings, not when it ends: a call ends when you're back at this computer. "
           "For a call that has to be counted, use Add time in the tray menu and pick Phone call. "
           "Calls shorter than a minute, or that come in more than an hour after they ended, aren't asked about."),
        Qt::PlainText));
    m_state = detailText(QString(), Qt::PlainText);
    m_state->setObjectName(QStringLiteral("stateLine"));
    details->addWidget(m_state);
    details->addWidget(detailText(tr("**What Worklark reads:** from each call only when it rang, was answered or was "
                                     "missed, the number and the name your phone shares. Never what was said, your "
                                     "messages, photos, mail or files. The calls of the last day are kept in Worklark's "
                                     "own data folder, and nothing leaves this computer."),
                                  Qt::RichText));
    // The details need their parent before setExpanded and refresh change visibility, since a
    // widget without a parent would show as a window of its own.
    column->addWidget(m_details);
    connect(m_disclosure, &QToolButton::toggled, this, &PhoneCallsRow::setExpanded);
    // The button starts unchecked, so no toggled signal comes; this call itself hides the details.
    setExpanded(false);

    // The newest call is read from the settings, so polling picks up a new value even when the
    // relay signals nothing.
    m_timer.setInterval(refreshMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &PhoneCallsRow::refresh);
    m_timer.start();
    if (m_relay) {
        connect(m_relay, &PhoneRelay::changed, this, &PhoneCallsRow::refresh);
    }
    refresh();
}

bool PhoneCallsRow::expanded() const
{
    return m_disclosure->isChecked();
}

void PhoneCallsRow::setExpanded(bool expanded)
{
    // setChecked emits toggled, which calls this method again at once. By then the button matches,
    // so the nested call skips this branch and the recursion stops after one level. After a click
    // the button matches from the start.
    if (m_disclosure->isChecked() != expanded) {
        m_disclosure->setChecked(expanded);
    }
    m_disclosure->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_details->setVisible(expanded);
}

QString PhoneCallsRow::missingLine(const PhoneRelay *relay)
{
    // A relay that reports calls wins over a silent one: when both run, nothing is missing and the
    // line stays empty.
    if (relay && relay->relayRunning()) {
        return {};
    }
    if (relay && relay->silentRelayRunning()) {
        return tr("GSConnect runs, but it tells other programs nothing about calls, so none can be asked about. "
                  "KDE Connect does: install it (the kdeconnect package) in place of GSConnect and pair your phone "
                  "with it.");
    }
    return tr("KDE Connect isn't running, so no calls on your phone can be asked about. Install KDE Connect (the "
              "kdeconnect package) and the KDE Connect app on your Android phone, then pair the two.");
}

QString PhoneCallsRow::stateLine(bool on, PhoneRelayState state, double newestPhoneCall, const QLocale &locale)
{
    // The switch decides first: while it is off, neither the relay's state nor an earlier call
    // shows.
    if (!on) {
        return {};
    }
    switch (state) {
    case PhoneRelayState::notRunning:
        return {}; // said above the fold
    case PhoneRelayState::noPhone:
        return tr("KDE Connect runs, but no phone is paired with it. Pair your phone in KDE Connect's settings.");
    case PhoneRelayState::running:
        break;
    }
    // The value counts seconds since the epoch, fractions allowed: 1700000000.5 becomes
    // 1700000000500 milliseconds. Zero, the default that refresh passes for an absent setting,
    // means no call.
    if (newestPhoneCall > 0) {
        const QDateTime newest = QDateTime::fromMSecsSinceEpoch(qint64(newestPhoneCall * 1000.0), Qt::UTC);
        return tr("Latest call that reached this computer: %1.").arg(abbreviatedDateTime(newest, locale));
    }
    return tr("No calls have reached this computer since you turned this on.");
}

void PhoneCallsRow::refresh()
{
    const QString missing = missingLine(m_relay);
    m_missing->setText(missing);
    m_missing->setVisible(!missing.isEmpty());
    // The guarded pointer turns null when the relay is destroyed, so a row that outlives its relay
    // falls back to the same texts as one made without any.
    const PhoneRelayState state = m_relay ? m_relay->state() : PhoneRelayState::notRunning;
    const QString line = stateLine(m_on, state, m_settings->doubleValue(QStringLiteral("newestPhoneCall"), 0), locale());
    m_state->setText(line);
    m_state->setVisible(!line.isEmpty());
}

} // namespace wl

#include "moc_PhoneCallsRow.cpp"
