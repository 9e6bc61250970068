#pragma once

#include "CollectionItem.h"
#include "EmptySection.h"
#include "ItemCollection.h"
#include "ItemLayout.h"

#include "datastore/Period.h"
#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"

#include <QPointer>
#include <QScrollArea>
#include <QToolButton>

class QVBoxLayout;

namespace wl {

class PeriodMenu;
class SegmentedPicker;

// What the projects, archived and groups pages share: a centred column of at
// most 860 points with the items as a list or a gallery (the stored choice),
// or a tile saying there is nothing; a toolbar with the layout, the period
// and the page's own create button. Rebuilt from the store on every change.
class ListPage : public QScrollArea, public PageToolbar
{
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 860;

    Period period() const { return m_period; }
    void setPeriod(Period period);
    ItemLayout layout() const { return m_layout; }

    void refresh();
    QWidget *makeToolbar() override;

    // Null while the empty tile shows.
    ItemCollection *collection() const { return m_collection; }
    EmptySection *emptySection() const { return m_empty; }
    // Null when the page has no create button or its toolbar is not made.
    QToolButton *createButton() const { return m_create; }

protected:
    ListPage(const PageContext &context, Period period, QWidget *parent);

    // The items for the period's seconds per project.
    virtual QList<CollectionItem> items(const QHash<QUuid, double> &seconds) = 0;
    virtual QString emptyTitle() const = 0;
    virtual QString emptyText() const = 0;
    // Label, symbol and action of the create button; an empty label gives none.
    virtual QString createLabel() const { return {}; }
    virtual QString createSymbol() const { return {}; }
    virtual void create() {}
    // Whether the toolbar offers the period (a page may always show one period).
    virtual bool hasPeriodMenu() const { return true; }

    void open(const Destination &destination) const;
    const PageContext &context() const { return m_context; }

private:
    void settingChanged(const QString &key);

    PageContext m_context;
    Period m_period;
    ItemLayout m_layout;
    QVBoxLayout *m_column;
    QPointer<ItemCollection> m_collection;
    QPointer<EmptySection> m_empty;
    QPointer<PeriodMenu> m_periodMenu;
    QPointer<SegmentedPicker> m_layoutPicker;
    QPointer<QToolButton> m_create;
    // What the page shows now, to tell whether a refresh changes anything.
    QStringList m_shownTexts;
};

} // namespace wl
