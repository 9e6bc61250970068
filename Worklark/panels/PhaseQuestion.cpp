/*
 * Asks which phase a stretch of work belonged to, or shows the phase it was filed under, with a
 * chip for each phase on offer. The constructor takes the project's phase lines, narrows them with
 * chipLines() and gives each chip its colour dot and, for the current answer, a checkmark. A click
 * goes straight to the tracker; the widget doesn't redraw its heading or chips itself.
 */
#include "PhaseQuestion.h"

#include "datastore/Store.h"
#include "look/CardText.h"
#include "look/FlowLayout.h"
#include "look/GlassButtonStyle.h"
#include "look/Palette.h"
#include "look/Symbols.h"
#include "phases/PhaseOperations.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

namespace {

QIcon phaseDot(qint64 colour, const QColor &check, bool chosen)
{
    // The dot, then the checkmark of the chosen phase, drawn as one picture.
    const int width = chosen ? 8 + 5 + 10 : 8;
    // Twice the logical size for a pixel ratio of 2: a chosen phase is 8 + 5 + 10 = 23 wide, so
    // the pixmap is 46 by 20.
    QPixmap picture(width * 2, 20);
    // Set before the painter opens, so that the drawing below is in logical units.
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(projectColour(colour));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 1, 8, 8), 2, 2);
    if (chosen) {
        // Starts at 13, after the dot's 8 and the gap of 5.
        painter.drawPixmap(13, 0, symbolIcon(QStringLiteral("checkmark"), check).pixmap(10, 10));
    }
    return QIcon(picture);
}

} // namespace

QList<PhaseLine> PhaseQuestion::chipLines(const QList<PhaseLine> &lines, const std::optional<QUuid> &answer)
{
    QList<PhaseLine> kept;
    for (const PhaseLine &line : lines) {
        // Main phases stay even without time; a sub-phase needs time or must be the answer. One
        // with 0 seconds is dropped unless chosen, so the checkmark doesn't vanish with its chip.
        if (!line.isSub || line.seconds > 0 || (answer && line.phase.id == *answer)) {
            kept.append(line);
        }
    }
    return kept;
}

QString PhaseQuestion::heading(const Store &store, const PhaseAsk &ask)
{
    if (!ask.answer) {
        return tr("Which phase was this %1?").arg(formatShortDuration(ask.seconds));
    }
    // If no title is found for the answer, the name is left blank.
    return tr("Filed under %1").arg(phaseTitle(store, ask.answer).value_or(QString()));
}

PhaseQuestion::PhaseQuestion(const PanelContext &context, const PhaseAsk &ask, const Project &project,
                             QWidget *parent)
    : QWidget(parent)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto *title = plainLabel(heading(*context.store, ask), TextRole::Callout, this, QFont::Normal, true);
    title->setObjectName(QStringLiteral("phaseHeading"));
    title->setAlignment(Qt::AlignCenter);
    stack->addWidget(title);

    auto *chipArea = new QWidget(this);
    auto *flow = new FlowLayout(6, chipArea, FlowLayout::Rows::Centred);
    for (const PhaseLine &line : chipLines(phaseLines(*context.store, project), ask.answer)) {
        const bool chosen = ask.answer && line.phase.id == *ask.answer;
        auto *chip = new QPushButton(menuText(line.phase.name), chipArea);
        chip->setIcon(phaseDot(line.phase.color, palette().color(QPalette::WindowText), chosen));
        // Matches the logical width drawn by phaseDot(); a smaller size would shrink dot and
        // checkmark together.
        chip->setIconSize(QSize(chosen ? 23 : 8, 10));
        chip->setProperty("phaseID", line.phase.id);
        chip->setProperty("chosen", chosen);
        const QUuid phase = line.phase.id;
        // Context and ID are captured as copies, because the reference parameter and the loop's
        // line are gone by the time of a click.
        connect(chip, &QAbstractButton::clicked, this, [context, phase] {
            context.tracker->answerPhase(phase);
            context.alignmentHaptic();
        });
        flow->addWidget(chip);
        m_chips.append(chip);
    }
    applyGlassButtonStyle(chipArea);
    stack->addWidget(chipArea);
}

} // namespace wl

#include "moc_PhaseQuestion.cpp"
