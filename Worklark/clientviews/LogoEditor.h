#pragma once

#include "datastore/Framing.h"

#include <QByteArray>
#include <QDialog>
#include <QPointF>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace wl {

class FramedPicture;

// Stores a logo and its framing; two nones remove the logo.
using LogoSetter = std::function<void(const std::optional<QByteArray> &logo, const std::optional<Framing> &framing)>;
// Asks for an image under a message; none when cancelled or unreadable.
using LogoChooser = std::function<std::optional<QByteArray>(QWidget *parent, const QString &message)>;

// The standard file panel for a logo, downscaled for storing.
std::optional<QByteArray> chooseLogoFile(QWidget *parent, const QString &message);

// The sheet in which a logo is placed in its circle by dragging and zooming.
// Nothing reaches the client before "Done" or "Remove Logo".
class LogoEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr double minimumZoom = 0.3;
    static constexpr double maximumZoom = 5;

    LogoEditor(const QString &name, LogoSetter save, LogoChooser choose, const std::optional<QByteArray> &logo,
               const std::optional<Framing> &framing, int side = 220, QWidget *parent = nullptr);

    const std::optional<QByteArray> &logo() const { return m_logo; }
    const std::optional<Framing> &framing() const { return m_framing; }
    // The framing shown: the stored one, else the picture's default.
    Framing shownFraming() const;
    bool hasPicture() const;

    // The gestures, in the picture's points since the gesture began.
    void dragBy(QPointF translation);
    void endDrag();
    void pinchBy(double magnification);
    void endPinch();
    void setZoom(double zoom);

    void chooseImage();
    void reset();
    void removeLogo();
    void saveAndClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void showFraming();

    QString m_name;
    LogoSetter m_save;
    LogoChooser m_choose;
    std::optional<QByteArray> m_logo;
    std::optional<Framing> m_framing;
    std::optional<Framing> m_dragStart;
    std::optional<double> m_zoomStart;
    int m_side;
    QVBoxLayout *m_pictureArea = nullptr;
    FramedPicture *m_picture = nullptr;
    QSlider *m_slider = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_remove = nullptr;
    QPointF m_pressAt;
    bool m_dragging = false;
};

} // namespace wl
