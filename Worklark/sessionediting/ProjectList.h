#pragma once

#include "ProjectListContent.h"

#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolButton;

namespace wl {

class Haptics;
class ProjectListRow;
class Store;

// A compact list from which the user picks one open project: a search field, a
// client or group filter, recently worked projects and then the projects by client.
// It only reports the pick; what follows (closing, storing) is the creator's affair.
class ProjectList : public QWidget
{
    Q_OBJECT
public:
    using Pick = std::function<void(const QUuid &projectID)>;

    ProjectList(Store *store, Haptics *haptics, const std::optional<QUuid> &selection, int width, Pick pick,
                QWidget *parent = nullptr, const std::optional<ProjectListFilter> &initialFilter = std::nullopt);
    ~ProjectList() override;

    QString query() const;
    std::optional<ProjectListFilter> filter() const { return m_filter; }
    void setFilter(const std::optional<ProjectListFilter> &filter);
    std::optional<QUuid> selection() const { return m_selection; }
    void setSelection(const std::optional<QUuid> &selection);

    // Hands the project to the creator, then plays the pick's haptic.
    void choose(const QUuid &projectID);

    // What the list shows now.
    const ProjectListContent &content() const { return m_content; }
    QLineEdit *searchField() const { return m_search; }
    QToolButton *filterButton() const { return m_filterButton; }
    QMenu *filterMenu() const { return m_filterMenu; }
    QWidget *filterChip() const { return m_chip; }
    QLabel *filterChipText() const { return m_chipText; }
    QToolButton *clearFilterButton() const { return m_clearFilter; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QList<ProjectListRow *> rows() const;
    QList<QLabel *> sectionHeaders() const;
    QLabel *emptyText() const { return m_emptyText; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *makeSearchBar();
    QWidget *makeFilterChip();
    void refresh();
    void dataChanged();
    void catchUp();
    bool inUse() const;
    void fillRows();
    void fillFilterMenu();
    void updateSymbols();
    void pickFirstMatch();

    Store *m_store;
    Haptics *m_haptics;
    std::optional<QUuid> m_selection;
    Pick m_pick;
    std::optional<ProjectListFilter> m_filter;
    ProjectListContent m_content;
    // What the rows and the menu were last built from.
    std::optional<ProjectListContent> m_builtContent;
    std::optional<QUuid> m_builtSelection;
    // A change came while the user was pressing a row or had the menu open.
    bool m_stale = false;

    QLabel *m_searchSymbol = nullptr;
    QLineEdit *m_search = nullptr;
    QToolButton *m_filterButton = nullptr;
    QMenu *m_filterMenu = nullptr;
    QWidget *m_chip = nullptr;
    QLabel *m_chipText = nullptr;
    QToolButton *m_clearFilter = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_rowsHolder = nullptr;
    QLabel *m_emptyText = nullptr;
};

} // namespace wl
