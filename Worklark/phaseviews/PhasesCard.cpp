/*
 * Draws one project's phases as a proportional bar above foldable rows, and carries out the edits
 * started from its buttons and menus. Edits go to the store, whose dbChanged signal leads to
 * refresh(); that works out the figures, condenses them into a text signature and rebuilds the
 * widgets when the text differs. The open phase is view state in m_open, not in the store, so code
 * that changes it calls refresh() itself. A rebuild replaces the header, bar and rows but can
 * carry an open PhaseDetail over. The click being handled may come from a widget that is being
 * replaced, hence the deferred discarding.
 */
#include "PhasesCard.h"

#include "TemplateSheet.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/Card.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "look/Palette.h"
#include "look/PlainLabel.h"
#include "look/Symbols.h"
#include "look/TextStyle.h"
#include "phases/PhaseOperations.h"
#include "phases/PhaseRules.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "texts/DurationText.h"
#include "watchers/AppCatalog.h"
#include "watcherviews/AppPicker.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

// Both indents line up with a row's name in makeLine: the 10 pixel mark plus 12 of spacing gives
// 22, and a sub's extra left margin of 18 makes it 40. Changing those sizes there means changing
// these too.
constexpr int topIndent = 22;
constexpr int subIndent = 40;
const QColor overPlanAmber = QColor::fromRgbF(0.82f, 0.44f, 0.17f);

// Scales the alpha the colour already has instead of replacing it: a colour at 0.5 asked for at
// 0.6 ends at 0.3.
QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

QLabel *passiveLabel(const QString &text, QWidget *parent)
{
    auto *label = plainLabel(text, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A capsule button that opens a menu, with a plus before its title.
class AddButton : public CapsuleButton
{
public:
    using CapsuleButton::CapsuleButton;

    QSize sizeHint() const override { return CapsuleButton::sizeHint() + QSize(plusSide + 4, 0); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        CapsuleButton::paintEvent(event);
        QPainter painter(this);
        const qreal left = padding(controlSize()).left() - 2;
        const QRectF box(left, (height() - plusSide) / 2.0, plusSide, plusSide);
        symbolIcon(QStringLiteral("plus"), palette().color(QPalette::WindowText)).paint(&painter, box.toRect());
    }

private:
    static constexpr int plusSide = 10;
};

// A shape filled with a colour: the colour mark of a line, or the "Now" badge's capsule.
class Shape : public QWidget
{
public:
    // A radius below zero means half the height, worked out at paint time so the shape stays a
    // capsule at whatever size its layout gives it. With outline set the radius is ignored and a
    // ring is drawn.
    Shape(const QColor &fill, qreal radius, bool outline, QWidget *parent)
        : QWidget(parent)
        , m_fill(fill)
        , m_radius(radius)
        , m_outline(outline)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QColor fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_outline) {
            painter.setPen(QPen(m_fill, 1.5));
            // A 1.5 pixel pen straddles its path, so the ellipse is drawn in by half of that,
            // 0.75, to keep the stroke inside the widget.
            painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
            return;
        }
        QPainterPath path;
        const qreal radius = m_radius < 0 ? height() / 2.0 : m_radius;
        path.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(path, m_fill);
    }

private:
    QColor m_fill;
    qreal m_radius;
    bool m_outline;
};

// A phase's line: the whole row takes the click that folds its detail in or out.
class PhaseRow : public QAbstractButton
{
public:
    explicit PhaseRow(QWidget *parent)
        : QAbstractButton(parent)
    {
        usePageColours(this);
    }

    // The layout is not checked for null, so it has to be installed before anything asks for a
    // size, as makeLine does right after creating the row.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (isDown()) {
            QPainter painter(this);
            painter.fillRect(rect(), withAlpha(palette().color(QPalette::WindowText), 0.04));
        }
    }
};

QWidget *indentedDivider(int indent, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(indent, 0, 0, 0);
    layout->addWidget(makeDivider(holder));
    return holder;
}

} // namespace

