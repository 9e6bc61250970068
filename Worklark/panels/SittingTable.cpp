/*
 * Shows the projects of a sitting as a table painted on a rounded background. The constructor
 * reads the store once and builds a header, a row for each line and, if there is money to show, a
 * total from moneyToday(). The rows are separate layouts with no shared grid, so the columns line
 * up only through equal side margins and fixed figure widths. Later changes in the store do not
 * reach a table already built.
 */
#include "SittingTable.h"

#include "look/CardText.h"

#include "datastore/PayTerms.h"
#include "datastore/Store.h"
#include "pictures/ProjectIcon.h"
#include "texts/DurationText.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace wl {

namespace {

QLabel *figure(const QString &text, int width, bool secondary, QWidget *parent)
{
    // The table's own face, whose digits keep one width; a typewriter face would stand apart.
    auto *label = plainLabel(text, TextRole::Body, parent, QFont::Normal, secondary);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(width);
    return label;
}

// Adds the row to the stack before it is filled. The side margins are the same for all rows, which
// keeps their right edges, and so the figures, in line.
QHBoxLayout *row(QVBoxLayout *stack, int top, int bottom)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(14, top, 14, bottom);
    stack->addLayout(layout);
    return layout;
}

} // namespace

double SittingTable::moneyToday(const Store &store, const QList<RunSummary::Line> &lines)
{
    double sum = 0;
    for (const RunSummary::Line &line : lines) {
        const std::optional<Project> project = store.project(line.projectID);
        if (!project) {
            continue;
        }
        // Seconds become hours before the rate applies: 5400 seconds at a rate of 80 give 1.5 × 80
        // = 120. The client's terms are merged in first, as the project's own rate may not be the
        // one in force.
        sum += line.today / 3600.0 * hourlyRate(store.projectWithClientTerms(*project));
    }
    return sum;
}

SittingTable::SittingTable(Store *store, const QList<RunSummary::Line> &lines, QWidget *parent)
    : QWidget(parent)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 4);
    stack->setSpacing(0);

    QHBoxLayout *header = row(stack, 10, 6);
    header->addWidget(plainLabel(tr("Project"), TextRole::Caption, this, QFont::Normal, true));
    header->addStretch(1);
    // These widths must equal the 90 and 70 given to the figures below, or the headings no longer
    // sit over their columns.
    for (const auto &[text, width] : {std::pair {tr("This sitting"), 90}, std::pair {tr("Today"), 70}}) {
        auto *label = plainLabel(text, TextRole::Caption, this, QFont::Normal, true);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedWidth(width);
        header->addWidget(label);
    }

    for (const RunSummary::Line &line : lines) {
        const std::optional<Project> project = store->project(line.projectID);
        QHBoxLayout *layout = row(stack, 7, 7);
        layout->addWidget(new ProjectIcon(store, project, 16, this));
        // A line whose project is gone keeps its row and its times under an empty name, although
        // it adds nothing to the money.
        auto *name = plainLabel(project ? project->name : QString(), TextRole::Body, this);
        name->setObjectName(QStringLiteral("projectName"));
        // A long name is cut before the figures rather than pushing them out.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(name, 1);
        layout->addWidget(figure(formatShortDuration(line.sitting), 90, false, this));
        layout->addWidget(figure(formatShortDuration(line.today), 70, true, this));
    }

    const double money = moneyToday(*store, lines);
    // With no rate or no time today the sum is zero, and both the divider and the total are left
    // out.
    if (money > 0) {
        auto *divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setObjectName(QStringLiteral("moneyDivider"));
        QHBoxLayout *line = row(stack, 4, 0);
        line->addWidget(divider);
        QHBoxLayout *earned = row(stack, 9, 9);
        earned->addWidget(plainLabel(tr("Earned today"), TextRole::Body, this));
        earned->addStretch(1);
        auto *amount = figure(store->money(money), 0, false, this);
        // figure() has fixed the width at 0, which would hide the amount. Resetting both the
        // minimum and the maximum lets the label take the width its text needs.
        amount->setMinimumWidth(0);
        amount->setMaximumWidth(QWIDGETSIZE_MAX);
        QFont font = amount->font();
        font.setWeight(QFont::DemiBold);
        amount->setFont(font);
        amount->setObjectName(QStringLiteral("moneyToday"));
        earned->addWidget(amount);
    }
}

void SittingTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A faint tint of the text colour follows the palette, so the background stands out on light
    // and dark cards alike. Child widgets paint after their parent and therefore lie on top of it.
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.05f);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 16, 16);
    painter.fillPath(shape, fill);
}

} // namespace wl

#include "moc_SittingTable.cpp"
