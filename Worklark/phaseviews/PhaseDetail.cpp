/*
 * Shows one phase of one project for editing. An edit goes from a field or button into the store,
 * and Store::dbChanged brings it back through refresh. There the name and planned days are updated
 * in place, so their fields live on, while the other parts are rebuilt when signature says that
 * something they show has changed. Text half typed into a site field is kept in m_siteDraft and
 * its focus in m_focusedSite, because those fields don't outlive a rebuild.
 */
#include "PhaseDetail.h"

#include "PhaseFigures.h"

#include "datastore/Store.h"
#include "look/TextStyle.h"
#include "look/Card.h"
#include "look/CapsuleButton.h"
#include "look/DiscardLater.h"
#include "look/GlassButtonStyle.h"
#include "look/Palette.h"
#include "look/Symbols.h"
#include "phases/PhaseOperations.h"
#include "phases/PhaseRules.h"
#include "platform/BrowserFamilies.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "look/FlowLayout.h"
#include "look/NumberField.h"
#include "watchers/AppCatalog.h"
#include "watchers/BrowserTabs.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

constexpr int swatchSide = 14;
// Room around the disc for the ring, so a swatch is 14 + 2 * 3 = 20 wide and keeps its size when
// ringed.
constexpr int ringInset = 3;

// A palette colour to pick, ringed while it is the phase's colour.
class Swatch : public QAbstractButton
{
public:
    Swatch(qint64 index, bool ringed, QWidget *parent)
        : QAbstractButton(parent)
        , m_index(index)
    {
        setCheckable(true);
        setChecked(ringed);
        setFixedSize(swatchSide + 2 * ringInset, swatchSide + 2 * ringInset);
        setCursor(Qt::PointingHandCursor);
        setToolTip(colourName(index));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc(ringInset, ringInset, swatchSide, swatchSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(projectColour(m_index));
        painter.drawEllipse(disc);
        if (isChecked()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
            // The pen is 2 wide and centred 1 inside the edge, so the ring covers the outer 2 and
            // leaves a gap of 1 before the disc, which starts at 3.
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
    // A click would normally toggle a checkable button. Leaving this empty keeps the ring on the
    // stored colour until the store has changed.
    void nextCheckState() override {}

private:
    qint64 m_index;
};

// A capsule behind its content, like a chip of the project page.
class Chip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Half a pixel in on each side, so the smoothed edge isn't cut off at the widget's border;
        // a radius of half the height makes the ends half circles.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        path.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(path, Card::fillColour(palette()));
    }
};

QLabel *calloutLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Texts here include phase and app names; as plain text, a name with angle brackets shows as
    // typed instead of being read as markup.
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, TextStyle::Callout);
    makeSecondary(label);
    return label;
}

QPushButton *borderlessButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QString phaseName(const Store &store, const Phase &phase)
{
    // Empty once the store no longer has the phase, even though shownPhase then still hands over
    // the copy in m_line.
    return wl::phase(store, phase.id) ? phase.name : QString();
}

} // namespace

void usePageColours(QWidget *widget)
{
    widget->setForegroundRole(QPalette::WindowText);
    widget->setBackgroundRole(QPalette::Window);
}

QIcon removeIcon(const QPalette &palette)
{
    return symbolIcon(QStringLiteral("xmark.circle.fill"), secondaryTextColour(palette));
}

