/*
 * Shows how a finished project turned out: a badge, one large figure, a sentence, a table of
 * figures and the days spent per phase. Everything is computed from the store when the content is
 * built, and each dbChanged throws that content away and builds it again, so no widget is updated
 * in place. A ProjectOutcome supplies the figures; its plan kind decides the wording and the table
 * rows, and its comparison with the plan decides colours, title and sign. Both buttons close the
 * sheet, but only "Keep it open" changes the project first.
 */
#include "FinishSheet.h"

#include "look/PlainLabel.h"
#include "look/TextStyle.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "look/Palette.h"
#include "look/Symbols.h"
#include "phases/PhaseOperations.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "texts/DurationText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace wl {

namespace {

// The moment is turned into local time before its date is taken, so work close to midnight is
// shown under the user's own day. The year is left out, as in "3 Mar".
QString dayAndMonth(const QDateTime &moment)
{
    return QLocale().toString(moment.toLocalTime().date(), QStringLiteral("d MMM"));
}

// The table and the phases box stand on a faint rounded panel.
class Panel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::WindowText);
        // Four percent of the text colour gives a faint tint that follows the palette: darker than
        // a light window, lighter than a dark one.
        fill.setAlphaF(0.04);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 14, 14);
    }
};

class Badge : public QWidget
{
public:
    Badge(const QColor &fill, const QString &symbol)
        : m_fill(fill)
        , m_symbol(symbol)
    {
        setFixedSize(58, 58);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(QRectF(rect()), 16, 16);
        // The 26-pixel symbol sits in the middle of the 58-pixel badge: (58 - 26) / 2 leaves 16 on
        // each side.
        symbolIcon(m_symbol, Qt::white).paint(&painter, QRect(16, 16, 26, 26));
    }

private:
    QColor m_fill;
    QString m_symbol;
};

