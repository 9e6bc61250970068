/*
 * Builds the page once in the constructor, then keeps its tiles in step with the store and, where
 * there is one, the catalogue. A change in either runs refreshTiles, which works out the offered
 * applications again and then updates the marks or replaces the tiles. A click on a tile only
 * writes to the store through toggleAlwaysAsk; the mark follows when dbChanged leads back to
 * refreshTiles. The grid comes from makeAppsBlock, so that has to run before the first refresh.
 */
#include "WelcomeView.h"

#include "WelcomeGrid.h"
#include "WelcomeTile.h"

#include "datastore/Store.h"
#include "look/AppMark.h"
#include "look/CapsuleButton.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "watchers/AppCatalog.h"
#include "watcherviews/AccessibilityRow.h"
#include "watcherviews/AppPicker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

constexpr int pagePadding = 40;
constexpr int pageSpacing = 26;
constexpr int iconEdge = 88;
constexpr int widestPermissionRow = 460;
constexpr int createTextPadding = 12;

QLabel *textLabel(const QString &text, int pixelSize, QFont::Weight weight, bool secondary)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    if (secondary) {
        QPalette palette = label->palette();
        QColor colour = palette.color(QPalette::WindowText);
        // Dims the label's own text colour instead of naming a grey, so the secondary text suits a
        // light or a dark palette. The colour is taken once, when the label is made.
        colour.setAlphaF(0.55f);
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

QPushButton *borderlessButton(const QString &text, int pixelSize)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    // An auto-default button takes Return as a click of its own; the page wants that key for
    // creating a project.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setPixelSize(pixelSize);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 2px 4px;"
                                         " color: palette(link); }"));
    return button;
}

// Compares bundle IDs only, so an application whose name has changed still counts as chosen.
bool isAlwaysAsk(const Database &db, const QString &bundleID)
{
    const auto &always = db.preferences.alwaysAsk;
    return std::any_of(always.cbegin(), always.cend(),
                       [&bundleID](const AlwaysAskApp &entry) { return entry.bundleID == bundleID; });
}

} // namespace

// The store must not be null, since it is connected and read before the constructor ends; the
// catalogue and windows in the parts are tested first. The view keeps these pointers without
// deleting them, so their objects have to outlive it.
WelcomeView::WelcomeView(Store *store, Haptics *haptics, std::function<void()> onCreate, const WelcomeParts &parts,
                         QWidget *parent)
    : QScrollArea(parent)
    , m_store(store)
    , m_haptics(haptics)
    , m_onCreate(std::move(onCreate))
    , m_parts(parts)
{
    setWindowTitle(tr("Welcome to Worklark"));
    // Lets the page fill the viewport, which gives the stretches at both ends of the column room
    // to centre it vertically.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(pagePadding, pagePadding, pagePadding, pagePadding);
    column->setSpacing(pageSpacing);
    column->addStretch(1);

    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("applicationIcon"));
    icon->setFixedSize(iconEdge, iconEdge);
    icon->setPixmap(applicationIcon(this, iconEdge));
    column->addWidget(icon, 0, Qt::AlignHCenter);

    column->addWidget(makeHeader());
    column->addWidget(makeAppsBlock());

    if (m_parts.windows) {
        auto *permission = new AccessibilityRow(false, m_parts.windows);
        permission->setObjectName(QStringLiteral("accessibilityRow"));
        permission->setMaximumWidth(widestPermissionRow);
        connect(permission, &AccessibilityRow::allowRequested, this, [this] {
            if (m_parts.allowAccessibility) {
                m_parts.allowAccessibility();
            }
        });
        // Centred between stretches rather than by alignment: an aligned item gets its
        // preferred width but the height of one line at the column's width, which cut off
        // the second line of a wrapped text.
        permission->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *centred = new QHBoxLayout;
        centred->addStretch(1);
        // The large stretch factor gives the row nearly all the width until it meets its maximum;
        // the side stretches then share what is left. In a column 660 wide the row stops at 460
        // and each side gets about 100.
        centred->addWidget(permission, 100);
        centred->addStretch(1);
        column->addLayout(centred);
    }

    m_create = new CapsuleButton(tr("Create your first project"), true);
    m_create->setObjectName(QStringLiteral("createFirstProject"));
    m_create->setControlSize(ControlSize::ExtraLarge);
    // Read after the control size is set, so the hint belongs to the large button. The padding
    // adds 2 * 12 = 24 pixels to it.
    m_create->setMinimumWidth(m_create->sizeHint().width() + 2 * createTextPadding);
    connect(m_create, &QAbstractButton::clicked, this, &WelcomeView::create);
    column->addWidget(m_create, 0, Qt::AlignHCenter);

    m_restore = borderlessButton(tr("Moving from another computer? Restore a backup…"), 12);
    m_restore->setObjectName(QStringLiteral("restoreBackup"));
    connect(m_restore, &QPushButton::clicked, this, &WelcomeView::restore);
    column->addWidget(m_restore, 0, Qt::AlignHCenter);

    column->addStretch(1);
    // The scroll area takes ownership of the page, and so of the widgets in its column. Qt wants
    // the page's layout in place before this call.
    setWidget(page);

    if (m_parts.catalog) {
        connect(m_parts.catalog, &AppCatalog::appsChanged, this, &WelcomeView::refreshTiles);
    }
    connect(m_store, &Store::dbChanged, this, &WelcomeView::refreshTiles);
    // The first fill is made by hand, as neither signal need arrive when the page opens.
    refreshTiles();
}

