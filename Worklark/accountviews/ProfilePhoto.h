#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QSlider;

namespace wl {

class Account;

// Placing a picked photo in the round frame: its drawn size, the offset range
// that keeps the frame's square covered, and the square JPEG cut from it.
// Offsets are in points from the frame's centre, x to the right, y downward.
namespace profilephoto {

inline constexpr double frame = 150;
inline constexpr int outputSide = 256;
inline constexpr int jpegQuality = 80;
inline constexpr double minimumZoom = 1;
inline constexpr double maximumZoom = 4;
inline constexpr double dragThreshold = 10;

// At zoom 1 the shorter side spans the frame exactly.
QSizeF displaySize(QSizeF imageSize, double zoom);
QPointF clampedOffset(QSizeF imageSize, double zoom, QPointF offset);
// What the frame's square shows, at 256 by 256 pixels, white where the image
// is transparent; none when it cannot be drawn or encoded.
std::optional<QByteArray> croppedPhoto(const QImage &image, double zoom, QPointF offset);

} // namespace profilephoto

// Asks for an image file; none when cancelled or unreadable.
using PhotoChooser = std::function<std::optional<QImage>(QWidget *parent)>;
std::optional<QImage> choosePhotoFile(QWidget *parent);

// The photo area of the profile sheet: the current photo in a circle, or an
// invitation to add one; a picked photo is placed by dragging and zooming.
// It stores nothing: the sheet's Save reads its state.
class ProfilePhotoArea : public QWidget
{
    Q_OBJECT
public:
    ProfilePhotoArea(Account *account, PhotoChooser choose, QWidget *parent = nullptr);

    const std::optional<QImage> &picked() const { return m_picked; }
    QPointF offset() const { return m_offset; }
    QPointF dragStart() const { return m_dragStart; }
    double zoom() const { return m_zoom; }
    bool removePhoto() const { return m_removePhoto; }

    // The photo the profile has now: the account's, else this computer's; none
    // after "Remove photo".
    std::optional<QImage> currentPhoto() const;
    bool hasPhoto() const { return m_picked || currentPhoto(); }
    // The picked photo as the stored square, at the current placing.
    std::optional<QByteArray> croppedPhoto() const;

    void choosePhoto();
    // A drag on the picked photo, by its translation since the drag began.
    void dragBy(QPointF translation);
    void endDrag();
    void setZoom(double zoom);
    void remove();
    // A click on the circle: chooses only while nothing is picked.
    void circleClicked();

    QWidget *circle() const { return m_circle; }
    QAbstractButton *cameraButton() const { return m_camera; }
    QSlider *zoomSlider() const { return m_slider; }
    QPushButton *removeButton() const { return m_remove; }
    QString circleToolTip() const;
    QString cameraToolTip() const;
    QString cameraSymbol() const;

    // How the circle is drawn, for the area and its tests.
    void paintCircle(QPainter &painter, const QRectF &square) const;

Q_SIGNALS:
    void changed();

private:
    void refresh();

    Account *m_account;
    PhotoChooser m_choose;
    std::optional<QImage> m_picked;
    // The picked photo at no more than the pixels the frame can show, for drawing.
    QImage m_shown;
    QPointF m_offset;
    QPointF m_dragStart;
    double m_zoom = 1;
    bool m_removePhoto = false;

    QWidget *m_circle = nullptr;
    QAbstractButton *m_camera = nullptr;
    QWidget *m_zoomRow = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_remove = nullptr;
};

} // namespace wl
