#pragma once

#include "SummaryPage.h"

#include "datastore/Period.h"
#include "mainwindow/MainWindowServices.h"
#include "summaries/SummaryData.h"

#include <QDialog>
#include <QUuid>

#include <functional>
#include <optional>

class QAbstractButton;
class QScrollArea;

namespace wl {

class PeriodMenu;

// The summary of a period, optionally for one client, as a sheet of the main
// window: the period picker, the page as it prints, and copy, e-mail and save.
// The summary is built afresh whenever the period or the data change.
class SummarySheet : public QDialog
{
    Q_OBJECT
public:
    // Asks where to save; an empty answer means the user cancelled.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggestedPath)>;
    // Tells the user that something could not be done, and why.
    using Warning = std::function<void(QWidget *parent, const QString &text)>;
    // Hands a message to the user's mail program; false when there is none.
    using MailComposer = std::function<bool(const QString &address, const QString &subject, const QString &body,
                                            const QString &attachment)>;

    SummarySheet(const MainWindowServices &services, const std::optional<QUuid> &client, Period period,
                 QWidget *parent = nullptr);

    Period period() const { return m_period; }
    void setPeriod(Period period);
    // The summary the sheet shows; the buttons act on it.
    const SummaryData &summary() const { return m_summary; }
    SummaryPage *page() const { return m_page; }
    PeriodMenu *periodMenu() const { return m_periodMenu; }
    // The e-mail button; hidden unless the client exists and has an e-mail address.
    QAbstractButton *emailButton() const { return m_emailButton; }

    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setWarning(Warning warning) { m_warn = std::move(warning); }
    void setMailComposer(MailComposer composer) { m_composeMail = std::move(composer); }

    void copyText();
    void email(const QString &address);
    void savePDF();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild();
    void rebuildButtons();
    QDateTime now() const;
    QString money(double amount) const;

    MainWindowServices m_services;
    std::optional<QUuid> m_client;
    Period m_period;
    SummaryData m_summary;
    PeriodMenu *m_periodMenu = nullptr;
    SummaryPage *m_page = nullptr;
    QAbstractButton *m_emailButton = nullptr;
    QString m_emailAddress;
    FileChooser m_chooseFile;
    Warning m_warn;
    MailComposer m_composeMail;
};

// The standard save dialog for PDF files.
QString choosePdfFile(QWidget *parent, const QString &suggestedPath);
// Opens a new message in the desktop's mail program (xdg-email) with the file attached.
bool composeMail(const QString &address, const QString &subject, const QString &body, const QString &attachment);

} // namespace wl
