/*
 * Builds an editor for the websites of one helper rule and keeps it in step with the store. Typed
 * sites, suggestion buttons and chip clicks each read the current list, change it and write it
 * back; the store's change signal then leads to refresh, which redraws the explanation, chips and
 * suggestions. No action touches the widgets that show the list itself, so changes made elsewhere,
 * such as an undo, show up by the same path.
 */
#include "SitesEditor.h"

#include "ChipLook.h"
#include "look/FlowLayout.h"

#include "datastore/Store.h"
#include "look/DiscardLater.h"
#include "look/GlassButtonStyle.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "watchers/BrowserTabs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// The add row's capsule, the same fill as the chips.
class CapsuleRow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { paintChip(this); }
};

} // namespace

// The rule is kept as a copy for its application name, bundle identifier and project; its own
// sites are not read here, as they may be out of date. The chips, the add field and the
// suggestions are made only when readsSites holds. Otherwise their pointers stay null, which
// addDraft, showEvent and refresh check for.
SitesEditor::SitesEditor(Store *store, Haptics *haptics, const AppRule &rule, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_haptics(haptics)
    , m_rule(rule)
{
    setObjectName(QStringLiteral("sitesEditor"));
    setFixedWidth(editorWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(4);
    m_title = new QLabel(tr("Websites that count in %1").arg(rule.appName));
    // Plain text keeps markup characters in an application's name from being read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    heading->addWidget(m_title);
    m_explanation = new QLabel;
    m_explanation->setTextFormat(Qt::PlainText);
    m_explanation->setWordWrap(true);
    makeSecondary(m_explanation);
    heading->addWidget(m_explanation);
    column->addLayout(heading);

    if (readsSites(rule.bundleID)) {
        m_siteHost = new QWidget;
        m_siteFlow = new FlowLayout(6, m_siteHost);
        column->addWidget(m_siteHost);

        auto *addRow = new CapsuleRow;
        auto *row = new QHBoxLayout(addRow);
        row->setContentsMargins(12, 8, 12, 8);
        row->setSpacing(8);
        auto *globe = new QLabel;
        globe->setPixmap(symbolIcon(QStringLiteral("globe"), secondaryTextColour(palette())).pixmap(14, 14));
        row->addWidget(globe);
        m_draft = new QLineEdit;
        m_draft->setObjectName(QStringLiteral("siteDraft"));
        makeSeeThrough(m_draft);
        m_draft->setPlaceholderText(tr("Add a website, like %1").arg(suggestedSites().first()));
        connect(m_draft, &QLineEdit::returnPressed, this, &SitesEditor::addDraft);
        row->addWidget(m_draft, 1);
        column->addWidget(addRow);

        m_suggestionBlock = new QWidget;
        auto *suggestions = new QVBoxLayout(m_suggestionBlock);
        suggestions->setContentsMargins(0, 0, 0, 0);
        suggestions->setSpacing(6);
        auto *caption = new QLabel(tr("Suggestions"));
        QFont captionFont = caption->font();
        captionFont.setPointSizeF(captionFont.pointSizeF() * 0.85);
        caption->setFont(captionFont);
        makeSecondary(caption);
        suggestions->addWidget(caption);
        auto *suggestionHost = new QWidget;
        m_suggestionFlow = new FlowLayout(6, suggestionHost);
        suggestions->addWidget(suggestionHost);
        column->addWidget(m_suggestionBlock);
    }

    connect(m_store, &Store::dbChanged, this, &SitesEditor::refresh);
    // The signal tells only of later changes, so the first fill is made by hand.
    refresh();
}

bool SitesEditor::readsSites(const QString &bundleID)
{
    return BrowserTabs::canBeAsked(bundleID);
}

bool SitesEditor::offersSites(const AppRule &rule)
{
    return rule.role == AppRole::Helper && BrowserTabs::isBrowser(rule.bundleID);
}

// No sites read as every website, one site shows its own name, and three give a counted text such
// as "3 websites".
QString SitesEditor::sitesLine(const QStringList &sites)
{
    if (sites.isEmpty()) {
        return tr("Every website");
    }
    if (sites.size() == 1) {
        return sites.first();
    }
    return tr("%n websites", nullptr, int(sites.size()));
}

const QStringList &SitesEditor::suggestedSites()
{
    static const QStringList sites {
        QStringLiteral("docs.google.com"), QStringLiteral("drive.google.com"), QStringLiteral("figma.com"),
        QStringLiteral("notion.so"),       QStringLiteral("canva.com"),        QStringLiteral("dropbox.com"),
        QStringLiteral("wetransfer.com"),  QStringLiteral("frame.io"),         QStringLiteral("vimeo.com"),
        QStringLiteral("youtube.com"),     QStringLiteral("miro.com"),         QStringLiteral("trello.com"),
    };
    return sites;
}

QStringList SitesEditor::liveSites(const Database &db, const QUuid &projectID, const QString &bundleID)
{
    // The same rule the store writes: the first helper rule of the application.
    for (const AppRule &rule : db.rules) {
        if (rule.projectID == projectID && rule.bundleID == bundleID && rule.role == AppRole::Helper) {
            return rule.sites;
        }
    }
    // The same result as for a rule without sites; the explanation reads both as every website
    // counting.
    return {};
}

QString SitesEditor::explanation(const QString &appName, const QString &bundleID, const QStringList &live)
{
    if (!readsSites(bundleID)) {
        return tr("%1 can't tell Worklark which site is open, so all of it counts.").arg(appName);
    }
    return live.isEmpty() ? tr("Every website counts. Add sites to count only those.")
                          : tr("Other websites pause the clock.");
}

QStringList SitesEditor::sites() const
{
    return liveSites(m_store->db(), m_rule.projectID, m_rule.bundleID);
}

// The typed text is first reduced to a host, and the check for duplicates compares that host, not
// the raw text. An entry that gives no host or is already listed stays in the field to be
// corrected; the field is cleared only after a save.
void SitesEditor::addDraft()
{
    if (!m_draft) {
        return;
    }
    const std::optional<QString> host = BrowserTabs::siteHost(m_draft->text());
    const QStringList live = sites();
    if (!host || live.contains(*host)) {
        return;
    }
    saveAndNotify(live + QStringList {*host});
    m_draft->clear();
}

// Nothing here checks for duplicates: refresh makes buttons only for suggestions that are not in
// the list.
void SitesEditor::addSuggestion(const QString &site)
{
    saveAndNotify(sites() + QStringList {site});
}

// Taking away the last site leaves an empty list, which means that every website counts again, not
// that none does.
void SitesEditor::removeSite(const QString &site)
{
    QStringList live = sites();
    live.removeAll(site);
    saveAndNotify(live);
}

void SitesEditor::saveSites(const QStringList &sites)
{
    // Names the rule by application, project and the helper role, the same three that liveSites
    // matches, so that reading and writing meet the same rule.
    m_store->setRuleSites(sites, m_rule.bundleID, m_rule.projectID, AppRole::Helper);
}

void SitesEditor::saveAndNotify(const QStringList &sites)
{
    saveSites(sites);
    alignmentHaptic(m_haptics);
}

QString SitesEditor::titleText() const
{
    return m_title->text();
}

QString SitesEditor::explanationText() const
{
    return m_explanation->text();
}

QSize SitesEditor::sizeHint() const
{
    // The explanation and the chips wrap, so the height follows from the width and has to be asked
    // of the layout for exactly this one.
    return {editorWidth, layout()->totalHeightForWidth(editorWidth)};
}

void SitesEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_draft) {
        m_draft->setFocus();
    }
}

