#pragma once

#include "LogoEditor.h"

#include "datastore/Period.h"
#include "datastore/Project.h"
#include "exports/ExportMenu.h"
#include "mainwindow/PeriodMenu.h"
#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QUuid>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace wl {

struct Client;
class ExportMenu;
class JobsCard;
class LogoButton;
class MonthlyChart;
class NumberField;
class PeriodMenu;
class Store;

// One client's page: its name and logo, what its projects earned in the period,
// the monthly chart, how its jobs went, its details, its usual rate and its
// projects. Every field writes the client record in the store by identifier.
class ClientView : public QScrollArea, public PageToolbar
{
    Q_OBJECT
public:
    ClientView(const PageContext &context, const QUuid &clientID, LogoChooser choose = chooseLogoFile,
               QWidget *parent = nullptr);

    QUuid clientID() const { return m_clientID; }
    Period period() const { return m_period; }
    void setPeriod(Period period);

    // The client's projects (archived ones too) in stored order.
    static QList<Project> clientProjects(const Store &store, const QUuid &clientID);
    // The period's seconds of those projects only.
    static QHash<QUuid, double> clientSeconds(const Store &store, const QSet<QUuid> &projects,
                                              const TimeSpan &interval);

    // Writes the logo, then the framing, as two changes.
    void setLogo(const std::optional<QByteArray> &logo, const std::optional<Framing> &framing);
    // Moves to the clients page first, then deletes the client.
    void deleteClient();
    // Asks before deleting; tests answer in its place.
    void setDeleteConfirmation(std::function<bool(QWidget *parent, const QString &title, const QString &text)> ask)
    {
        m_confirm = std::move(ask);
    }
    void confirmDelete();

    QWidget *makeToolbar() override;
    void refresh();

    LogoButton *logoButton() const { return m_logo; }
    MonthlyChart *chart() const { return m_chart; }
    JobsCard *jobsCard() const { return m_jobs; }
    ExportMenu *exportMenu() const { return m_exportMenu; }

private:
    QDateTime now() const;
    void buildPage();
    void buildRateCard(QWidget *card);
    void refreshFields(const Client &client);
    void refreshProjects(const QList<Project> &projects, const QHash<QUuid, double> &seconds);
    void writeClient(const std::function<void(Client &)> &change);

    PageContext m_context;
    QUuid m_clientID;
    LogoChooser m_choose;
    Period m_period = Period::thisYear;
    std::function<bool(QWidget *, const QString &, const QString &)> m_confirm;

    QWidget *m_content = nullptr;
    LogoButton *m_logo = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_money = nullptr;
    QLabel *m_hours = nullptr;
    QVBoxLayout *m_column = nullptr;
    MonthlyChart *m_chart = nullptr;
    JobsCard *m_jobs = nullptr;
    QSet<QUuid> m_jobProjects;
    QLineEdit *m_contact = nullptr;
    QLineEdit *m_email = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QCheckBox *m_hasRate = nullptr;
    QLabel *m_rateHint = nullptr;
    QWidget *m_payPicker = nullptr;
    QAbstractButton *m_perHour = nullptr;
    QAbstractButton *m_perDay = nullptr;
    QWidget *m_hourRow = nullptr;
    QWidget *m_dayRows = nullptr;
    NumberField *m_rate = nullptr;
    NumberField *m_dayRate = nullptr;
    NumberField *m_hoursPerDay = nullptr;
    QVBoxLayout *m_projects = nullptr;
    QPointer<PeriodMenu> m_periodMenu;
    QPointer<ExportMenu> m_exportMenu;
};

} // namespace wl
