#pragma once

#include "MainWindowServices.h"
#include "program/BugReport.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

namespace wl {

class CapsuleButton;

// The sheet over the main window that sends a bug report to the website; when that
// fails the report goes to the clipboard for a mail to support.
class BugReportSheet : public QDialog
{
    Q_OBJECT
public:
    struct Files
    {
        QString placesLog;
        std::optional<QString> crash;
    };
    BugReportSheet(const MainWindowServices &services, Files files, std::function<void()> done, QWidget *parent = nullptr);

    // The files of this run: the places log and the newest crash note in the log folder.
    static Files currentFiles();

    QPlainTextEdit *happenedEditor() const { return m_happened; }
    QPlainTextEdit *expectedEditor() const { return m_expected; }
    QLineEdit *replyField() const { return m_replyTo; }
    QCheckBox *logSwitch() const { return m_attachLog; }
    QCheckBox *crashSwitch() const { return m_attachCrash; }
    CapsuleButton *sendButton() const { return m_send; }
    QLabel *statusLabel() const { return m_status; }

    void send();
    // The short pause after a report went through ended; the sheet closes.
    void thanksShown();
    bool sending() const { return m_sending; }
    bool sent() const { return m_sent; }
    bool failed() const { return m_failed; }

    static constexpr int thanksMilliseconds = 1200;

private:
    void finished(bool accepted);
    void refresh();
    BugReportInput input() const;

    MainWindowServices m_services;
    Files m_files;
    std::function<void()> m_done;
    QPlainTextEdit *m_happened;
    QPlainTextEdit *m_expected;
    QCheckBox *m_attachLog;
    QCheckBox *m_attachCrash = nullptr;
    QLineEdit *m_replyTo;
    QLabel *m_status;
    CapsuleButton *m_send;
    QTimer *m_thanks;
    bool m_sending = false;
    bool m_sent = false;
    bool m_failed = false;
};

} // namespace wl