QWidget *WelcomeView::makeHeader()
{
    auto *header = new QWidget;
    auto *texts = new QVBoxLayout(header);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(6);
    auto *title = textLabel(tr("Welcome to Worklark"), 30, QFont::Bold, false);
    title->setObjectName(QStringLiteral("title"));
    texts->addWidget(title);
    auto *question = textLabel(tr("Which apps do you bill for?"), 15, QFont::Normal, true);
    question->setObjectName(QStringLiteral("question"));
    texts->addWidget(question);
    return header;
}

QWidget *WelcomeView::makeAppsBlock()
{
    auto *block = new QWidget;
    auto *stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    m_grid = new WelcomeGrid;
    m_grid->setObjectName(QStringLiteral("appGrid"));
    stack->addWidget(m_grid, 0, Qt::AlignHCenter);
    m_anotherApp = borderlessButton(tr("Another app…"), 13);
    m_anotherApp->setObjectName(QStringLiteral("anotherApp"));
    connect(m_anotherApp, &QPushButton::clicked, this, &WelcomeView::pickMore);
    stack->addWidget(m_anotherApp, 0, Qt::AlignHCenter);
    auto *hint = textLabel(tr("Opening one asks what you're working on."), 12, QFont::Normal, true);
    hint->setObjectName(QStringLiteral("hint"));
    stack->addWidget(hint);
    return block;
}

// Without a catalogue an empty list goes in, so the always-ask list and the locate function are
// the only inputs left.
QList<InstalledApp> WelcomeView::offeredApps() const
{
    const QList<InstalledApp> catalogue = m_parts.catalog ? m_parts.catalog->apps() : QList<InstalledApp>();
    return WelcomeOffers::offeredApps(catalogue, m_store->db().preferences.alwaysAsk, m_parts.locate);
}

// The cast is unchecked and holds because refreshTiles gives the grid nothing but WelcomeTile
// objects. Putting another kind of widget in the grid would break it.
QList<WelcomeTile *> WelcomeView::tiles() const
{
    QList<WelcomeTile *> result;
    for (QWidget *widget : m_grid->tiles()) {
        result.append(static_cast<WelcomeTile *>(widget));
    }
    return result;
}

