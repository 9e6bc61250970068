/*
 * Offers the phase templates as clickable cards in a scrolling two-column grid, each previewing
 * the apps on this computer that match its parts. The cards are built once in the constructor and
 * again whenever the catalog reports changed apps; showing the sheet asks the catalog to refresh.
 * A click closes the sheet first and applies the template to the project from the event loop
 * afterwards, so that step depends on the store and on copied values, not on the sheet.
 */
#include "TemplateSheet.h"

#include "AppIcons.h"

#include "datastore/Store.h"
#include "look/TextStyle.h"
#include "look/CapsuleButton.h"
#include "look/DiscardLater.h"
#include "look/Symbols.h"
#include "phases/AppKind.h"
#include "phases/PhaseOperations.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "watchers/AppCatalog.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace wl {

namespace {

// A template's card: the whole rounded tile takes the click.
class TemplateCard : public QAbstractButton
{
public:
    explicit TemplateCard(QWidget *parent)
        : QAbstractButton(parent)
    {
        usePageColours(this);
    }

    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(isDown() ? 0.09 : 0.05);
        painter.fillPath(path, fill);
    }
};

// Plain text keeps a name that contains markup from being rendered as such, and mouse events pass
// through the label to the card under it.
QLabel *textLabel(const QString &text, TextStyle style, bool semibold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyTextStyle(label, style, semibold);
    return label;
}

} // namespace