void colourLabel(QLabel *label, const QColor &colour)
{
    // Starts from a copy of the label's own palette, so only the text colour changes and its other
    // colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

FinishSheet::FinishSheet(Store *store, const QUuid &projectID, Haptics *haptics, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_projectID(projectID)
    , m_haptics(haptics)
    , m_host(new QVBoxLayout(this))
{
    m_host->setContentsMargins(0, 0, 0, 0);
    // The layout sets the sheet's limits from its content, so the width is fixed on the content:
    // a fixed width on the sheet itself would be overridden by them.
    m_host->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // The store is used at once by the refresh below, so it must not be null. The sheet borrows it
    // and does not delete it.
    connect(m_store, &Store::dbChanged, this, &FinishSheet::refresh);
    refresh();
}

QString FinishSheet::daysText(double days)
{
    const QString number = formatDayNumber(days);
    // The singular goes by the formatted text, not by the number: any value that formatDayNumber
    // writes as 1 reads "1 day", even when it is slightly more or less.
    return number == QLocale().toString(1) ? tr("1 day") : tr("%1 days").arg(number);
}

// Whole amounts for the large figure and the sentence: 1234.5 becomes 1235, with the currency text
// directly in front. The table uses Store::money instead.
QString FinishSheet::money(const Store &store, double amount)
{
    return store.db().preferences.currency + QLocale().toString(std::round(amount), 'f', 0);
}

// Picks the wording in steps: a project without a plan returns from inside the switch, then the
// on-plan case, and what remains differs by plan kind and by whether the work came in ahead. Every
// case has its own complete sentence, so translators can order the words freely.
QList<TextRun> FinishSheet::sentence(const Store &store, const ProjectOutcome &outcome)
{
    const ProjectOutcome::Plan &plan = outcome.plan;
    const ProjectOutcome::Comparison comparison = outcome.comparison();
    const QString worked = daysText(outcome.days);
    const bool fixed = plan.kind == ProjectOutcome::PlanKind::fixed;
    switch (plan.kind) {
    case ProjectOutcome::PlanKind::none: {
        QList<TextRun> runs = boldRuns(tr("You worked **%1** on it"), {formatHours(outcome.seconds)});
        // The dates are added only when both are known and fall on different local days; a project
        // done in one day would otherwise read "between 3 Mar and 3 Mar".
        if (outcome.first && outcome.last
            && outcome.first->toLocalTime().date() != outcome.last->toLocalTime().date()) {
            runs.append(boldRuns(tr(", between %1 and %2"), {dayAndMonth(*outcome.first), dayAndMonth(*outcome.last)}));
        }
        // The full stop is a run of its own because the part with the dates before it may be
        // missing.
        runs.append({QStringLiteral("."), false});
        return runs;
    }
    case ProjectOutcome::PlanKind::fixed:
    case ProjectOutcome::PlanKind::daily:
        break;
    }
    if (comparison.onPlan) {
        return fixed ? boldRuns(tr("You finished in **%1**, right on the %2 you planned."), {worked, daysText(plan.days)})
                     : boldRuns(tr("You finished in **%1**, right on the %2 agreed."), {worked, daysText(plan.days)});
    }
    const QString planned = formatDayNumber(plan.days);
    const QString perDay = money(store, outcome.perDay());
    if (fixed) {
        // What a day would have earned by the plan: a fee of 1000 over 5 planned days gives 200,
        // to set against what each worked day really earned.
        const QString sold = money(store, plan.amount / plan.days);
        return comparison.ahead()
            ? boldRuns(tr("You finished in **%1** instead of the %2 you planned, so each day earned **%3** instead of %4."),
                       {worked, planned, perDay, sold})
            : boldRuns(tr("It took **%1** instead of the %2 you planned, so each day earned **%3** instead of %4."),
                       {worked, planned, perDay, sold});
    }
    if (comparison.ahead()) {
        return boldRuns(
            tr("You finished in **%1** instead of the %2 agreed. Billing the agreed days, each day worked earned **%3**."),
            {worked, planned, perDay});
    }
    // The wording already says that the days are extra, so the difference goes in without its
    // sign.
    return boldRuns(tr("It took **%1** instead of the %2 agreed. Those extra %3 are worth **%4** at your day rate, so it "
                       "may be worth billing them."),
                    {worked, planned, daysText(outcome.days - plan.days), money(store, std::abs(comparison.difference))});
}

// Gives label and value pairs in display order. A project with a plan has four rows; one without
// has between one and three, since only the worked time is certain to be there.
QList<QPair<QString, QString>> FinishSheet::rows(const Store &store, const ProjectOutcome &outcome)
{
    const ProjectOutcome::Plan &plan = outcome.plan;
    const QPair<QString, QString> worked {tr("Worked"),
                                          daysText(outcome.days) + QStringLiteral(" · ") + formatClock(outcome.seconds)};
    const QString perDay = store.money(outcome.perDay());
    switch (plan.kind) {
    case ProjectOutcome::PlanKind::fixed:
        return {{tr("Fixed fee"), store.money(plan.amount)},
                {tr("Planned"), daysText(plan.days)},
                worked,
                {tr("Earned per day"), perDay}};
    case ProjectOutcome::PlanKind::daily:
        // For a day rate the amount is per day, so the agreed total is a product: 400 a day for 5
        // days shows 2000.
        return {{tr("Day rate"), store.money(plan.amount)},
                {tr("Agreed"), daysText(plan.days) + QStringLiteral(" · ") + store.money(plan.amount * plan.days)},
                worked,
                {tr("Earned per day"), perDay}};
    case ProjectOutcome::PlanKind::none:
        break;
    }
    QList<QPair<QString, QString>> rows;
    if (outcome.valuePerHour > 0) {
        rows.append({tr("Rate"), tr("%1 / hour").arg(store.money(outcome.valuePerHour))});
    } else if (outcome.valuePerHour == 0 && outcome.earned > 0 && outcome.seconds >= 1800) {
        rows.append({tr("Earned per hour"), store.money(outcome.earned / (outcome.seconds / 3600))});
    }
    rows.append(worked);
    if (outcome.first && outcome.last) {
        rows.append({tr("From – to"), dayAndMonth(*outcome.first) + QStringLiteral(" – ") + dayAndMonth(*outcome.last)});
    }
    return rows;
}

void FinishSheet::keepOpen()
{
    // The project is reopened before the sheet closes. A dbChanged raised by this call runs
    // refresh while the click is still being handled.
    m_store->unarchive(m_projectID);
    alignmentHaptic(m_haptics);
    accept();
}

void FinishSheet::refresh()
{
    // The old content goes through discardLater because it can hold the very button whose click
    // led here. The pointers below refer to widgets inside that content, so they are cleared
    // before anything can use them again. If the project no longer exists they stay null and the
    // sheet stays empty.
    discardLater(m_content);
    m_content = nullptr;
    m_title = nullptr;
    m_number = nullptr;
    m_sentence = nullptr;
    m_keepOpen = nullptr;
    m_done = nullptr;
    m_rows.clear();
    m_phases.clear();
    if (const std::optional<Project> project = m_store->project(m_projectID)) {
        m_content = makeContent(*project);
        m_host->addWidget(m_content);
    }
}

// Builds the whole sheet for one state of the project and sets the member pointers on the way.
// Call it from refresh, which has emptied m_phases first; makePhasesBox only appends to that list,
// so a second call without clearing would double the entries.
QWidget *FinishSheet::makeContent(const Project &project)
{
    const ProjectOutcome outcome(project, *m_store);
    const ProjectOutcome::Comparison comparison = outcome.comparison();
    auto *content = new QWidget;
    content->setFixedWidth(sheetWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(28, 30, 28, 22);
    column->setSpacing(0);

    // Going over the plan changes three things together: the badge colour, its symbol and the
    // title. Every other result, on plan included, gets the project's colour and the festive
    // version.
    const QColor badgeFill = comparison.over() ? overColour : projectColour(project.color);
    column->addWidget(new Badge(badgeFill, comparison.over() ? QStringLiteral("checkmark")
                                                             : QStringLiteral("party.popper.fill")),
                      0, Qt::AlignHCenter);
    column->addSpacing(14);
    m_title = new QLabel(comparison.over() ? tr("Finished!") : tr("Well done!"));
    m_title->setObjectName(QStringLiteral("finishTitle"));
    QFont titleFont = m_title->font();
    // Scales with the user's font instead of fixing a size: a 13-point font gives a 17-point
    // title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 17.0 / 13.0);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    column->addSpacing(2);
    auto *subtitle = plainLabel(tr("%1 is finished.").arg(project.name));
    makeSecondary(subtitle);
    subtitle->setAlignment(Qt::AlignHCenter);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addSpacing(20);

    // On plan there is no gap worth showing, so the large figure is the sum earned. Otherwise it
    // is the difference, with the sign written here and the amount made positive, so that -120
    // doesn't end up with two signs.
    if (comparison.onPlan) {
        m_number = plainLabel(money(*m_store, outcome.earned));
    } else {
        const QString sign = comparison.ahead() ? QStringLiteral("+") : QStringLiteral("\u2212");
        m_number = plainLabel(sign + money(*m_store, std::abs(comparison.difference)));
        colourLabel(m_number, comparison.ahead() ? aheadColour : overColour);
    }
    m_number->setObjectName(QStringLiteral("finishNumber"));
    applyBigBoldStyle(m_number, 42);
    column->addWidget(m_number, 0, Qt::AlignHCenter);

    m_sentence = new QLabel(richText(sentence(*m_store, outcome)));
    m_sentence->setObjectName(QStringLiteral("finishSentence"));
    // Set explicitly so that Qt doesn't guess the format from the text. The sentence holds values
    // such as the currency text, which richText has escaped, so only its own bold tags act as
    // markup.
    m_sentence->setTextFormat(Qt::RichText);
    m_sentence->setTextInteractionFlags(Qt::NoTextInteraction);
    m_sentence->setOpenExternalLinks(false);
    m_sentence->setWordWrap(true);
    m_sentence->setAlignment(Qt::AlignHCenter);
    m_sentence->setContentsMargins(8, 8, 8, 20);
    column->addWidget(m_sentence);

    m_rows = rows(*m_store, outcome);
    auto *table = new Panel;
    auto *tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        // Dividers go between rows, not above the first: four rows get three.
        if (index > 0) {
            tableColumn->addWidget(makeDivider());
        }
        auto *row = new QHBoxLayout;
        row->setContentsMargins(14, 9, 14, 9);
        auto *label = plainLabel(m_rows.at(index).first);
        makeSecondary(label);
        row->addWidget(label);
        row->addStretch(1);
        auto *value = plainLabel(m_rows.at(index).second);
        QFont valueFont = value->font();
        valueFont.setWeight(QFont::DemiBold);
        value->setFont(valueFont);
        row->addWidget(value);
        tableColumn->addLayout(row);
    }
    column->addWidget(table);

    // Without a box there is no spacing either, so the table is followed directly by the gap above
    // the buttons.
    if (QWidget *phases = makePhasesBox(project)) {
        column->addSpacing(10);
        column->addWidget(phases);
    }

    column->addSpacing(20);
    auto *buttons = new QHBoxLayout;
    m_keepOpen = new QPushButton(tr("Keep it open"));
    m_keepOpen->setObjectName(QStringLiteral("keepOpen"));
    m_keepOpen->setFlat(true);
    m_keepOpen->setToolTip(tr("Undo: the project goes back to your open projects"));
    makeSecondary(m_keepOpen);
    // Hidden but keeping its place while the project is open again.
    QSizePolicy keepRoom = m_keepOpen->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_keepOpen->setSizePolicy(keepRoom);
    m_keepOpen->setVisible(project.archived);
    connect(m_keepOpen, &QPushButton::clicked, this, &FinishSheet::keepOpen);
    buttons->addWidget(m_keepOpen);
    buttons->addStretch(1);
    m_done = new CapsuleButton(tr("Done"), true);
    m_done->setObjectName(QStringLiteral("done"));
    m_done->setControlSize(ControlSize::Large);
    // Done only closes the sheet; the project stays as it is in the store.
    connect(m_done, &QAbstractButton::clicked, this, &QDialog::accept);
    buttons->addWidget(m_done);
    column->addLayout(buttons);
    return content;
}

// Lists the days worked per main phase, compared with its plan where there is one. Returns null
// when no phase qualifies, or when the hours per day are not above zero, because the seconds are
// divided by them.
QWidget *FinishSheet::makePhasesBox(const Project &project)
{
    const double hoursPerDay = m_store->projectWithClientTerms(project).hoursPerDay;
    QList<PhaseLine> kept;
    for (const PhaseLine &line : phaseLines(*m_store, project)) {
        // Sub-phases are left out. An unplanned phase needs at least a minute of work, so 59
        // seconds doesn't earn it a row, while a planned phase is listed even if nobody worked on
        // it.
        if (!line.isSub && (line.seconds >= 60 || line.plan.plannedDays > 0)) {
            kept.append(line);
        }
    }
    if (kept.isEmpty() || hoursPerDay <= 0) {
        return nullptr;
    }
    auto *box = new Panel;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(0);
    auto *heading = new QLabel(tr("Phases"));
    applyTextStyle(heading, TextStyle::Subheadline, true);
    makeSecondary(heading);
    heading->setContentsMargins(14, 10, 14, 2);
    column->addWidget(heading);
    for (const PhaseLine &line : std::as_const(kept)) {
        // Seconds to hours to days: 36000 seconds are 10 hours, which at 8 hours per day make 1.25
        // days.
        const double worked = line.seconds / 3600 / hoursPerDay;
        const double planned = line.plan.plannedDays;
        auto *row = new QHBoxLayout;
        row->setContentsMargins(14, 7, 14, 7);
        row->setSpacing(10);
        auto *swatch = new QLabel;
        QPixmap square(20, 20);
        // At ratio 2 the 20 pixels cover 10 by 10 units, which is why the square below is drawn
        // with a side of 10 and still fills the pixmap sharply.
        square.setDevicePixelRatio(2);
        square.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the label; a pixmap
            // shouldn't be copied while it is still being painted on.
            QPainter painter(&square);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(projectColour(line.phase.color));
            painter.drawRoundedRect(QRectF(0, 0, 10, 10), 3, 3);
        }
        swatch->setPixmap(square);
        row->addWidget(swatch);
        row->addWidget(plainLabel(line.phase.name));
        row->addStretch(1);
        QString text;
        auto *days = plainLabel(QString());
        if (planned > 0) {
            text = tr("%1 of %2").arg(formatDayNumber(worked), daysText(planned));
            // Within onPlanGap of the plan, limits included, the text keeps its normal colour, so
            // a tiny deviation counts as neither over nor ahead.
            if (worked > planned + ProjectOutcome::onPlanGap) {
                colourLabel(days, overColour);
            } else if (worked < planned - ProjectOutcome::onPlanGap) {
                colourLabel(days, aheadColour);
            }
        } else {
            text = daysText(worked);
        }
        days->setText(text);
        QFont daysFont = days->font();
        daysFont.setWeight(QFont::DemiBold);
        days->setFont(daysFont);
        row->addWidget(days);
        column->addLayout(row);
        // Keeps the same text the row shows, so the list and the visible box agree.
        m_phases.append({line.phase.name, text});
    }
    return box;
}

} // namespace wl

#include "moc_FinishSheet.cpp"
