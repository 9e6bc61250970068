/*
 * Paints a client's avatar as a round button and turns clicks, drops and menu choices into an
 * editor sheet for its logo. A fresh image, chosen or dropped, is parked in m_incoming and then
 * openEditor runs, which prefers it to the stored logo. The sheet and the menu hand results to
 * m_set; m_client stays as it was until setClient brings the changed record back. Hover and drop
 * flags feed the pencil badge in paintEvent.
 */
#include "LogoButton.h"

#include "look/Palette.h"
#include "pictures/ClientAvatar.h"
#include "pictures/ImageReading.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

namespace wl {

// LogoButton::clicked hides the inherited signal of the same name, so the connection has to name
// the signal through QAbstractButton.
LogoButton::LogoButton(const Client &client, LogoSetter set, LogoChooser choose, QWidget *parent)
    : QAbstractButton(parent)
    , m_client(client)
    , m_set(std::move(set))
    , m_choose(std::move(choose))
{
    setObjectName(QStringLiteral("logoButton"));
    setFixedSize(size, size);
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &LogoButton::clicked);
    updateTexts();
}

// An editor that is already open keeps the logo and framing it was given; a new client affects the
// avatar, the texts and the next sheet.
void LogoButton::setClient(const Client &client)
{
    if (client == m_client) {
        return;
    }
    m_client = client;
    updateTexts();
    update();
}

void LogoButton::updateTexts()
{
    const bool hasLogo = m_client.logo.has_value();
    setToolTip(hasLogo ? tr("Move, zoom, change or remove the logo") : tr("Add a logo: click, or drop an image here"));
    setAccessibleName(hasLogo ? tr("Edit the logo") : tr("Add a logo"));
}

// Limits presses to the circle. With size 44 the radius is 22: the corner (0, 0) is 22 off on both
// axes, and 968 exceeds 484, so it misses.
bool LogoButton::hitButton(const QPoint &pos) const
{
    const QPointF centre = QRectF(rect()).center();
    const QPointF offset = QPointF(pos) - centre;
    return offset.x() * offset.x() + offset.y() * offset.y() <= (size / 2.0) * (size / 2.0);
}

void LogoButton::clicked()
{
    if (m_client.logo) {
        openEditor();
        return;
    }
    // Without a logo the chooser comes first; a missing chooser or a cancelled choice opens no
    // sheet.
    if (!m_choose) {
        return;
    }
    if (std::optional<QByteArray> data = m_choose(this, tr("Choose a logo for %1").arg(m_client.name))) {
        m_incoming = std::move(data);
        openEditor();
    }
}

void LogoButton::openEditor()
{
    if (m_editor) {
        return;
    }
    // The stored framing belongs to the stored picture, so an incoming image goes in with none and
    // the editor falls back to that image's default.
    const std::optional<QByteArray> logo = m_incoming ? m_incoming : m_client.logo;
    const std::optional<Framing> framing = m_incoming ? std::nullopt : m_client.logoFraming;
    m_editor = new LogoEditor(m_client.name, m_set, m_choose, logo, framing, editorSide, window());
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    m_editor->setWindowModality(Qt::WindowModal);
    // finished follows both accept and reject. Clearing m_incoming here keeps an abandoned image
    // from taking precedence over the stored logo the next time.
    connect(m_editor, &QDialog::finished, this, [this] {
        m_incoming.reset();
        if (m_editor) {
            m_editor->deleteLater();
        }
    });
    m_editor->open();
}

// Remote URLs, unreadable files and images that cannot be downscaled are passed over, so a text
// file dropped along with a picture still yields the picture.
std::optional<QByteArray> LogoButton::droppedImage(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        const ImageRead read = readImageFile(url.toLocalFile());
        if (read.image.isNull()) {
            continue;
        }
        if (std::optional<QByteArray> data = downscaledImageData(read.image)) {
            return data;
        }
    }
    return std::nullopt;
}

bool LogoButton::dropURLs(const QList<QUrl> &urls)
{
    std::optional<QByteArray> data = droppedImage(urls);
    if (!data) {
        return false;
    }
    // Must be set before openEditor, which reads it while building the sheet.
    m_incoming = std::move(data);
    openEditor();
    return true;
}

QMenu *LogoButton::makeContextMenu()
{
    auto *menu = new QMenu(this);
    const bool hasLogo = m_client.logo.has_value();
    QAction *edit = menu->addAction(hasLogo ? tr("Edit Logo…") : tr("Choose Logo…"));
    edit->setObjectName(QStringLiteral("editLogo"));
    connect(edit, &QAction::triggered, this, &LogoButton::openEditor);
    if (hasLogo) {
        QAction *remove = menu->addAction(tr("Remove Logo"));
        remove->setObjectName(QStringLiteral("removeLogo"));
        connect(remove, &QAction::triggered, this, [this] {
            if (m_set) {
                m_set(std::nullopt, std::nullopt);
            }
        });
    }
    return menu;
}

void LogoButton::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeContextMenu();
    // popup returns at once, so the menu has to delete itself; otherwise each one would stay a
    // child of the button for the button's lifetime.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LogoButton::enterEvent(QEnterEvent *event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void LogoButton::leaveEvent(QEvent *event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void LogoButton::dragEnterEvent(QDragEnterEvent *event)
{
    // Checks for URLs alone, without reading files during the drag; dropEvent finds out whether
    // one of them is an image.
    if (event->mimeData()->hasUrls()) {
        m_dropping = true;
        update();
        event->acceptProposedAction();
    }
}

void LogoButton::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropping = false;
    update();
}

void LogoButton::dropEvent(QDropEvent *event)
{
    m_dropping = false;
    update();
    if (dropURLs(event->mimeData()->urls())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void LogoButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ClientAvatar::paint(painter, QRectF(0, 0, size, size), m_client, palette());
    if (!m_hovering && !m_dropping) {
        return;
    }
    // The pencil badge over the bottom-right corner.
    const QRectF badge(size - 18 + 3 - 3, size - 18 + 3 - 3, 18, 18);
    painter.setPen(QPen(palette().color(QPalette::Window), 1.5));
    painter.setBrush(inkColour());
    // Inset by half the 1.5 pen, so the outline stays inside the 18-point box that ends at the
    // widget's edge.
    painter.drawEllipse(badge.adjusted(0.75, 0.75, -0.75, -0.75));
    QPen pencil(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pencil);
    const QPointF c = badge.center();
    painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3, -3));
}

std::optional<QByteArray> chooseLogoFile(QWidget *parent, const QString &message)
{
    return chooseImage(parent, message).data;
}

} // namespace wl

#include "moc_LogoButton.cpp"