// Runs on each change in the store, also those that have nothing to do with this rule. The
// explanation is set each time, but the buttons are rebuilt only when the list differs from the
// one shown.
void SitesEditor::refresh()
{
    const QStringList live = sites();
    m_explanation->setText(explanation(m_rule.appName, m_rule.bundleID, live));
    // Without m_built the first run would stop here for an empty list, since m_shownSites starts
    // empty too, and the suggestions would never be made.
    if (!m_siteFlow || (m_built && live == m_shownSites)) {
        return;
    }
    m_built = true;
    m_shownSites = live;
    // A chip's own click can lead here through the store's signal, so the chips being replaced may
    // still be handling that click.
    discardLayoutItems(m_siteFlow);
    m_siteChips.clear();
    for (const QString &site : live) {
        auto *chip = new QPushButton(site);
        chip->setIcon(symbolIcon(QStringLiteral("xmark"), secondaryTextColour(palette())));
        chip->setIconSize(QSize(8, 8));
        // Right to left puts the cross after the site's name.
        chip->setLayoutDirection(Qt::RightToLeft);
        chip->setToolTip(tr("Remove %1").arg(site));
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, site] { removeSite(site); });
        m_siteFlow->addWidget(chip);
        m_siteChips.append(chip);
    }
    m_siteHost->setVisible(!live.isEmpty());

    discardLayoutItems(m_suggestionFlow);
    m_suggestions.clear();
    for (const QString &site : suggestedSites()) {
        // A listed site is not offered again; removing it brings its button back, in the fixed
        // order of the suggestions.
        if (live.contains(site)) {
            continue;
        }
        auto *button = new QToolButton;
        button->setText(site);
        button->setIcon(symbolIcon(QStringLiteral("plus"), palette().color(QPalette::WindowText)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [this, site] { addSuggestion(site); });
        m_suggestionFlow->addWidget(button);
        m_suggestions.append(button);
    }
    m_suggestionBlock->setVisible(!m_suggestions.isEmpty());
    applyGlassButtonStyle(m_siteHost);
    updateGeometry();
    // The new lists change the height, so the editor takes its new size before the window around
    // it adjusts.
    resize(sizeHint());
    // The popover around the editor grows and shrinks with the lists.
    if (window() != this && window()->isVisible()) {
        window()->adjustSize();
    }
}

} // namespace wl

#include "moc_SitesEditor.cpp"
