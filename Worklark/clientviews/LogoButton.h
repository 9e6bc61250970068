#pragma once

#include "LogoEditor.h"

#include "datastore/Client.h"

#include <QAbstractButton>
#include <QPointer>

class QMimeData;

namespace wl {

// A client's avatar that leads to the logo editor: a click (or, without a
// logo, a chosen image), a dropped image file or the context menu. It never
// writes records itself; set does.
class LogoButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int size = 44;
    static constexpr int editorSide = 220;

    LogoButton(const Client &client, LogoSetter set, LogoChooser choose, QWidget *parent = nullptr);

    void setClient(const Client &client);
    const Client &client() const { return m_client; }
    bool hovering() const { return m_hovering; }
    bool dropping() const { return m_dropping; }
    const std::optional<QByteArray> &incoming() const { return m_incoming; }
    LogoEditor *editor() const { return m_editor; }

    // Opens the editor sheet on the client's logo, or on an incoming image.
    void openEditor();
    // The first dropped file that reads as an image, downscaled; none refuses the drop.
    static std::optional<QByteArray> droppedImage(const QList<QUrl> &urls);
    bool dropURLs(const QList<QUrl> &urls);
    QMenu *makeContextMenu();

    QSize sizeHint() const override { return {size, size}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void clicked();
    void updateTexts();

    Client m_client;
    LogoSetter m_set;
    LogoChooser m_choose;
    bool m_hovering = false;
    bool m_dropping = false;
    std::optional<QByteArray> m_incoming;
    QPointer<LogoEditor> m_editor;
};

} // namespace wl