TemplateSheet::TemplateSheet(Store *store, const QUuid &projectID, PhaseViewServices services, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_projectID(projectID)
    , m_services(services)
    , m_grid(new QGridLayout)
    , m_progress(new QProgressBar(this))
{
    setWindowTitle(tr("Choose a template"));
    setFixedSize(600, 560);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(textLabel(tr("Choose a template"), TextStyle::Title3, true, this));
    QLabel *hint = textLabel(tr("Each phase gets the apps for it that are on this computer. You can change them after."),
                             TextStyle::Callout, false, this);
    makeSecondary(hint);
    titles->addWidget(hint);
    header->addLayout(titles);
    header->addStretch(1);
    auto *cancel = new CapsuleButton(tr("Cancel"), false, this);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Escape rejects the dialog too.
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    header->addWidget(cancel, 0, Qt::AlignTop);
    column->addLayout(header);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *gridHost = new QWidget(scroll);
    m_grid->setParent(nullptr);
    gridHost->setLayout(m_grid);
    m_grid->setContentsMargins(20, 0, 20, 20);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(12);
    // Equal stretch shares the width evenly: of the sheet's 600, the margins take 40 and the gap
    // 12, which leaves 274 for each column, or less where a vertical scroll bar takes room.
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    m_grid->setAlignment(Qt::AlignTop);
    scroll->setWidget(gridHost);
    column->addWidget(scroll, 1);

    m_progress->setObjectName(QStringLiteral("progress"));
    // Limits of 0 and 0 turn the bar into a busy indicator without a percentage. It is in no
    // layout, so placeProgress() has to position it.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(120);

    if (m_services.catalog) {
        connect(m_services.catalog, &AppCatalog::appsChanged, this, &TemplateSheet::rebuild);
    }
    rebuild();
}

QList<InstalledApp> TemplateSheet::apps() const
{
    QList<InstalledApp> all;
    // Without a catalog the list is empty; without a workspace it holds the catalog's own apps
    // alone.
    if (m_services.catalog) {
        all = m_services.catalog->apps();
        if (m_services.workspace) {
            // Duplicates stay: the matching takes each application once anyway.
            all += m_services.catalog->runningApps(*m_services.workspace);
        }
    }
    return all;
}

// A part's subs follow it directly: part A with sub A1, then part B, gives the ids for A, A1, B.
// Matching runs against the full app list for each of them.
QStringList TemplateSheet::previewApps(const PhaseTemplate &phaseTemplate, const QList<InstalledApp> &apps)
{
    QStringList ids;
    const auto addPart = [&](const PhaseTemplate::Part &part) {
        for (const PhaseApp &app : phaseAppsForKinds(part.kinds, apps)) {
            ids.append(app.bundleID);
        }
    };
    for (const PhaseTemplate::Part &part : phaseTemplate.parts) {
        addPart(part);
        for (const PhaseTemplate::Part &sub : part.subs) {
            addPart(sub);
        }
    }
    return ids;
}

void TemplateSheet::rebuild()
{
    discardLayoutItems(m_grid);
    const QList<InstalledApp> all = apps();
    int index = 0;
    for (const PhaseTemplate &phaseTemplate : PhaseTemplate::all()) {
        // Two cards to a row: index 0 goes to row 0, column 0, and index 3 to row 1, column 1.
        m_grid->addWidget(makeCard(phaseTemplate, all), index / 2, index % 2);
        ++index;
    }
    // Running apps do not count here: the indicator stays until the catalog itself has apps. It
    // was created before the scroll area and would lie under it without raise().
    m_progress->setVisible(!m_services.catalog || m_services.catalog->apps().isEmpty());
    m_progress->raise();
    placeProgress();
}

QWidget *TemplateSheet::makeCard(const PhaseTemplate &phaseTemplate, const QList<InstalledApp> &apps)
{
    auto *card = new TemplateCard(this);
    card->setObjectName(phaseTemplate.id);
    card->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(8);

    auto *title = new QHBoxLayout;
    title->setSpacing(6);
    auto *symbol = new QLabel(card);
    symbol->setObjectName(QStringLiteral("symbol"));
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A symbol that is not available leaves the label without a picture, and the card is built all
    // the same.
    if (hasSymbol(phaseTemplate.symbol)) {
        symbol->setPixmap(symbolIcon(phaseTemplate.symbol, palette().color(QPalette::WindowText)).pixmap(16, 16));
    }
    title->addWidget(symbol);
    title->addWidget(textLabel(phaseTemplate.name, TextStyle::Title3, true, card));
    title->addStretch(1);
    layout->addLayout(title);

    QStringList partNames;
    for (const PhaseTemplate::Part &part : phaseTemplate.parts) {
        partNames.append(part.name);
    }
    QLabel *parts = textLabel(partNames.join(QStringLiteral(" · ")), TextStyle::Callout, false, card);
    parts->setObjectName(QStringLiteral("parts"));
    parts->setWordWrap(true);
    makeSecondary(parts);
    layout->addWidget(parts);

    const QStringList preview = previewApps(phaseTemplate, apps);
    if (preview.isEmpty()) {
        QLabel *none = textLabel(tr("None of its usual apps on this computer yet"), TextStyle::Caption, false, card);
        none->setObjectName(QStringLiteral("noApps"));
        QColor faint = secondaryTextColour(palette());
        faint.setAlphaF(faint.alphaF() * 0.6);
        setPageTextColour(none, faint);
        layout->addWidget(none);
    } else {
        auto *icons = new AppIcons(m_services.catalog, preview, 20, iconLimit, card);
        icons->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(icons);
    }
    // Spare height, as in a card beside a taller one, collects at the bottom instead of spreading
    // the contents.
    layout->addStretch(1);
    // phaseTemplate refers to an element of the list rebuild() is looping over, so the click
    // handler keeps its own copy.
    const PhaseTemplate chosen = phaseTemplate;
    connect(card, &QAbstractButton::clicked, this, [this, chosen] { choose(chosen); });
    return card;
}

void TemplateSheet::choose(const PhaseTemplate &phaseTemplate)
{
    // The apps are read before accept(), which closes the sheet and, where WA_DeleteOnClose is set
    // as PhasesCard does, leads to its deletion. The queued step therefore captures copies and
    // does not touch the sheet.
    const QList<InstalledApp> all = apps();
    accept();
    alignmentHaptic(m_services.haptics);
    // After the sheet has gone, so the card under it shows the phases arriving.
    QPointer<Store> store = m_store;
    const QUuid projectID = m_projectID;
    // The store is the timer's context and is also held by a guarded pointer: if it is destroyed
    // first, the template is not applied.
    QTimer::singleShot(0, store, [store, phaseTemplate, projectID, all] {
        if (store) {
            applyTemplate(*store, phaseTemplate, projectID, all);
        }
    });
}

void TemplateSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The cards from the constructor show what the catalog knew then; if the refresh leads to
    // appsChanged, rebuild() replaces them.
    if (m_services.catalog) {
        m_services.catalog->refresh();
    }
}

void TemplateSheet::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeProgress();
}

// Centres the indicator over the whole sheet, header included: with a width of 600 and the bar's
// fixed 120, x is 240. adjustSize comes first because the position depends on the final size.
void TemplateSheet::placeProgress()
{
    m_progress->adjustSize();
    m_progress->move((width() - m_progress->width()) / 2, (height() - m_progress->height()) / 2);
}

} // namespace wl

#include "moc_TemplateSheet.cpp"
