#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;

namespace wl {

// The window of the update check: what the check found and, for a newer
// version, the way to its download page.
class UpdatesWindow : public QWidget
{
    Q_OBJECT
public:
    explicit UpdatesWindow(QWidget *parent = nullptr);

    void showChecking();
    void showAvailable(const QString &version, const QUrl &downloadPage);
    void showUpToDate();
    void showFailed();

    QString message() const;
    QPushButton *downloadButton() const { return m_download; }
    QPushButton *closeButton() const { return m_close; }

private:
    void showMessage(const QString &title, const QString &detail);
    void fitText();

    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
    QPushButton *m_download = nullptr;
    QPushButton *m_close = nullptr;
    QUrl m_page;
};

} // namespace wl