PhaseDetail::PhaseDetail(Store *store, const QUuid &projectID, const PhaseLine &line, Hooks hooks,
                         PhaseViewServices services, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_projectID(projectID)
    , m_line(line)
    , m_hooks(std::move(hooks))
    , m_services(services)
    , m_name(new QLineEdit(this))
    , m_planned(new NumberField(this))
{
    // The layout made here stays for the life of the widget: a name row, a planned row and a slot
    // below them. rebuild only fills the gaps, so the name and planned fields are never replaced.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(14);

    m_nameRow = new QHBoxLayout;
    m_nameRow->setSpacing(10);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setPlaceholderText(tr("Name"));
    m_name->setMaximumWidth(220);
    // Exactly as typed, keystroke by keystroke: an empty field is an empty name.
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString &text) { renamePhase(*m_store, m_line.phase.id, text); });
    m_nameRow->addWidget(m_name);
    m_nameRow->addStretch(1);
    column->addLayout(m_nameRow);

    auto *plannedRow = new QHBoxLayout;
    plannedRow->setSpacing(10);
    auto *plannedLabel = new QLabel(tr("Planned"), this);
    makeSecondary(plannedLabel);
    plannedRow->addWidget(plannedLabel);
    m_planned->setObjectName(QStringLiteral("planned"));
    m_planned->setSuffix(tr("days"));
    m_planned->setEmphasis(NumberField::Emphasis::Plain);
    // Planned days belong to the project's own entry for the phase, hence the project id; the name
    // above is the phase's own and changes wherever the phase is used.
    connect(m_planned, &NumberField::valueEdited, this,
            [this](double days) { setPlannedDays(*m_store, m_projectID, m_line.phase.id, days); });
    plannedRow->addWidget(m_planned);
    plannedRow->addStretch(1);
    column->addLayout(plannedRow);

    m_lower = new QVBoxLayout;
    m_lower->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_lower);

    connect(m_store, &Store::dbChanged, this, &PhaseDetail::refresh);
    // Fills the fields before the first change arrives. A signature always holds separators, so it
    // differs from an empty m_signature and the first call builds the rest.
    refresh();
}

Phase PhaseDetail::shownPhase() const
{
    // Read from the store each time, since m_line is the copy given to the constructor; that copy
    // serves once the phase is gone from the store.
    const std::optional<Phase> stored = wl::phase(*m_store, m_line.phase.id);
    return stored ? *stored : m_line.phase;
}

QLineEdit *PhaseDetail::siteField(const QString &bundleID) const
{
    return findChild<QLineEdit *>(QStringLiteral("site:") + bundleID);
}

void PhaseDetail::refresh()
{
    const Phase phase = shownPhase();
    const QString name = phaseName(*m_store, phase);
    // setText moves the cursor to the end. After a keystroke in the middle of the name the stored
    // text is already equal, so skipping it keeps the cursor in place. setText doesn't send
    // textEdited either, so no rename follows from here.
    if (m_name->text() != name) {
        m_name->setText(name);
    }
    double planned = 0;
    if (const std::optional<Project> project = m_store->project(m_projectID)) {
        for (const ProjectPhase &entry : project->phases) {
            if (entry.phaseID == phase.id) {
                planned = entry.plannedDays;
                break;
            }
        }
    }
    m_planned->setValue(planned);
    // Planned days aren't part of the signature, so editing them leaves the lower part and its
    // fields alone.
    const QString now = signature(phase);
    if (now != m_signature) {
        m_signature = now;
        rebuild(phase);
    }
}

QString PhaseDetail::signature(const Phase &phase) const
{
    const std::optional<Project> project = m_store->project(m_projectID);
    // Whatever the rebuilt parts show has to be in this list, or a change to it stays invisible
    // until something else changes. The phase's name is here because the apps text and the
    // tooltips contain it.
    QStringList parts {phase.name, QString::number(phase.color), QString::number(phase.parentID.has_value()),
                       QString::number(project && project->currentPhaseID == phase.id),
                       project ? project->name : QString(), QString::number(phaseUseCount(*m_store, phase.id)),
                       QString::number(subPhases(*m_store, phase.id).isEmpty())};
    for (const PhaseApp &app : phase.apps) {
        parts << app.bundleID << app.appName << app.sites.join(QLatin1Char(' '));
    }
    // The unit separator keeps neighbours apart: without it the texts ab and c would equal a and
    // bc, and a change could be missed.
    return parts.join(QChar(0x1f));
}

