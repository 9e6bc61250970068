#pragma once

#include "J.h"
#include "StaffForm.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace wl {

class AdminClient;
class Clock;
class Loading;

// The staff console's computers: each install the service knows, when it was first
// opened and last seen, its version and problems, "quiet" when not seen for 30
// days; "Gone quiet" shows only those. "Story" hands the person to Activity.
class AdminMacs : public QWidget
{
    Q_OBJECT
public:
    AdminMacs(AdminClient *admin, const Clock &clock, QWidget *parent = nullptr);

    void setFilter(const QString &filter);
    void load();
    void story(const J &install);

    QString header() const;
    bool goneQuiet(const J &install) const;
    QString title(const J &install) const;
    static QString meta(const J &install);

    const QString &filter() const { return m_filter; }
    const std::optional<QList<J>> &installs() const { return m_installs; }
    const std::optional<QString> &failure() const { return m_failure; }
    QPushButton *allButton() const { return m_all; }
    QPushButton *quietButton() const { return m_quiet; }

private:
    void refresh();
    QWidget *installRow(const J &install);

    AdminClient *m_admin;
    const Clock &m_clock;
    QString m_filter;
    std::optional<QList<J>> m_installs;
    std::optional<QString> m_failure;
    quint64 m_call = 0;

    StaffFormSection *m_section = nullptr;
    QPushButton *m_all = nullptr;
    QPushButton *m_quiet = nullptr;
    Loading *m_loading = nullptr;
    QWidget *m_list = nullptr;
    StaffRowBatches m_batches;
};

} // namespace wl
