#pragma once

#include "J.h"
#include "StaffForm.h"

#include <QUrl>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

namespace wl {

class AdminClient;
class Loading;

// The staff console's inbox: mail received at the maker's domain and bug reports,
// narrowed by kind; one item at a time opens to show its sender, recipients, text
// and attachments.
class AdminInbox : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maxShown = 150;

    explicit AdminInbox(AdminClient *admin, QWidget *parent = nullptr);

    void load();
    void setFilter(const QString &filter);
    // Opens the item with this "id" (closing any other), or closes it with none.
    void setOpen(const std::optional<QString> &id);

    QList<J> shown() const;
    static QString meta(const J &item);
    // The opened message's caption line, body and attachment labels with their addresses.
    QString caption() const;
    QString body() const;
    QList<QPair<QString, QUrl>> attachments() const;
    QString missingLine() const;

    const std::optional<QList<J>> &items() const { return m_items; }
    const std::optional<QString> &failure() const { return m_failure; }
    const std::optional<QString> &openID() const { return m_open; }
    const std::optional<J> &message() const { return m_message; }
    QComboBox *filterPicker() const { return m_picker; }
    QWidget *list() const { return m_list; }

private:
    void refresh();
    QWidget *itemRow(const J &item);
    QWidget *messageView();

    AdminClient *m_admin;
    std::optional<QList<J>> m_items;
    QStringList m_missing;
    std::optional<QString> m_failure;
    QString m_filter;
    std::optional<QString> m_open;
    std::optional<J> m_message;
    quint64 m_messageCall = 0;
    StaffRowBatches m_batches;

    StaffFormSection *m_section = nullptr;
    QComboBox *m_picker = nullptr;
    QLabel *m_missingLabel = nullptr;
    Loading *m_loading = nullptr;
    QWidget *m_list = nullptr;
};

} // namespace wl