void PhaseDetail::rebuild(const Phase &phase)
{
    // Has to come before the old fields are discarded, as the focus goes with them.
    if (QWidget *focused = focusWidget(); focused && focused->objectName().startsWith(QStringLiteral("site:"))) {
        m_focusedSite = focused->objectName();
    }
    const bool topLevel = !phase.parentID;
    const std::optional<Project> project = m_store->project(m_projectID);
    const bool current = project && project->currentPhaseID == phase.id;

    // A rebuild can start inside a click on one of these widgets: a swatch calls chooseColour,
    // which changes the store and leads back here. Deleting the swatch at once would pull it away
    // from its own signal.
    discardLater(m_swatches);
    discardLater(m_nowPart);
    if (topLevel) {
        m_swatches = makeSwatches(phase);
        // The name row holds the name field and a stretch. Index 1 puts the swatches between them,
        // and the now part, added at the end, sits right of the stretch.
        m_nameRow->insertWidget(1, m_swatches);
    }
    m_nowPart = makeNowPart(current);
    m_nameRow->addWidget(m_nowPart);

    discardLater(m_lowerContent);
    m_lowerContent = new QWidget(this);
    auto *lower = new QVBoxLayout(m_lowerContent);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(14);
    lower->addWidget(makeAppsBlock(phase));
    // Sub-phases get neither swatches nor this row: they take the parent's colour and can't be
    // split further here.
    if (topLevel) {
        lower->addWidget(makeSubPhaseRow(phase));
    }
    lower->addWidget(makeSharingRow(phase));
    m_lower->addWidget(m_lowerContent);

    // Without a remembered name the search could return any line edit, such as the name field, so
    // the name is tested as well.
    if (QLineEdit *field = findChild<QLineEdit *>(m_focusedSite); field && !m_focusedSite.isEmpty()) {
        field->setFocus();
    }
    m_focusedSite.clear();
}

QWidget *PhaseDetail::makeSwatches(const Phase &phase)
{
    // The spacing is 6 - 2 * 3 = 0: the insets of two neighbours alone make the six points. At
    // most one swatch is ringed, and none when the phase's colour is outside 1 to 7.
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The ring's inset makes up most of the six points between discs.
    layout->setSpacing(6 - 2 * ringInset);
    // Index 0, the grey, is kept for projects without a colour.
    for (qint64 index = 1; index <= 7; ++index) {
        auto *swatch = new Swatch(index, phase.color == index, row);
        swatch->setObjectName(QStringLiteral("swatch%1").arg(index));
        connect(swatch, &QAbstractButton::clicked, this, [this, index] { chooseColour(index); });
        layout->addWidget(swatch);
    }
    return row;
}

QWidget *PhaseDetail::makeNowPart(bool current)
{
    if (current) {
        auto *label = new QWidget(this);
        label->setObjectName(QStringLiteral("workingNow"));
        auto *layout = new QHBoxLayout(label);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto *mark = new QLabel(label);
        mark->setPixmap(symbolIcon(QStringLiteral("checkmark"), secondaryTextColour(palette())).pixmap(12, 12));
        layout->addWidget(mark);
        layout->addWidget(calloutLabel(tr("Working on this now"), label));
        return label;
    }
    auto *button = new CapsuleButton(tr("Work on this now"), false, this);
    button->setObjectName(QStringLiteral("workOnThisNow"));
    connect(button, &QAbstractButton::clicked, this, &PhaseDetail::workOnThisNow);
    return button;
}