// ---- the bar ----

PhaseBar::PhaseBar(const QList<Segment> &segments, double scale, QWidget *parent)
    : QWidget(parent)
    , m_segments(segments)
    , m_scale(scale)
{
    setObjectName(QStringLiteral("bar"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Lays the segments out from the widget's present width, so the result changes on resizing. One
// with no width is skipped along with its gap: widths of 30, 0 and 20 give boxes at 0 to 30 and 32
// to 52.
QList<QRectF> PhaseBar::segmentRects() const
{
    QList<QRectF> rects;
    qreal x = 0;
    for (const Segment &segment : m_segments) {
        const double width = PhaseFigures::segmentWidth(segment.seconds, this->width(), m_scale);
        if (width <= 0) {
            continue;
        }
        rects.append(QRectF(x, 0, width, height));
        x += width + gap;
    }
    return rects;
}

void PhaseBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto capsule = [&](const QRectF &box, const QColor &colour) {
        QPainterPath path;
        path.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(path, colour);
    };
    capsule(QRectF(rect()), withAlpha(palette().color(QPalette::WindowText), 0.07));
    painter.setClipRect(rect());
    const QList<QRectF> rects = segmentRects();
    int drawn = 0;
    for (const Segment &segment : m_segments) {
        // The boxes leave out skipped segments, so they are matched by a count of those drawn and
        // not by the segment's index: with times of 60, 0 and 30 the third segment takes the
        // second box.
        if (segment.seconds > 0 && drawn < rects.size()) {
            capsule(rects[drawn++], projectColour(segment.colour));
        }
    }
}

// ---- the card ----

PhasesCard::PhasesCard(Store *store, const QUuid &projectID, Naming naming, bool embedded, PhaseViewServices services,
                       QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_projectID(projectID)
    , m_naming(std::move(naming))
    , m_embedded(embedded)
    , m_services(services)
    , m_layout(new QVBoxLayout(this))
{
    const int padding = embedded ? 0 : 16;
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(12);
    m_list = new QWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    auto *rows = new QVBoxLayout(m_list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    m_layout->addWidget(m_list);
    // Maximum makes the size hint the upper limit for the height, so spare room on the page does
    // not stretch the card.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    connect(m_store, &Store::dbChanged, this, &PhasesCard::refresh);
    refresh();
}

PhasesCard::Maker PhasesCard::maker(Store *store, PhaseViewServices services)
{
    return [store, services](const QUuid &projectID, Naming naming, bool embedded, QWidget *parent) -> QWidget * {
        return new PhasesCard(store, projectID, std::move(naming), embedded, services, parent);
    };
}

void PhasesCard::refresh()
{
    const std::optional<PhaseFigures> figures = PhaseFigures::of(*m_store, m_projectID);
    const QString now = figures ? signature(*figures) : QString();
    // The test for m_content forces the first build: with no figures the new signature is empty,
    // as is the initial m_signature, and equality alone would leave the card without content.
    if (m_content && now == m_signature) {
        return;
    }
    m_signature = now;
    rebuild(figures);
}

// A value drawn in a line has to be represented here, or a change in it alone leaves the old
// widgets standing. Clock texts are compared instead of raw seconds, and an outside time under the
// minimum counts as empty because it gets no line.
QString PhasesCard::signature(const PhaseFigures &figures) const
{
    // Everything the card draws, so a tick of the running session that changes
    // no shown figure leaves the widgets (and an open menu) alone.
    QStringList parts {m_open ? m_open->toString() : QString(), QString::number(topLevelPhases(*m_store).isEmpty()),
                       figures.outside >= PhaseFigures::outsideMinimumSeconds ? formatClock(figures.outside) : QString()};
    for (const PhaseLine &line : figures.lines) {
        if (!PhaseFigures::isShown(line, figures.project.currentPhaseID, m_open)) {
            continue;
        }
        const PhaseFigures::DayLine days = figures.dayLine(line);
        // The last part is the line's share of the bar's scale in thousandths, so 900 of 3600
        // gives 250. It lets the bar follow a changed scale even where the line's clock text stays
        // the same.
        parts << line.phase.id.toString() << line.phase.name << QString::number(line.phase.color)
              << QString::number(line.isSub) << formatClock(line.seconds) << days.text << QString::number(days.overPlan)
              << QString::number(figures.project.currentPhaseID == line.phase.id)
              << QString::number(qRound(line.seconds / figures.scale * 1000));
    }
    // The separator keeps neighbouring fields apart; without it 1 and 23 would read the same as 12
    // and 3.
    return parts.join(QChar(0x1f));
}

void PhasesCard::rebuild(const std::optional<PhaseFigures> &figures)
{
    discardLater(m_content);
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_layout->insertWidget(0, m_content);

    // The list stays, and with it the open detail, so a field being typed in keeps the keyboard.
    auto *rows = static_cast<QVBoxLayout *>(m_list->layout());
    // takeAt hands over the layout item but leaves its widget alive, so both need handling. A
    // nested layout is itself the item: the detail's holder is emptied first, then deleted as
    // item, while the detail stays a child of m_list.
    while (QLayoutItem *item = rows->takeAt(0)) {
        if (QLayout *holder = item->layout()) {
            while (QLayoutItem *inner = holder->takeAt(0)) {
                if (inner->widget() != m_detail) {
                    discardLater(inner->widget());
                }
                delete inner;
            }
        } else if (item->widget() != m_detail) {
            discardLater(item->widget());
        }
        delete item;
    }

    QList<PhaseLine> shown;
    if (figures) {
        for (const PhaseLine &line : figures->lines) {
            if (PhaseFigures::isShown(line, figures->project.currentPhaseID, m_open)) {
                shown.append(line);
            }
        }
    }
    const bool openShown = std::any_of(shown.cbegin(), shown.cend(), [this](const PhaseLine &line) {
        return m_open == line.phase.id;
    });
    // A detail is kept while its phase is still open and listed. Going from phase A to B, m_detail
    // still reports A, so it is dropped here and the loop below builds one for B. The pointer is
    // cleared at once because that loop tests it.
    if (m_detail && (!openShown || m_detail->phaseID() != m_open)) {
        discardLater(m_detail);
        m_detail = nullptr;
    }
    m_list->setVisible(!shown.isEmpty());
    // Without a project nothing is shown. With a project but no lines, an embedded card gets the
    // explanation and a free-standing one stays empty, which paintEvent recognises.
    if (!figures || shown.isEmpty()) {
        if (figures && m_embedded) {
            column->addWidget(makeExplanation());
        }
        update();
        return;
    }

    column->addWidget(makeHeader());
    QList<PhaseBar::Segment> segments;
    // The bar takes the top-level lines whether or not they are in shown; subs get no segment of
    // their own.
    for (const PhaseLine &line : figures->lines) {
        if (!line.isSub) {
            segments.append({line.phase.id, line.phase.color, line.seconds});
        }
    }
    m_bar = new PhaseBar(segments, figures->scale, m_content);
    column->addWidget(m_bar);

    bool first = true;
    for (const PhaseLine &line : std::as_const(shown)) {
        const int indent = line.isSub ? subIndent : topIndent;
        if (!first) {
            rows->addWidget(indentedDivider(indent, m_list));
        }
        first = false;
        rows->addWidget(makeLine(*figures, line));
        if (m_open == line.phase.id) {
            // A detail that survived the clearing is reused and receives nothing new from here;
            // the line passed in is the one current when it was created.
            if (!m_detail) {
                PhaseDetail::Hooks hooks;
                hooks.naming = m_naming;
                hooks.pickApps = [this](const QUuid &id) { pickApps(id); };
                hooks.close = [this] { close(); };
                m_detail = new PhaseDetail(m_store, m_projectID, line, std::move(hooks), m_services, m_list);
            }
            auto *holder = new QHBoxLayout;
            rows->addLayout(holder);
            holder->setContentsMargins(indent, 0, 0, 12);
            holder->addWidget(m_detail);
            m_detail->show();
        }
    }
    if (figures->outside >= PhaseFigures::outsideMinimumSeconds) {
        rows->addWidget(indentedDivider(topIndent, m_list));
        rows->addWidget(makeOutsideLine(figures->outside));
    }
    // The rounded background is painted by this widget and depends on whether there is content, so
    // replacing the children calls for a repaint of the card too.
    update();
}

QWidget *PhasesCard::makeExplanation()
{
    auto *box = new QWidget(m_content);
    box->setObjectName(QStringLiteral("explanation"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    QLabel *text = passiveLabel(
        tr("For productions with several parts, like pre-production, the shoot and the edit. Worklark sorts your time "
           "into each part by the apps you use, so afterwards you see what each part took. Most projects don't need "
           "this."),
        box);
    text->setWordWrap(true);
    makeSecondary(text);
    layout->addWidget(text);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *withTemplate = new CapsuleButton(tr("Turn on with a template…"), true, box);
    withTemplate->setObjectName(QStringLiteral("turnOnWithTemplate"));
    connect(withTemplate, &QAbstractButton::clicked, this, &PhasesCard::chooseTemplate);
    buttons->addWidget(withTemplate);
    // This menu lists just the phases on offer: the template and new phase entries have buttons of
    // their own here, and the turn-off entry belongs to the full menu in the header.
    if (!topLevelPhases(*m_store).isEmpty()) {
        buttons->addWidget(makeMenuButton(tr("Your phases"), false));
    }
    auto *newPhase = new CapsuleButton(tr("New phase…"), false, box);
    newPhase->setObjectName(QStringLiteral("newPhase"));
    connect(newPhase, &QAbstractButton::clicked, this, &PhasesCard::requestNewPhase);
    buttons->addWidget(newPhase);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return box;
}

QWidget *PhasesCard::makeHeader()
{
    auto *header = new QWidget(m_content);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *title = passiveLabel(tr("Phases"), header);
    applyTextStyle(title, TextStyle::Title3, true);
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(makeMenuButton(tr("Add phase"), true));
    return header;
}

QWidget *PhasesCard::makeMenuButton(const QString &title, bool full)
{
    auto *button = new AddButton(title, false, m_content);
    button->setObjectName(QStringLiteral("addMenu"));
    // Filled at each click, so the menu reflects the store at that moment. It belongs to the card
    // and not to the button, and so outlives a rebuild that discards the button.
    connect(button, &QAbstractButton::clicked, this, [this, button, full] {
        if (!m_addMenu) {
            m_addMenu = new QMenu(this);
        }
        fillAddMenu(m_addMenu, full);
        m_addMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

QMenu *PhasesCard::addMenu()
{
    if (!m_addMenu) {
        m_addMenu = new QMenu(this);
    }
    const std::optional<Project> project = m_store->project(m_projectID);
    fillAddMenu(m_addMenu, project && !project->phases.isEmpty());
    return m_addMenu;
}

void PhasesCard::fillAddMenu(QMenu *menu, bool full)
{
    // Later, not now: the action that led here may still be running.
    for (QAction *action : menu->actions()) {
        // actions() returned a copy of the list, so removing from the menu does not disturb the
        // loop. removeAction only detaches; the action itself lives until deleteLater takes
        // effect.
        menu->removeAction(action);
        action->deleteLater();
    }
    const std::optional<Project> project = m_store->project(m_projectID);
    if (!project) {
        return;
    }
    const QList<Phase> offered = PhaseFigures::offered(*m_store, *project);
    if (full) {
        connect(menu->addAction(tr("From a template…")), &QAction::triggered, this, &PhasesCard::chooseTemplate);
        connect(menu->addAction(tr("New phase…")), &QAction::triggered, this, &PhasesCard::requestNewPhase);
        if (!offered.isEmpty()) {
            menu->addSeparator();
        }
    }
    for (const Phase &phase : offered) {
        // Names and app names from the data: no "&" shortcut marks.
        QString title = PhaseFigures::menuTitle(*m_store, phase);
        QAction *item = menu->addAction(title.replace(QLatin1Char('&'), QStringLiteral("&&")));
        const QUuid id = phase.id;
        connect(item, &QAction::triggered, this, [this, id] { useExistingPhase(id); });
    }
    if (full) {
        menu->addSeparator();
        connect(menu->addAction(tr("Turn off phases for this project")), &QAction::triggered, this,
                &PhasesCard::turnOffPhases);
    }
}

QWidget *PhasesCard::makeLine(const PhaseFigures &figures, const PhaseLine &line)
{
    const bool current = figures.project.currentPhaseID == line.phase.id;
    const bool open = m_open == line.phase.id;
    auto *row = new PhaseRow(m_list);
    row->setObjectName(QStringLiteral("line:") + line.phase.id.toString(QUuid::WithoutBraces));
    row->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(line.isSub ? 18 : 0, 9, 0, 9);
    layout->setSpacing(12);

    auto *mark = new Shape(withAlpha(projectColour(line.phase.color), line.isSub ? 0.55 : 1.0), 3, false, row);
    mark->setObjectName(QStringLiteral("mark"));
    mark->setFixedSize(10, 10);
    layout->addWidget(mark, 0, Qt::AlignVCenter);

    QLabel *name = passiveLabel(line.phase.name, row);
    name->setObjectName(QStringLiteral("name"));
    if (!line.isSub) {
        QFont font = name->font();
        font.setWeight(QFont::DemiBold);
        name->setFont(font);
    }
    layout->addWidget(name, 0, Qt::AlignVCenter);

    if (current) {
        auto *badge = new Shape(inkColour(appearanceOf(palette())), -1, false, row);
        badge->setObjectName(QStringLiteral("now"));
        auto *badgeLayout = new QHBoxLayout(badge);
        badgeLayout->setContentsMargins(7, 1, 7, 1);
        QLabel *text = passiveLabel(tr("Now"), badge);
        applyTextStyle(text, TextStyle::Caption, true);
        setPageTextColour(text, onInkColour(appearanceOf(palette())));
        badgeLayout->addWidget(text);
        layout->addWidget(badge, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    layout->addSpacing(8);

    auto *figuresBox = new QVBoxLayout;
    figuresBox->setSpacing(1);
    QLabel *time = passiveLabel(formatClock(line.seconds), row);
    time->setObjectName(QStringLiteral("time"));
    if (line.seconds <= 0) {
        makeSecondary(time);
    }
    figuresBox->addWidget(time, 0, Qt::AlignRight);
    const PhaseFigures::DayLine days = figures.dayLine(line);
    if (!days.text.isEmpty()) {
        QLabel *daysLabel = passiveLabel(days.text, row);
        daysLabel->setObjectName(QStringLiteral("days"));
        applyTextStyle(daysLabel, TextStyle::Caption);
        daysLabel->setProperty("overPlan", days.overPlan);
        if (days.overPlan) {
            setPageTextColour(daysLabel, overPlanAmber);
        } else {
            makeSecondary(daysLabel);
        }
        figuresBox->addWidget(daysLabel, 0, Qt::AlignRight);
    }
    layout->addLayout(figuresBox);

    auto *chevron = passiveLabel(QString(), row);
    chevron->setObjectName(QStringLiteral("chevron"));
    QColor faint = withAlpha(secondaryTextColour(palette()), 0.6);
    QPixmap arrow = symbolIcon(QStringLiteral("chevron.right"), faint).pixmap(10, 10, QIcon::Normal);
    if (open) {
        // Turning by 90 degrees is clockwise on screen, so the right-pointing arrow points down
        // while the detail is open.
        arrow = arrow.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    }
    chevron->setPixmap(arrow);
    chevron->setProperty("turned", open);
    layout->addWidget(chevron, 0, Qt::AlignVCenter);

    // line belongs to the figures of one rebuild and may be gone when the row is clicked, so the
    // handlers keep a copy of the id.
    const QUuid id = line.phase.id;
    connect(row, &QAbstractButton::clicked, this, [this, id] { toggle(id); });
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QWidget::customContextMenuRequested, this,
            [this, row, id](const QPoint &at) { lineMenu(id)->popup(row->mapToGlobal(at)); });
    return row;
}

// Makes a new menu on each call, with entries that reflect the store at that time. The former menu
// goes through deleteLater because one of its actions may still be running.
QMenu *PhasesCard::lineMenu(const QUuid &phaseID)
{
    if (m_lineMenu) {
        m_lineMenu->deleteLater();
    }
    m_lineMenu = new QMenu(this);
    const std::optional<Project> project = m_store->project(m_projectID);
    const std::optional<Phase> phase = wl::phase(*m_store, phaseID);
    // A sub whose parent is not among this project's phases stands at top level here and can be
    // moved like one; a sub listed along with its parent gets no move entries, nor does a phase
    // the store no longer has.
    const bool listedTopLevel = phase && (!phase->parentID || !project
                                          || std::none_of(project->phases.cbegin(), project->phases.cend(),
                                                          [&](const ProjectPhase &entry) {
                                                              return entry.phaseID == *phase->parentID;
                                                          }));
    QAction *now = m_lineMenu->addAction(tr("Work on this now"));
    now->setEnabled(!project || project->currentPhaseID != phaseID);
    connect(now, &QAction::triggered, this, [this, phaseID] { workOnThisNow(phaseID); });
    if (listedTopLevel) {
        connect(m_lineMenu->addAction(tr("Move up")), &QAction::triggered, this,
                [this, phaseID] { movePhase(*m_store, phaseID, -1, m_projectID); });
        connect(m_lineMenu->addAction(tr("Move down")), &QAction::triggered, this,
                [this, phaseID] { movePhase(*m_store, phaseID, 1, m_projectID); });
    }
    m_lineMenu->addSeparator();
    connect(m_lineMenu->addAction(tr("Remove from this project")), &QAction::triggered, this, [this, phaseID] {
        // Cleared before the removal, since a store change during it runs refresh(), which reads
        // m_open. The explicit refresh afterwards returns early when the signature is unchanged.
        if (m_open == phaseID) {
            m_open.reset();
        }
        removePhaseFromProject(*m_store, phaseID, m_projectID);
        refresh();
    });
    return m_lineMenu;
}

QWidget *PhasesCard::makeOutsideLine(double seconds)
{
    auto *row = new QWidget(m_list);
    row->setObjectName(QStringLiteral("outside"));
    row->setToolTip(tr("Time in apps none of the phases has. Click a session in Recent work to give it a phase."));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 9, 0, 9);
    layout->setSpacing(12);
    auto *circle = new Shape(withAlpha(secondaryTextColour(palette()), 0.6), 0, true, row);
    circle->setFixedSize(10, 10);
    layout->addWidget(circle, 0, Qt::AlignVCenter);
    QLabel *label = passiveLabel(tr("Not in a phase"), row);
    makeSecondary(label);
    layout->addWidget(label);
    layout->addStretch(1);
    QLabel *time = passiveLabel(formatClock(seconds), row);
    time->setObjectName(QStringLiteral("time"));
    makeSecondary(time);
    layout->addWidget(time);
    return row;
}

// Defined here because turning the QPointer into a plain pointer needs the complete class, which
// the header merely declares; the same goes for templateSheet(). The result is null once the
// picker has been deleted.
AppPicker *PhasesCard::appPicker() const
{
    return m_appPicker;
}

TemplateSheet *PhasesCard::templateSheet() const
{
    return m_templateSheet;
}

// m_open holds a single id, so opening one phase folds the one open before.
void PhasesCard::toggle(const QUuid &phaseID)
{
    if (m_open == phaseID) {
        m_open.reset();
    } else {
        m_open = phaseID;
    }
    refresh();
}

void PhasesCard::close()
{
    m_open.reset();
    refresh();
}

void PhasesCard::requestNewPhase()
{
    if (!m_naming) {
        return;
    }
    // The answer can come after the card has been deleted; the guarded pointer is null by then and
    // the name is dropped.
    QPointer<PhasesCard> card = this;
    m_naming(NameRequest::make(tr("New phase"), QString(), [card](const QString &name) {
        if (card) {
            card->createPhase(name);
        }
    }));
}

// The phase must exist before the project can use it, and m_open is set before refresh() so the
// new row comes up unfolded. The picker comes last, over a card that already shows the phase.
void PhasesCard::createPhase(const QString &name)
{
    const Phase phase = addPhase(*m_store, name, std::nullopt, {});
    usePhase(*m_store, phase.id, m_projectID, true);
    haptic();
    m_open = phase.id;
    refresh();
    pickApps(phase.id);
}

// No refresh() here: m_open stays as it is, and the store's dbChanged signal is what brings the
// new line in.
void PhasesCard::useExistingPhase(const QUuid &phaseID)
{
    usePhase(*m_store, phaseID, m_projectID, true);
    haptic();
}

void PhasesCard::turnOffPhases()
{
    // The figures are a snapshot, so removing phases does not change the list being walked.
    // removePhaseTree is called for the top-level lines and not for their subs.
    if (const std::optional<PhaseFigures> figures = PhaseFigures::of(*m_store, m_projectID)) {
        for (const PhaseLine &line : figures->lines) {
            if (!line.isSub) {
                removePhaseTree(*m_store, line.phase.id, m_projectID);
            }
        }
    }
    m_open.reset();
    refresh();
}

void PhasesCard::chooseTemplate()
{
    // WA_DeleteOnClose deletes the sheet after closing and the QPointer then turns null, so this
    // test blocks a second sheet while one is up and lets a later request through. pickApps()
    // guards its picker the same way.
    if (m_templateSheet) {
        return;
    }
    m_templateSheet = new TemplateSheet(m_store, m_projectID, m_services, this);
    m_templateSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_templateSheet->setWindowModality(Qt::WindowModal);
    m_templateSheet->open();
}

void PhasesCard::pickApps(const QUuid &phaseID)
{
    // Returns without a word when there is no catalog, so createPhase() can call this without
    // checking first.
    if (m_appPicker || !m_services.catalog) {
        return;
    }
    m_appPicker = new AppPicker(m_store, m_services.catalog, m_services.workspace, m_services.haptics,
                                AppPicker::Target::phase(phaseID), this);
    m_appPicker->setAttribute(Qt::WA_DeleteOnClose);
    m_appPicker->setWindowModality(Qt::WindowModal);
    m_appPicker->open();
}

void PhasesCard::workOnThisNow(const QUuid &phaseID)
{
    // The lambda borrows phaseID by reference, so updateProject has to call it before returning.
    m_store->updateProject(m_projectID, [&](Project &project) { project.currentPhaseID = phaseID; });
    haptic();
}

void PhasesCard::haptic()
{
    alignmentHaptic(m_services.haptics);
}

void PhasesCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_services.catalog) {
        m_services.catalog->refresh();
    }
}

void PhasesCard::paintEvent(QPaintEvent *)
{
    // With empty content and a hidden list there is nothing to frame, so no bare card is drawn; an
    // embedded card leaves the background to its surroundings. isHidden reports the list's own
    // state even while the whole page is hidden, which isVisible would not.
    if (m_embedded || !m_content || (m_content->layout()->isEmpty() && m_list->isHidden())) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), Card::cornerRadius, Card::cornerRadius);
    painter.fillPath(path, Card::fillColour(palette()));
}

} // namespace wl

#include "moc_PhasesCard.cpp"
