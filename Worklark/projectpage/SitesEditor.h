#pragma once

#include "datastore/AppRule.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace wl {

class FlowLayout;
class Haptics;
class Store;
struct Database;

// The websites that count while a browser helps with a project: typed or picked
// from suggestions, removed with a click. It keeps no copy of the list: every
// action reads the project's helper rule of the browser from the store and
// writes it back at once, so undo brings the earlier list back.
class SitesEditor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int editorWidth = 380;

    SitesEditor(Store *store, Haptics *haptics, const AppRule &rule, QWidget *parent = nullptr);

    // Whether the browser says which site is open; on this desktop the browser
    // extension tells it for every family.
    static bool readsSites(const QString &bundleID);
    // Only a browser that helps with a project can be limited to websites.
    static bool offersSites(const AppRule &rule);
    static QString sitesLine(const QStringList &sites);
    static const QStringList &suggestedSites();
    // The sites of the project's helper rule of the application; none without one.
    static QStringList liveSites(const Database &db, const QUuid &projectID, const QString &bundleID);
    static QString explanation(const QString &appName, const QString &bundleID, const QStringList &live);

    QStringList sites() const;
    void addDraft();
    void addSuggestion(const QString &site);
    void removeSite(const QString &site);
    void saveSites(const QStringList &sites);

    QString titleText() const;
    QString explanationText() const;
    // Null for a browser that cannot tell its site.
    QLineEdit *draftField() const { return m_draft; }
    QList<QAbstractButton *> siteChips() const { return m_siteChips; }
    QList<QAbstractButton *> suggestionButtons() const { return m_suggestions; }

    // The chips wrap inside the editor's fixed width.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void saveAndNotify(const QStringList &sites);

    Store *m_store;
    Haptics *m_haptics;
    AppRule m_rule;
    QLabel *m_title = nullptr;
    QLabel *m_explanation = nullptr;
    QWidget *m_siteHost = nullptr;
    FlowLayout *m_siteFlow = nullptr;
    QLineEdit *m_draft = nullptr;
    QWidget *m_suggestionBlock = nullptr;
    FlowLayout *m_suggestionFlow = nullptr;
    QList<QAbstractButton *> m_siteChips;
    QList<QAbstractButton *> m_suggestions;
    QStringList m_shownSites;
    bool m_built = false;
};

} // namespace wl