QWidget *PhaseDetail::makeAppsBlock(const Phase &phase)
{
    auto *block = new QWidget(this);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QString text;
    if (phase.apps.isEmpty()) {
        text = tr("No apps yet. Add the apps this part is done in, or pick it by hand when you start on it. "
                  "The project's own apps stay as they are.");
    } else {
        const std::optional<Project> project = m_store->project(m_projectID);
        text = tr("Using one of these moves %1 into %2.").arg(project ? project->name : tr("the project"), phase.name);
    }
    QLabel *explanation = calloutLabel(text, block);
    explanation->setObjectName(QStringLiteral("appsExplanation"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *chips = new QWidget(block);
    auto *flow = new FlowLayout(6, chips);
    for (const PhaseApp &app : phase.apps) {
        flow->addWidget(makeAppChip(phase, app));
    }
    auto *add = new QPushButton(symbolIcon(QStringLiteral("plus"), palette().color(QPalette::ButtonText)), tr("Add app"), chips);
    add->setObjectName(QStringLiteral("addApp"));
    // Copied because the click comes after the phase reference has ended; refresh passes a local.
    const QUuid id = phase.id;
    connect(add, &QAbstractButton::clicked, this, [this, id] {
        if (m_hooks.pickApps) {
            m_hooks.pickApps(id);
        }
    });
    flow->addWidget(add);
    applyGlassButtonStyle(chips);
    // The chips' remove marks stay bare.
    for (auto *remove : chips->findChildren<QToolButton *>(QStringLiteral("remove"))) {
        remove->setAutoRaise(true);
    }
    layout->addWidget(chips);

    for (const PhaseApp &app : phase.apps) {
        // An entry for a browser counts only for the sites it lists, so browsers alone get a row
        // to enter them.
        if (isKnownBrowser(app.bundleID)) {
            layout->addWidget(makeSiteRow(phase, app));
        }
    }
    return block;
}

QWidget *PhaseDetail::makeAppChip(const Phase &phase, const PhaseApp &app)
{
    auto *chip = new Chip(this);
    chip->setObjectName(QStringLiteral("app:") + app.bundleID);
    auto *layout = new QHBoxLayout(chip);
    layout->setContentsMargins(10, 7, 10, 7);
    layout->setSpacing(8);
    auto *icon = new QLabel(chip);
    const QIcon image = m_services.catalog ? m_services.catalog->icon(app.bundleID)
                                           : QIcon::fromTheme(QStringLiteral("application-x-executable"));
    icon->setPixmap(image.pixmap(QSize(24, 24), devicePixelRatioF()));
    icon->setFixedSize(24, 24);
    icon->setScaledContents(true);
    layout->addWidget(icon);
    auto *name = new QLabel(app.appName, chip);
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);
    auto *remove = new QToolButton(chip);
    remove->setObjectName(QStringLiteral("remove"));
    remove->setAutoRaise(true);
    remove->setIcon(removeIcon(palette()));
    remove->setToolTip(tr("Remove %1 from %2").arg(app.appName, phase.name));
    const QUuid phaseID = phase.id;
    const QString bundleID = app.bundleID;
    connect(remove, &QAbstractButton::clicked, this,
            [this, phaseID, bundleID] { removePhaseApp(*m_store, phaseID, bundleID); });
    layout->addWidget(remove);
    return chip;
}

QWidget *PhaseDetail::makeSiteRow(const Phase &phase, const PhaseApp &app)
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("sites:") + app.bundleID);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(calloutLabel(tr("%1 sites:").arg(app.appName), row));
    const QUuid phaseID = phase.id;
    const QString bundleID = app.bundleID;
    for (const QString &site : app.sites) {
        auto *chip = new QPushButton(site, row);
        chip->setObjectName(QStringLiteral("site"));
        chip->setIcon(symbolIcon(QStringLiteral("xmark"), secondaryTextColour(palette())));
        chip->setIconSize(QSize(8, 8));
        // The mark follows the site.
        chip->setLayoutDirection(Qt::RightToLeft);
        connect(chip, &QAbstractButton::clicked, this, [this, phaseID, bundleID, site] {
            updatePhaseApp(*m_store, phaseID, bundleID, [&](PhaseApp &entry) { entry.sites.removeAll(site); });
        });
        layout->addWidget(chip);
    }
    applyGlassButtonStyle(row);
    // A rebuild creates this field anew, so the text typed so far is taken from the draft of the
    // same app.
    auto *field = new QLineEdit(m_siteDraft.value(bundleID), row);
    field->setObjectName(QStringLiteral("site:") + bundleID);
    field->setFixedWidth(180);
    field->setPlaceholderText(app.sites.isEmpty() ? tr("like example.com") : tr("Add a site"));
    // Sent for typing only, not for clear, which is why the handler below empties the draft
    // itself.
    connect(field, &QLineEdit::textEdited, this, [this, bundleID](const QString &text) { m_siteDraft[bundleID] = text; });
    connect(field, &QLineEdit::returnPressed, this, [this, phaseID, bundleID] {
        // addSite can set off a rebuild before it returns, and the new field is then filled from
        // the draft that isn't cleared yet. So the draft is emptied here and the field looked up
        // by name, not captured. A refused text stays for correction.
        if (addSite(*m_store, phaseID, bundleID, m_siteDraft.value(bundleID))) {
            m_siteDraft[bundleID].clear();
            if (QLineEdit *shown = siteField(bundleID)) {
                shown->clear();
            }
        }
    });
    layout->addWidget(field);
    layout->addStretch(1);
    return row;
}

