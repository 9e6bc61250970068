/*
 * Lays out a table of features, each with an icon, a title and a sentence, and adds a checkbox
 * where the entry names a settings key. That key is also the checkbox's object name, which is how
 * switchFor() finds it again. A flip is stored at once, so finish() has just the seen flag left to
 * write before it hands over to onDone. Settings and callbacks may be missing; the page still
 * works, but the step in question is skipped.
 */
#include "FeatureTour.h"

#include "look/CapsuleButton.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wl {

QList<FeatureTour::Row> FeatureTour::rows()
{
    // The final value of an entry with a key is the switch's state while that key is unset:
    // morningRecap starts on, the other two off. Code that reads these keys elsewhere needs the
    // same fallback, or switch and behaviour would disagree until the first flip.
    return {
        {QStringLiteral("sun.max"), tr("Morning recap"), tr("Each morning, how long you were at your computer yesterday."),
         QStringLiteral("morningRecap"), true},
        {QStringLiteral("cup.and.saucer"), tr("Break reminder"), tr("A gentle nudge after two hours at your computer."),
         QStringLiteral("breakReminder"), false},
        {QStringLiteral("timer"), tr("Focus timer"), tr("Work in rounds with short breaks in between."),
         QStringLiteral("focusTimer"), false},
        {QStringLiteral("globe"), tr("Helper apps"),
         tr("The file manager counts too, as do Firefox or Claude once you add them, and Worklark checks you're still working."), QString()},
        {QStringLiteral("phone"), tr("Calls and meetings"), tr("In Zoom, Teams or Meet, a small card asks which project."),
         QString()},
        {QStringLiteral("person.2"), tr("Teams"), tr("Track hours together, with up to five people."), QString()},
        {QStringLiteral("gift"), tr("Recommend Worklark"), tr("Friends get 10% off, and you earn credit."), QString()},
    };
}

FeatureTour::FeatureTour(const QString &title, const QString &subtitle, Settings *settings, std::function<void()> onDone,
                         std::function<void()> requestNotifications, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_onDone(std::move(onDone))
    , m_requestNotifications(std::move(requestNotifications))
{
    setObjectName(QStringLiteral("featureTour"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(6);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("tourTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    QFont big = titleLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setWeight(QFont::DemiBold);
    titleLabel->setFont(big);
    heading->addWidget(titleLabel);
    auto *subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setObjectName(QStringLiteral("tourSubtitle"));
    subtitleLabel->setAlignment(Qt::AlignCenter);
    subtitleLabel->setWordWrap(true);
    makeSecondary(subtitleLabel);
    heading->addWidget(subtitleLabel);
    layout->addLayout(heading);

    auto *list = new QVBoxLayout;
    list->setSpacing(12);
    for (const Row &row : rows()) {
        auto *line = new QHBoxLayout;
        line->setSpacing(12);
        auto *icon = new QLabel(this);
        icon->setFixedWidth(22);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(symbolIcon(row.icon, secondaryTextColour(palette())).pixmap(15, 15));
        line->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto *rowTitle = new QLabel(row.title, this);
        QFont medium = rowTitle->font();
        medium.setWeight(QFont::Medium);
        rowTitle->setFont(medium);
        texts->addWidget(rowTitle);
        QLabel *rowLine = captionLabel(row.line, this);
        rowLine->setWordWrap(true);
        texts->addWidget(rowLine);
        // The stretch gives the texts the spare width, which puts the switches in one column at
        // the right edge.
        line->addLayout(texts, 1);
        line->addSpacing(8);
        if (!row.settingsKey.isEmpty()) {
            auto *toggle = new QCheckBox(this);
            // switchFor() searches by this name, so keys must differ between rows; with a repeated
            // key it could return just one of the switches.
            toggle->setObjectName(row.settingsKey);
            // The title is a separate label and the checkbox has no text, so assistive tools need
            // the name set here.
            toggle->setAccessibleName(row.title);
            // Reading leaves an unset key unset: only a flip writes it.
            toggle->setChecked(m_settings ? m_settings->boolValue(row.settingsKey, row.fallback) : row.fallback);
            // Connected after setChecked(), so that showing the stored state does not count as a
            // flip, which would write the fallback and could ask for notifications. The lambda
            // copies the key because row belongs to a list that is gone after the loop.
            connect(toggle, &QCheckBox::toggled, this, [this, key = row.settingsKey](bool on) {
                if (m_settings) {
                    m_settings->setValue(key, on);
                }
                // Asked when the focus timer is switched on, not when it is switched off or was on
                // already as the page opened. The setting has been written by then and does not
                // wait for the outcome.
                if (on && key == QLatin1String("focusTimer") && m_requestNotifications) {
                    m_requestNotifications();
                }
            });
            line->addWidget(toggle, 0, Qt::AlignVCenter);
        }
        list->addLayout(line);
    }
    layout->addLayout(list);

    m_continue = new CapsuleButton(tr("Continue"), true, this);
    m_continue->setObjectName(QStringLiteral("tourContinue"));
    m_continue->setControlSize(ControlSize::Large);
    m_continue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_continue, &CapsuleButton::clicked, this, &FeatureTour::finish);
    layout->addWidget(m_continue);
}

QCheckBox *FeatureTour::switchFor(const QString &settingsKey) const
{
    // Gives null for a key that has no switch, so callers have to check.
    return findChild<QCheckBox *>(settingsKey);
}

void FeatureTour::finish()
{
    // Written before the callback, since onDone may close or delete this page and its members must
    // not be needed afterwards.
    if (m_settings) {
        m_settings->setValue(QLatin1String(seenKey), true);
    }
    if (m_onDone) {
        m_onDone();
    }
}

} // namespace wl

#include "moc_FeatureTour.cpp"
