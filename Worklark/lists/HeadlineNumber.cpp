/*
 * Shows one of three figures large and the other two in a line below, with a picker to swap them.
 * A choice goes to the settings if there are any, and their change signal brings other instances
 * on the same settings into step. Choices, stored changes and new figures all end in display(),
 * which redraws both labels and the picker.
 */
#include "HeadlineNumber.h"

#include "look/SegmentedPicker.h"
#include "look/TextStyle.h"

#include "look/SecondaryText.h"
#include "platform/Settings.h"
#include "texts/DurationText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wl {

// These strings are the stored form, so they stay untranslated and must match
// headlineFromRawValue(). Money leaves the switch to share the final return, which also covers a
// value outside the enum.
QString headlineRawValue(Headline headline)
{
    switch (headline) {
    case Headline::time:
        return QStringLiteral("Time");
    case Headline::days:
        return QStringLiteral("Days");
    case Headline::money:
        break;
    }
    return QStringLiteral("Money");
}

Headline headlineFromRawValue(const QString &text)
{
    if (text == QLatin1String("Time")) {
        return Headline::time;
    }
    if (text == QLatin1String("Days")) {
        return Headline::days;
    }
    return Headline::money;
}

HeadlineNumber::HeadlineNumber(Settings *settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_choice(settings ? headlineFromRawValue(settings->stringValue(headlineKey)) : Headline::money)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *top = new QHBoxLayout;
    m_big = new QLabel;
    m_big->setObjectName(QStringLiteral("headlineFigure"));
    m_big->setTextFormat(Qt::PlainText);
    applyBigBoldStyle(m_big, 40);
    top->addWidget(m_big, 0, Qt::AlignBaseline);
    top->addStretch(1);
    // Segment positions are cast to and from Headline, so their order must remain that of the
    // enum: money 0, time 1, days 2. figureTexts() depends on the same order.
    m_picker = new SegmentedPicker(tr("Show"), {{tr("Money"), {}}, {tr("Time"), {}}, {tr("Days"), {}}},
                                   static_cast<int>(m_choice));
    m_picker->setObjectName(QStringLiteral("headlinePicker"));
    connect(m_picker, &SegmentedPicker::chosen, this, [this](int index) { setChoice(static_cast<Headline>(index)); });
    top->addWidget(m_picker, 0, Qt::AlignVCenter);
    column->addLayout(top);
    m_sub = new QLabel;
    m_sub->setObjectName(QStringLiteral("headlineSubLine"));
    m_sub->setTextFormat(Qt::PlainText);
    QFont sub = m_sub->font();
    m_sub->setFont(sub);
    makeSecondary(m_sub);
    column->addWidget(m_sub);
    if (m_settings) {
        connect(m_settings, &Settings::changed, this, &HeadlineNumber::settingChanged);
    }
    display();
}

QStringList HeadlineNumber::figureTexts(const Figures &figures)
{
    return {figures.money, formatClock(figures.seconds), formatDays(figures.days)};
}

void HeadlineNumber::setFigures(const Figures &figures)
{
    m_figures = figures;
    display();
}

void HeadlineNumber::setChoice(Headline choice)
{
    if (m_settings) {
        m_settings->setValue(headlineKey, headlineRawValue(choice));
    }
    // Without settings no change signal arrives, so the choice is also set and drawn directly.
    m_choice = choice;
    display();
}

void HeadlineNumber::settingChanged(const QString &key)
{
    if (key == headlineKey) {
        m_choice = headlineFromRawValue(m_settings->stringValue(headlineKey));
        display();
    }
}

void HeadlineNumber::display()
{
    QStringList texts = figureTexts(m_figures);
    const int chosen = static_cast<int>(m_choice);
    // takeAt() removes the chosen text, leaving the others for the line below. With days chosen,
    // index 2 is taken and money and time remain, followed by the context if there is one.
    m_big->setText(texts.takeAt(chosen));
    if (!m_figures.context.isEmpty()) {
        texts.append(m_figures.context);
    }
    m_sub->setText(texts.join(QStringLiteral(" · ")));
    // Needed when the choice came from the settings and not from a click on this picker.
    m_picker->setCurrent(chosen);
}

} // namespace wl

#include "moc_HeadlineNumber.cpp"
