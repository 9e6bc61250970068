/*
 * Lets the user pick, place, zoom and remove a profile photo, and renders the chosen square as a
 * JPEG. PhotoCircle and CameraButton turn mouse input into calls on ProfilePhotoArea, which holds
 * the picked image, zoom, offset and removal mark. Choosing and removing end in refresh, which
 * sets the controls from that state and emits changed; dragging and zooming only repaint the
 * circle. Painting, clamping and cropping all measure with displaySize, so the exported square
 * matches what the circle's frame shows. A picked photo takes precedence over the account's own.
 */
#include "ProfilePhoto.h"

#include "accounts/Account.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "pictures/ImageReading.h"
#include "pictures/Picture.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace wl {

namespace profilephoto {

QSizeF displaySize(QSizeF imageSize, double zoom)
{
    const double k = frame / std::max(std::min(imageSize.width(), imageSize.height()), 1.0);
    return {imageSize.width() * k * zoom, imageSize.height() * k * zoom};
}

// Offsets run from the centred position, and half the overhang is the furthest the image can move
// before the frame shows a gap. For 266.7 x 200 in a frame of 200 the limits are 33.3 and 0, so
// (50, 10) becomes (33.3, 0).
QPointF clampedOffset(QSizeF imageSize, double zoom, QPointF offset)
{
    const QSizeF shown = displaySize(imageSize, zoom);
    const double limitX = (shown.width() - frame) / 2;
    const double limitY = (shown.height() - frame) / 2;
    // Written out rather than std::clamp: an image under a point across has a
    // negative limit, and then the upper bound wins.
    return {std::min(std::max(offset.x(), -limitX), limitX), std::min(std::max(offset.y(), -limitY), limitY)};
}

std::optional<QByteArray> croppedPhoto(const QImage &image, double zoom, QPointF offset)
{
    if (image.isNull()) {
        return std::nullopt;
    }
    const QSizeF points = image.deviceIndependentSize();
    const QSizeF shown = displaySize(points, zoom);
    const double limitX = (shown.width() - frame) / 2;
    const double limitY = (shown.height() - frame) / 2;
    // Shown points for each point of the image; dividing by it leads from the screen back to the
    // image.
    const double m = shown.width() / points.width();
    // The frame's square in the image's own points (origin top-left, y down).
    const double ratio = image.devicePixelRatio();
    // Moving the image right moves the source left, hence the minus. With a frame of 200, a 400 x
    // 300 image at zoom 2 has limits 166.7 and 100 and m = 1.333, so offset (0, 0) reads a square
    // of 150 from (125, 75), and offset (40, 0) reads from (95, 75). The ratio turns points into
    // pixels.
    const QRectF source((limitX - offset.x()) / m * ratio, (limitY - offset.y()) / m * ratio, frame / m * ratio,
                        frame / m * ratio);

    QImage square(outputSide, outputSide, QImage::Format_RGB32);
    if (square.isNull()) {
        return std::nullopt;
    }
    // JPEG has no transparency, so the clear parts of a photo come out white.
    square.fill(Qt::white);
    {
        QPainter painter(&square);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QImage plain = image;
        // The source rectangle is already in pixels, so the copy's ratio is set to 1 to have it
        // taken as it stands. The caller's image keeps its own ratio.
        plain.setDevicePixelRatio(1);
        painter.drawImage(QRectF(0, 0, outputSide, outputSide), plain, source);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(jpegQuality);
    if (!writer.write(square) || data.isEmpty()) {
        return std::nullopt;
    }
    return data;
}

} // namespace profilephoto

// Gives nothing both when no path comes back and when the file can't be read as an image, so the
// caller can't tell the two apart.
std::optional<QImage> choosePhotoFile(QWidget *parent)
{
    const std::optional<QString> path = chooseImageFile(parent, ProfilePhotoArea::tr("Choose a photo of yourself"));
    if (!path) {
        return std::nullopt;
    }
    QImage image = readImageFile(*path).image;
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

namespace {

using namespace profilephoto;

// The round photo: clicks count only inside the circle, and a press that moves
// 10 points drags the picked photo.
class PhotoCircle : public QWidget
{
public:
    PhotoCircle(ProfilePhotoArea *area, QWidget *parent)
        : QWidget(parent)
        , m_area(area)
    {
        setObjectName(QStringLiteral("photoCircle"));
        setFixedSize(static_cast<int>(frame), static_cast<int>(frame));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_area->paintCircle(painter, QRectF(rect()));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // A press outside the circle is passed on to the parent and leaves m_pressed unset, so the
        // move and release that follow do nothing here.
        if (event->button() != Qt::LeftButton || !inside(event->position())) {
            event->ignore();
            return;
        }
        m_pressed = true;
        m_dragging = false;
        m_pressAt = event->position();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_pressed || !m_area->picked()) {
            return;
        }
        const QPointF moved = event->position() - m_pressAt;
        // Once the threshold is passed the drag stays on, even if the pointer returns close to
        // where it started, so the release can't turn into a click.
        if (!m_dragging && std::hypot(moved.x(), moved.y()) >= dragThreshold) {
            m_dragging = true;
        }
        if (m_dragging) {
            // Passes the whole distance from the press, not the step since the last event; dragBy
            // relies on that.
            m_area->dragBy(moved);
        }
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!m_pressed) {
            return;
        }
        m_pressed = false;
        if (m_dragging) {
            m_dragging = false;
            m_area->endDrag();
        } else if (inside(event->position())) {
            m_area->circleClicked();
        }
    }

private:
    bool inside(QPointF point) const
    {
        // QRectF gives the true middle. QRect's own centre is a whole number and would sit half a
        // point off for an even side.
        const QPointF fromCentre = point - QRectF(rect()).center();
        return std::hypot(fromCentre.x(), fromCentre.y()) <= frame / 2;
    }

    ProfilePhotoArea *m_area;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_dragging = false;
};

class CameraButton : public QAbstractButton
{
public:
    static constexpr int side = 36;

