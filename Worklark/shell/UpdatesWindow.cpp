/*
 * Shows one state of the update check at a time: checking, available, up to date or failed. Each
 * show function sets the page and passes its texts to showMessage(), which puts the buttons back
 * to a single Close; showAvailable() then changes them for its own state.
 */
#include "UpdatesWindow.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

UpdatesWindow::UpdatesWindow(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
    , m_title(new QLabel(this))
    , m_detail(new QLabel(this))
    , m_download(new QPushButton(tr("Open Download Page"), this))
    , m_close(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Software Update"));
    // Closing must only hide the window, because its owner shows the same one again for the next
    // check.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setTextFormat(Qt::PlainText);
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setWordWrap(true);
    m_detail->setObjectName(QStringLiteral("detail"));

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    buttons->addWidget(m_download);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(8);
    layout->addWidget(m_title);
    layout->addWidget(m_detail);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_download, &QPushButton::clicked, this, [this] {
        if (m_page.isValid()) {
            QDesktopServices::openUrl(m_page);
        }
        hide();
    });
    // The labels and buttons must exist by now, since this sets them all.
    showChecking();
}

void UpdatesWindow::showChecking()
{
    // Drops the page of an earlier answer, so that a valid page goes with the available state
    // only.
    m_page.clear();
    showMessage(tr("Checking for updates…"), QString());
}

void UpdatesWindow::showAvailable(const QString &version, const QUrl &downloadPage)
{
    m_page = downloadPage;
    // Must come first: showMessage() hides the download button and names the other one Close,
    // which would undo the lines below.
    showMessage(tr("Worklark %1 is available.").arg(version),
                tr("Download it from its page and install it in place of this version. Your projects and hours stay as they are."));
    m_download->setVisible(m_page.isValid());
    m_download->setDefault(true);
    m_close->setText(tr("Later"));
    // Measured again, as the download button was still hidden when showMessage() did it.
    fitText();
}

void UpdatesWindow::showUpToDate()
{
    m_page.clear();
    showMessage(tr("You're up to date."), tr("This is the newest version of Worklark."));
}

void UpdatesWindow::showFailed()
{
    m_page.clear();
    showMessage(tr("Couldn't check for updates."), tr("The update server didn't answer. Try again in a moment."));
}

void UpdatesWindow::showMessage(const QString &title, const QString &detail)
{
    m_title->setText(title);
    m_detail->setText(detail);
    m_detail->setVisible(!detail.isEmpty());
    m_download->setVisible(false);
    m_close->setText(tr("Close"));
    m_close->setDefault(true);
    fitText();
}

void UpdatesWindow::fitText()
{
    // The window first shows "Checking…" alone; the answer that follows has a wrapped line
    // more, which must not be cut off by the size the window already has.
    if (!isVisible()) {
        return; // sized to its content when it shows
    }
    // Brings the layout up to date with the new texts, or the height below could be that of the
    // old ones.
    layout()->activate();
    const int needed = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    // Grows but never shrinks: if 150 is needed at a height of 110 the window becomes 150 high,
    // and if 90 is needed it stays at 110. The width is kept, since the needed height was worked
    // out for it.
    if (needed > height()) {
        resize(width(), needed);
    }
}

QString UpdatesWindow::message() const
{
    return m_title->text();
}

} // namespace wl

#include "moc_UpdatesWindow.cpp"