// Matches the name exactly, case included. The first of several equal names wins, and null means
// that no tile has it.
WelcomeTile *WelcomeView::tile(const QString &name) const
{
    const QList<WelcomeTile *> all = tiles();
    const auto found = std::find_if(all.cbegin(), all.cend(), [&name](const WelcomeTile *t) { return t->app().name == name; });
    return found == all.cend() ? nullptr : *found;
}

void WelcomeView::refreshTiles()
{
    const Database &db = m_store->db();
    const QList<InstalledApp> offered = offeredApps();
    // List equality goes position by position, so the same applications in a new order also
    // replace the tiles. An empty first offer equals the empty m_offered and leaves the grid as it
    // is.
    if (offered == m_offered) {
        // Same apps: only the marks change, so a tile keeps its focus and a press in progress.
        for (WelcomeTile *tile : tiles()) {
            tile->setSelected(isAlwaysAsk(db, tile->app().bundleID));
        }
        return;
    }
    m_offered = offered;
    QList<QWidget *> made;
    for (const InstalledApp &app : offered) {
        // The icon is fetched only when a tile is made, so a refresh that keeps the tiles keeps
        // their icons too.
        const QIcon icon = m_parts.catalog ? m_parts.catalog->icon(app.bundleID) : QIcon();
        auto *tile = new WelcomeTile(app, icon, isAlwaysAsk(db, app.bundleID));
        // The mark as drawn decides, so a click always does what the tile showed.
        connect(tile, &QAbstractButton::clicked, this, [this, tile] { toggleAlwaysAsk(tile->app(), tile->selected()); });
        made.append(tile);
    }
    m_grid->setTiles(made);
}

// The argument is the state before the click, hence the negation: a marked tile sends false. The
// application may be a reference into the clicked tile, and the store's change can replace the
// tiles, so it must not be read after setAlwaysAsk.
void WelcomeView::toggleAlwaysAsk(const InstalledApp &app, bool selected)
{
    m_store->setAlwaysAsk(app.bundleID, app.name, !selected);
    alignmentHaptic(m_haptics);
}

void WelcomeView::pickMore()
{
    // One sheet at a time: a second request while it is open does nothing, and neither does one
    // without a catalogue to pick from.
    if (m_picker || !m_parts.catalog) {
        return;
    }
    m_picker = new AppPicker(m_store, m_parts.catalog, m_parts.workspace, m_haptics, AppPicker::Target::alwaysAsk(),
                             this);
    m_picker->setObjectName(QStringLiteral("anotherAppSheet"));
    m_picker->setWindowModality(Qt::WindowModal);
    // The dialog is still emitting its signal here, so it is deleted later, not at once. Clearing
    // the pointer straight away makes pickingMore false and lets the next request open a new
    // sheet.
    connect(m_picker, &QDialog::finished, this, [this] {
        if (m_picker) {
            m_picker->deleteLater();
            m_picker = nullptr;
        }
    });
    // Returns at once, unlike exec(), so the clean-up has to hang on the finished signal.
    m_picker->open();
}

void WelcomeView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // Return reaches the page through the focus; keep it here unless something else holds it.
    const QWidget *focus = window()->focusWidget();
    // A focus widget that is not visible counts as none, so the page takes the focus over from it.
    if (!focus || !focus->isVisible()) {
        setFocus(Qt::OtherFocusReason);
    }
}

// Return is the page's default action: the buttons on it leave the key to us.
void WelcomeView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        create();
        return;
    }
    // Other keys go on to the scroll area, which scrolls by the arrow and page keys.
    QScrollArea::keyPressEvent(event);
}

void WelcomeView::create()
{
    // Calling an empty std::function throws std::bad_function_call, so an action that was not
    // given is skipped. The restore and permission actions are tested for the same reason.
    if (m_onCreate) {
        m_onCreate();
    }
}

void WelcomeView::restore()
{
    if (m_parts.restoreBackup) {
        m_parts.restoreBackup();
    }
}

} // namespace wl

#include "moc_WelcomeView.cpp"