bool PhaseDetail::addSite(Store &store, const QUuid &phaseID, const QString &bundleID, const QString &text)
{
    // siteHost turns what was typed into a host, and sites are added in that form, so a duplicate
    // is compared on equal terms.
    const std::optional<QString> host = BrowserTabs::siteHost(text);
    const std::optional<Phase> phase = wl::phase(store, phaseID);
    // False means nothing was stored, as also below for a site already listed or an app no longer
    // in the phase; the caller then keeps the typed text.
    if (!host || !phase) {
        return false;
    }
    for (const PhaseApp &app : phase->apps) {
        if (app.bundleID == bundleID) {
            if (app.sites.contains(*host)) {
                return false;
            }
            updatePhaseApp(store, phaseID, bundleID, [&](PhaseApp &entry) { entry.sites.append(*host); });
            return true;
        }
    }
    return false;
}

QWidget *PhaseDetail::makeSubPhaseRow(const Phase &phase)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const bool hasSubs = !subPhases(*m_store, phase.id).isEmpty();
    QLabel *label =
        calloutLabel(hasSubs ? tr("Sub-phases:") : tr("Smaller parts, like Storyboarding or Colour grading:"), row);
    label->setObjectName(QStringLiteral("subPhasesLabel"));
    layout->addWidget(label);
    QPushButton *add = borderlessButton(tr("Add sub-phase"), row);
    add->setObjectName(QStringLiteral("addSubPhase"));
    add->setIcon(symbolIcon(QStringLiteral("plus"), palette().color(QPalette::ButtonText)));
    connect(add, &QAbstractButton::clicked, this, &PhaseDetail::askSubPhaseName);
    layout->addWidget(add);
    layout->addStretch(1);
    return row;
}

QWidget *PhaseDetail::makeSharingRow(const Phase &phase)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    const QString sharing = PhaseFigures::sharingText(phaseUseCount(*m_store, phase.id));
    if (!sharing.isEmpty()) {
        auto *label = new QLabel(sharing, row);
        label->setObjectName(QStringLiteral("sharing"));
        applyTextStyle(label, TextStyle::Caption);
        makeSecondary(label);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    QPushButton *remove = borderlessButton(tr("Remove from this project"), row);
    remove->setObjectName(QStringLiteral("removeFromProject"));
    makeSecondary(remove);
    connect(remove, &QAbstractButton::clicked, this, &PhaseDetail::removeFromProject);
    layout->addWidget(remove);
    return row;
}

void PhaseDetail::chooseColour(qint64 index)
{
    const QUuid id = m_line.phase.id;
    setPhaseColor(*m_store, id, index);
    // Sub-phases always wear their parent's colour.
    for (const Phase &sub : subPhases(*m_store, id)) {
        setPhaseColor(*m_store, sub.id, index);
    }
}

void PhaseDetail::workOnThisNow()
{
    const QUuid id = m_line.phase.id;
    // A project has one current phase, so this replaces the one before. Later work stays in it as
    // long as it still fits the app in front.
    m_store->updateProject(m_projectID, [&](Project &project) { project.currentPhaseID = id; });
    alignmentHaptic(m_services.haptics);
}

void PhaseDetail::askSubPhaseName()
{
    if (!m_hooks.naming) {
        return;
    }
    // The name may be given after this detail has gone, so the callback holds the store and the
    // parent's id, not this.
    Store *store = m_store;
    const QUuid parent = m_line.phase.id;
    m_hooks.naming(NameRequest::make(tr("New part of %1").arg(shownPhase().name), QString(),
                                     [store, parent](const QString &name) { addPhase(*store, name, parent, {}); }));
}

void PhaseDetail::removeFromProject()
{
    // Closing may take this detail away; everything needed is copied first.
    Store *store = m_store;
    const QUuid phaseID = m_line.phase.id;
    const QUuid projectID = m_projectID;
    if (m_hooks.close) {
        m_hooks.close();
    }
    removePhaseFromProject(*store, phaseID, projectID);
}

void PhaseDetail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 12, 12);
    // The text colour at 4 percent darkens a light page and lightens a dark one, so one value
    // serves both. The corner radius of 12 stays inside the margin of 14 around the contents.
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.04);
    painter.fillPath(path, fill);
}

} // namespace wl

#include "moc_PhaseDetail.cpp"
