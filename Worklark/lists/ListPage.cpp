/*
 * Runs the part the list pages have in common: it asks the subclass for its items and shows them
 * as a collection, or an empty section if there are none. Store changes, tracker ticks, a new
 * period and a new layout all end in refresh(), which first compares the texts to be shown with
 * those on the page and stops if they match. The toolbar's controls are held by guarded pointers,
 * as the page works with or without them. A layout picked there goes through the stored setting
 * and comes back by settingChanged, or is applied directly when there are no settings.
 */
#include "ListPage.h"

#include "EmptySection.h"
#include "ItemCollection.h"
#include "look/SegmentedPicker.h"

#include "datastore/Store.h"
#include "look/PageColumn.h"
#include "look/Symbols.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PeriodMenu.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

ListPage::ListPage(const PageContext &context, Period period, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_period(period)
    , m_layout(storedItemLayout(context.services.settings))
{
    m_column = makePageColumn(this, maximumColumnWidth, 24);
    // The stretch stays last in the column and pushes the content to the top; refresh() therefore
    // inserts at index 0.
    m_column->addStretch(1);

    // The page is not filled here: refresh() calls the pure virtual items(), which cannot be
    // reached from this constructor. It stays blank until the first refresh after construction.
    connect(m_context.services.store, &Store::dbChanged, this, &ListPage::refresh);
    if (m_context.services.tracker) {
        connect(m_context.services.tracker, &Tracker::nowChanged, this, &ListPage::refresh);
    }
    if (m_context.services.settings) {
        connect(m_context.services.settings, &Settings::changed, this, &ListPage::settingChanged);
    }
}

void ListPage::setPeriod(Period period)
{
    if (period == m_period) {
        return;
    }
    // Stored before the menu is told, so if the menu reports the same period back, the check above
    // ends the round.
    m_period = period;
    if (m_periodMenu) {
        m_periodMenu->setPeriod(period);
    }
    refresh();
}

void ListPage::settingChanged(const QString &key)
{
    if (key != sectionLayoutKey) {
        return;
    }
    const ItemLayout layout = storedItemLayout(m_context.services.settings);
    if (layout == m_layout) {
        return;
    }
    m_layout = layout;
    // Null when no toolbar was made or it has since been deleted.
    if (m_layoutPicker) {
        m_layoutPicker->setCurrent(static_cast<int>(layout));
    }
    refresh();
}

void ListPage::refresh()
{
    const MainWindowServices &services = m_context.services;
    const QHash<QUuid, double> seconds = services.store->secondsByProject(periodInterval(m_period, services.trackerNow()));
    const QList<CollectionItem> shown = items(seconds);
    // A tracker tick usually changes nothing that shows; the page stays as it is then.
    QStringList shownTexts {itemLayoutRawValue(m_layout), periodRawValue(m_period)};
    // Hours go in as displayed text, so a tick that adds seconds without changing the text
    // rebuilds nothing. The id catches another item with the same texts, and faceKey stands in for
    // the face, which is a callable and cannot be compared. Layout and period come first because
    // they alter the page even with equal items.
    for (const CollectionItem &item : shown) {
        shownTexts << item.id.toString() << item.title << item.subtitle << formatHours(item.seconds) << item.money
                   << QString::number(item.faceKey);
    }
    // Equal texts are not enough: the guarded pointers are null before the first build, and there
    // is then nothing to keep.
    if ((m_collection || m_empty) && shownTexts == m_shownTexts) {
        return;
    }
    m_shownTexts = shownTexts;

    // The old rows go on the next turn of the event loop, which is cheaper than at once.
    for (QWidget *old : {static_cast<QWidget *>(m_collection.data()), static_cast<QWidget *>(m_empty.data())}) {
        if (old) {
            // Hidden and taken out at once, or the old content would share the column with the new
            // until it is deleted. The delay also lets a row whose click led here finish handling
            // it.
            old->hide();
            m_column->removeWidget(old);
            old->deleteLater();
        }
    }
    // The guarded pointers clear themselves only on the actual deletion, so until then
    // collection() would return the outgoing widget.
    m_collection = nullptr;
    m_empty = nullptr;
    if (shown.isEmpty()) {
        m_empty = new EmptySection(emptyTitle(), emptyText());
        m_column->insertWidget(0, m_empty);
    } else {
        m_collection = new ItemCollection(shown, m_layout, periodEmptyPhrase(m_period));
        m_column->insertWidget(0, m_collection);
    }
}

QWidget *ListPage::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The picker's own handler writes the setting, so the one added below acts only when there are
    // no settings; otherwise the layout would be applied twice.
    m_layoutPicker = makeLayoutPicker(m_context.services.settings, m_layout);
    // Without a settings file the choice still works for this page.
    connect(m_layoutPicker, &SegmentedPicker::chosen, this, [this](int index) {
        if (!m_context.services.settings) {
            m_layout = static_cast<ItemLayout>(index);
            refresh();
        }
    });
    row->addWidget(m_layoutPicker);
    if (hasPeriodMenu()) {
        // The guarded members follow the toolbar made last, and go null when it is deleted.
        m_periodMenu = new PeriodMenu(m_period);
        connect(m_periodMenu, &PeriodMenu::periodChosen, this, &ListPage::setPeriod);
        row->addWidget(m_periodMenu);
    }
    const QString label = createLabel();
    if (!label.isEmpty()) {
        m_create = new QToolButton;
        m_create->setObjectName(QStringLiteral("createButton"));
        m_create->setText(label);
        m_create->setToolTip(label);
        m_create->setIcon(symbolIcon(createSymbol(), QApplication::palette().color(QPalette::WindowText)));
        m_create->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Called through a lambda so that the subclass's create() runs, without the button's
        // checked argument.
        connect(m_create, &QToolButton::clicked, this, [this] { create(); });
        row->addWidget(m_create);
    }
    return items;
}

void ListPage::open(const Destination &destination) const
{
    m_context.services.navigator->setSelection(destination);
}

} // namespace wl

#include "moc_ListPage.cpp"