    CameraButton(ProfilePhotoArea *area, QWidget *parent)
        : QAbstractButton(parent)
        , m_area(area)
    {
        setObjectName(QStringLiteral("camera"));
        setFixedSize(side, side);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half of the 3-wide pen falls outside the ellipse, so an inset of 1.5 puts the ring's
        // outer edge exactly on the widget's edge.
        const QRectF disc = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(palette().color(QPalette::Window), 3));
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawEllipse(disc);
        const QIcon symbol = symbolIcon(m_area->cameraSymbol(), Qt::white);
        const QSize glyph(17, 17);
        symbol.paint(&painter, QRect(QPoint((side - glyph.width()) / 2, (side - glyph.height()) / 2), glyph));
    }

    // QAbstractButton asks this before it accepts a press, so the corners of the square around the
    // disc don't count as the button.
    bool hitButton(const QPoint &pos) const override
    {
        const QPointF fromCentre = QPointF(pos) - QRectF(rect()).center();
        return std::hypot(fromCentre.x(), fromCentre.y()) <= side / 2.0;
    }

private:
    ProfilePhotoArea *m_area;
};

QLabel *symbolLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(symbolIcon(name, secondaryTextColour(parent->palette())).pixmap(16, 16));
    return label;
}

} // namespace

ProfilePhotoArea::ProfilePhotoArea(Account *account, PhotoChooser choose, QWidget *parent)
    : QWidget(parent)
    , m_account(account)
    , m_choose(choose ? std::move(choose) : PhotoChooser(choosePhotoFile))
{
    setObjectName(QStringLiteral("photoArea"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto *square = new QWidget(this);
    square->setFixedSize(static_cast<int>(frame), static_cast<int>(frame));
    m_circle = new PhotoCircle(this, square);
    // Created after the circle, so it is stacked above it and gets the clicks where the two
    // overlap.
    m_camera = new CameraButton(this, square);
    // Over the bottom-trailing corner, moved 6 points in from it.
    m_camera->move(static_cast<int>(frame) - CameraButton::side - 6, static_cast<int>(frame) - CameraButton::side - 6);
    connect(m_camera, &QAbstractButton::clicked, this, &ProfilePhotoArea::choosePhoto);
    layout->addWidget(square, 0, Qt::AlignHCenter);

    m_zoomRow = new QWidget(this);
    auto *zoomRow = new QHBoxLayout(m_zoomRow);
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->setSpacing(8);
    zoomRow->addWidget(symbolLabel(QStringLiteral("minus.magnifyingglass"), m_zoomRow));
    m_slider = new QSlider(Qt::Horizontal, m_zoomRow);
    m_slider->setObjectName(QStringLiteral("zoom"));
    m_slider->setAccessibleName(tr("Zoom"));
    m_slider->setFixedWidth(static_cast<int>(frame));
    // QSlider holds whole numbers, so zoom is kept in thousandths: 1500 stands for 1.5. The range
    // is set before valueChanged is connected, so a value moved by it doesn't reach setZoom.
    m_slider->setRange(static_cast<int>(minimumZoom * 1000), static_cast<int>(maximumZoom * 1000));
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { setZoom(value / 1000.0); });
    zoomRow->addWidget(m_slider);
    zoomRow->addWidget(symbolLabel(QStringLiteral("plus.magnifyingglass"), m_zoomRow));
    layout->addWidget(m_zoomRow, 0, Qt::AlignHCenter);

    m_hint = new QLabel(tr("Drag the photo to place it"), this);
    m_hint->setObjectName(QStringLiteral("dragHint"));
    QFont caption = m_hint->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_hint->setFont(caption);
    makeSecondary(m_hint);
    layout->addWidget(m_hint, 0, Qt::AlignHCenter);

    m_remove = new QPushButton(tr("Remove photo"), this);
    m_remove->setObjectName(QStringLiteral("removePhoto"));
    m_remove->setFlat(true);
    m_remove->setAutoDefault(false);
    m_remove->setCursor(Qt::PointingHandCursor);
    QPalette destructive = m_remove->palette();
    destructive.setColor(QPalette::ButtonText, QColor(0xE0, 0x3B, 0x30));
    m_remove->setPalette(destructive);
    connect(m_remove, &QPushButton::clicked, this, &ProfilePhotoArea::remove);
    layout->addWidget(m_remove, 0, Qt::AlignHCenter);

    // Without an account there is nothing to follow, and currentPhoto then gives nothing.
    if (m_account) {
        connect(m_account, &Account::infoChanged, this, &ProfilePhotoArea::refresh);
        connect(m_account, &Account::localPhotoChanged, this, &ProfilePhotoArea::refresh);
    }
    // Comes last because refresh touches the circle, camera, slider, hint and both rows of
    // controls, which must exist by then.
    refresh();
}

// Finds the photo to show when none is picked: nothing after a removal, otherwise the one in the
// account's info, otherwise the local one. A photo in the info that fails to decode gives nothing
// and doesn't fall back to the local one.
std::optional<QImage> ProfilePhotoArea::currentPhoto() const
{
    if (m_removePhoto || !m_account) {
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    const std::optional<AccountInfo> &info = m_account->info();
    if (info && info->photo) {
        const auto decoded = QByteArray::fromBase64Encoding(info->photo->toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return std::nullopt;
        }
        bytes = *decoded;
    } else {
        bytes = m_account->localPhoto();
    }
    const std::optional<Picture> picture = loadPicture(bytes);
    if (!picture) {
        return std::nullopt;
    }
    return picture->image;
}

std::optional<QByteArray> ProfilePhotoArea::croppedPhoto() const
{
    if (!m_picked) {
        return std::nullopt;
    }
    // Cuts from the picked image at full size and not from m_shown, which may have been reduced
    // for drawing.
    return profilephoto::croppedPhoto(*m_picked, m_zoom, m_offset);
}

void ProfilePhotoArea::choosePhoto()
{
    const std::optional<QImage> image = m_choose(window());
    if (!image || image->isNull()) {
        // Leaves an earlier pick, its zoom and its place as they were.
        return;
    }
    m_picked = *image;
    // Drawing a large photo scaled on every move is slow; the frame never shows
    // more than its side times the largest zoom.
    const double most = frame * maximumZoom * 2;
    const QSize pixels = image->size();
    // The shorter side decides, as it is the one that must fill the frame. With a frame of 200 and
    // a largest zoom of 4 the bound is 1600, so 6000 x 4000 is reduced to 2400 x 1600.
    if (std::min(pixels.width(), pixels.height()) > most) {
        m_shown = image->scaled(pixels.scaled(QSize(static_cast<int>(most), static_cast<int>(most)),
                                              Qt::KeepAspectRatioByExpanding),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        m_shown = *image;
    }
    // A new pick cancels an earlier removal and starts centred at zoom 1; refresh then brings the
    // slider into line.
    m_removePhoto = false;
    m_zoom = 1;
    m_offset = {};
    m_dragStart = {};
    refresh();
}

void ProfilePhotoArea::dragBy(QPointF translation)
{
    if (!m_picked) {
        return;
    }
    // Adds the whole translation to a fixed start, so clamped overshoot doesn't build up: the
    // photo stands where the pointer's total distance puts it.
    m_offset = clampedOffset(m_picked->deviceIndependentSize(), m_zoom, m_dragStart + translation);
    m_circle->update();
}

void ProfilePhotoArea::endDrag()
{
    // The next drag adds its translation to this point; otherwise the photo would jump back to
    // where this drag began.
    m_dragStart = m_offset;
}

void ProfilePhotoArea::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    if (m_picked) {
        // Zooming out shrinks the limits. For a 400 x 300 image in a frame of 200, an x offset of
        // 166.7 fits at zoom 2 but is pulled back to 33.3 at zoom 1.
        m_offset = clampedOffset(m_picked->deviceIndependentSize(), m_zoom, m_offset);
    }
    // The slider's valueChanged calls this method, so its signals are held back while the value is
    // written. lround keeps a product such as 1000.9999 from being cut to 1000.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(static_cast<int>(std::lround(m_zoom * 1000)));
    m_circle->update();
}

void ProfilePhotoArea::remove()
{
    // Only marks the removal, and the account isn't touched here. The mark hides the account's
    // photo in currentPhoto until another photo is chosen.
    m_removePhoto = true;
    refresh();
}

void ProfilePhotoArea::circleClicked()
{
    // With a photo picked, a click on the circle does nothing, so a drag that falls short of the
    // threshold doesn't open the chooser. The camera button still opens it.
    if (!m_picked) {
        choosePhoto();
    }
}

QString ProfilePhotoArea::circleToolTip() const
{
    return hasPhoto() ? tr("Change the photo") : tr("Add a photo");
}

QString ProfilePhotoArea::cameraToolTip() const
{
    return hasPhoto() ? tr("Choose another photo") : tr("Add a photo");
}

QString ProfilePhotoArea::cameraSymbol() const
{
    return hasPhoto() ? QStringLiteral("camera.fill") : QStringLiteral("plus");
}

void ProfilePhotoArea::refresh()
{
    const bool picked = m_picked.has_value();
    // "Remove photo" is offered only for the account's own photo, not for a fresh pick.
    const bool current = !picked && currentPhoto().has_value();
    m_zoomRow->setVisible(picked);
    m_hint->setVisible(picked);
    m_remove->setVisible(current);
    m_circle->setToolTip(circleToolTip());
    m_camera->setToolTip(cameraToolTip());
    m_camera->setAccessibleName(cameraToolTip());
    {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(static_cast<int>(std::lround(m_zoom * 1000)));
    }
    m_circle->update();
    m_camera->update();
    // Sent last, so a listener finds the controls already up to date. The call from the
    // constructor comes before anyone can connect.
    Q_EMIT changed();
}

// Draws the first that exists of picked photo, current photo and "Add photo" placeholder. The
// painter belongs to the caller, so its clip, pen and font are restored at the end.
void ProfilePhotoArea::paintCircle(QPainter &painter, const QRectF &square) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath round;
    round.addEllipse(square);
    painter.setClipPath(round);
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.1);
    painter.fillPath(round, fill);

    const QPointF centre = square.center();
    if (m_picked) {
        const QSizeF size = displaySize(m_picked->deviceIndependentSize(), m_zoom);
        // Takes its size from the picked image, so a reduced m_shown is stretched to the same
        // place. In a frame of 200, a width of 266.7 with offset 33.3 starts at 100 + 33.3 - 133.3
        // = 0, flush with the left edge.
        const QRectF placed(centre + m_offset - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawImage(placed, m_shown);
    } else if (const std::optional<QImage> photo = currentPhoto()) {
        // Expanding fills the whole circle and lets the longer side run over, where the clip cuts
        // it off.
        const QSizeF size = photo->deviceIndependentSize().scaled(square.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), *photo);
    } else {
        const QColor secondary = secondaryTextColour(palette());
        const double symbolSide = 0.28 * frame;
        QFont label = font();
        label.setWeight(QFont::Medium);
        const QFontMetricsF metrics(label);
        // Symbol, gap of 6 and text line are centred as one block. With a frame of 200 and a text
        // height of 16, that is 56 + 6 + 16 = 78, so the block starts at 61 and the text at 123.
        const double height = symbolSide + 6 + metrics.height();
        const double top = centre.y() - height / 2;
        symbolIcon(QStringLiteral("person.crop.circle.badge.plus"), secondary)
            .paint(&painter, QRectF(centre.x() - symbolSide / 2, top, symbolSide, symbolSide).toRect());
        painter.setFont(label);
        painter.setPen(secondary);
        painter.drawText(QRectF(square.left(), top + symbolSide + 6, square.width(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, tr("Add photo"));
    }
    painter.restore();
}

} // namespace wl

#include "moc_ProfilePhoto.cpp"
