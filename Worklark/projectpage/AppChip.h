#pragma once

#include "datastore/AppRule.h"
#include "panels/Popover.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace wl {

class AppCatalog;
class Haptics;
class SitesEditor;
class Store;

// One application of a project as a small capsule: its icon and name, for a
// helping browser the websites that count (a click opens their editor), and a
// remove button that shows while the pointer is over the chip.
class AppChip : public QWidget
{
    Q_OBJECT
public:
    AppChip(Store *store, Haptics *haptics, AppCatalog *catalog, const AppRule &rule, std::function<void()> onRemove,
            QWidget *parent = nullptr);
    ~AppChip() override;

    const AppRule &rule() const { return m_rule; }
    // Takes the rule as it is now (its sites may have changed).
    void setRule(const AppRule &rule);

    bool offersSites() const;
    bool hovering() const { return m_hovering; }
    bool editingSites() const { return m_popover != nullptr; }
    void openSitesEditor();
    SitesEditor *sitesEditor() const;
    Popover *popover() const { return m_popover; }

    QString nameText() const;
    // Empty when the chip shows no sites line.
    QString sitesText() const;
    QToolButton *removeButton() const { return m_remove; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovering(bool hovering);

    Store *m_store;
    Haptics *m_haptics;
    AppRule m_rule;
    QLabel *m_name = nullptr;
    QLabel *m_sites = nullptr;
    QToolButton *m_remove = nullptr;
    bool m_hovering = false;
    QPointer<Popover> m_popover;
};

} // namespace wl
