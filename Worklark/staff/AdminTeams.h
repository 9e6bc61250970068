#pragma once

#include "J.h"

#include <QWidget>

#include <optional>

class QDialog;
class QLabel;
class QLineEdit;

namespace wl {

class AdminClient;
class Loading;
class StaffFormSection;

// The staff console's teams: owner, people against the people limit, open
// invitations and age; "Change limit" asks for a new limit and sends it.
class AdminTeams : public QWidget
{
    Q_OBJECT
public:
    explicit AdminTeams(AdminClient *admin, QWidget *parent = nullptr);

    void load();
    // "Change limit" of a row: the question comes up with the team's limit in it.
    void askLimit(const J &team);
    // The question's buttons.
    void saveLimit();
    void cancelLimit();
    void changeLimit(const J &team, qint64 limit);

    QString header() const;
    static QString meta(const J &team);
    // The title of the question for the team being changed.
    QString question() const;
    // A typed limit as a whole number from 1 to 500; none for anything else.
    static std::optional<qint64> readLimit(const QString &typed);

    const std::optional<QList<J>> &teams() const { return m_teams; }
    const std::optional<QString> &failure() const { return m_failure; }
    const std::optional<QString> &note() const { return m_note; }
    const std::optional<J> &changing() const { return m_changing; }
    QLineEdit *limitField() const { return m_limitField; }
    QDialog *limitDialog() const { return m_dialog; }
    StaffFormSection *section() const { return m_section; }

private:
    void refresh();

    AdminClient *m_admin;
    std::optional<QList<J>> m_teams;
    std::optional<QString> m_failure;
    std::optional<QString> m_note;
    std::optional<J> m_changing;

    StaffFormSection *m_section = nullptr;
    QLabel *m_noteLabel = nullptr;
    Loading *m_loading = nullptr;
    QWidget *m_list = nullptr;
    QDialog *m_dialog = nullptr;
    QLabel *m_questionLabel = nullptr;
    QLineEdit *m_limitField = nullptr;
};

} // namespace wl
