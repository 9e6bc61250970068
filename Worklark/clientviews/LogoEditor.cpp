/*
 * Lets the user place a logo in its circle and hands the outcome to m_save. The working copy is
 * m_logo plus m_framing, where an empty m_framing means the picture's default placement. Mouse,
 * pinch and slider input all end in dragBy or setZoom, which write m_framing and call showFraming
 * to bring picture, slider and Reset button in line. A different image changes which widgets are
 * needed, so chooseImage goes through rebuild instead. Cancel drops the working copy without
 * calling m_save.
 */
#include "LogoEditor.h"

#include "look/Divider.h"
#include "look/SecondaryText.h"
#include "pictures/ClientAvatar.h"
#include "pictures/FramedPicture.h"
#include "pictures/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

// The slider works in hundredths of the zoom.
constexpr int sliderScale = 100;
// Measured from the press in the picture's coordinates: a move of (6, 7) is about 9.2 and does
// nothing, (6, 8) is exactly 10 and starts a drag. A plain click therefore leaves m_framing unset.
constexpr double dragThreshold = 10;

// The empty circle of an editor without a picture.
class NoLogoCircle : public QWidget
{
public:
    explicit NoLogoCircle(int side)
    {
        setFixedSize(side, side);
        setObjectName(QStringLiteral("noLogo"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
        painter.setPen(secondaryTextColour(palette()));
        // This class has no Q_OBJECT, so the text is looked up under LogoEditor's translation
        // context by naming it.
        painter.drawText(rect(), Qt::AlignCenter, LogoEditor::tr("No logo"));
    }
};

} // namespace

LogoEditor::LogoEditor(const QString &name, LogoSetter save, LogoChooser choose, const std::optional<QByteArray> &logo,
                       const std::optional<Framing> &framing, int side, QWidget *parent)
    : QDialog(parent)
    , m_name(name)
    , m_save(std::move(save))
    , m_choose(std::move(choose))
    , m_logo(logo)
    , m_framing(framing)
    , m_side(side)
{
    setObjectName(QStringLiteral("logoEditor"));
    setFixedWidth(340);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto *title = new QLabel;
    // The client's name is user text; plain format shows markup characters in it literally.
    title->setTextFormat(Qt::PlainText);
    title->setText(tr("Logo for %1").arg(name));
    setWindowTitle(title->text());
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    m_pictureArea = new QVBoxLayout;
    m_pictureArea->setSpacing(16);
    column->addLayout(m_pictureArea);

    auto *chooseRow = new QHBoxLayout;
    chooseRow->addStretch(1);
    auto *chooseButton = new QPushButton(tr("Choose Image…"));
    chooseButton->setObjectName(QStringLiteral("chooseImage"));
    // Push buttons in a QDialog are auto-default, so Return would press the focused one. Turning
    // that off here and on the others leaves Return to Done.
    chooseButton->setAutoDefault(false);
    connect(chooseButton, &QPushButton::clicked, this, &LogoEditor::chooseImage);
    chooseRow->addWidget(chooseButton);
    m_reset = new QPushButton(tr("Reset"));
    m_reset->setObjectName(QStringLiteral("reset"));
    m_reset->setAutoDefault(false);
    connect(m_reset, &QPushButton::clicked, this, &LogoEditor::reset);
    chooseRow->addWidget(m_reset);
    chooseRow->addStretch(1);
    column->addLayout(chooseRow);
    column->addWidget(makeDivider());

    auto *endRow = new QHBoxLayout;
    m_remove = new QPushButton(tr("Remove Logo"));
    m_remove->setObjectName(QStringLiteral("removeLogo"));
    m_remove->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, this, &LogoEditor::removeLogo);
    endRow->addWidget(m_remove);
    endRow->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    endRow->addWidget(cancel);
    auto *doneButton = new QPushButton(tr("Done"));
    doneButton->setObjectName(QStringLiteral("done"));
    doneButton->setDefault(true);
    connect(doneButton, &QPushButton::clicked, this, &LogoEditor::saveAndClose);
    endRow->addWidget(doneButton);
    column->addLayout(endRow);
    // Comes last because rebuild sets the visibility of m_reset and m_remove, which must exist by
    // then.
    rebuild();
}

// Asks whether the bytes decode, which is stricter than having a logo: m_logo can hold data that
// loads as no picture.
bool LogoEditor::hasPicture() const
{
    return loadPicture(m_logo).has_value();
}

// The default is worked out on each call and not stored, so looking at a picture does not count as
// framing it.
Framing LogoEditor::shownFraming() const
{
    if (m_framing) {
        return *m_framing;
    }
    const std::optional<Picture> picture = loadPicture(m_logo);
    return picture ? defaultFraming(*picture) : Framing {};
}

// Replaces everything in the picture area to suit m_logo. takeAt merely detaches an item, so the
// item is deleted here and its widget separately through deleteLater.
void LogoEditor::rebuild()
{
    while (QLayoutItem *item = m_pictureArea->takeAt(0)) {
        if (item->widget()) {
            item->widget()->deleteLater();
        } else if (item->layout()) {
            while (QLayoutItem *inner = item->layout()->takeAt(0)) {
                if (inner->widget()) {
                    inner->widget()->deleteLater();
                }
                delete inner;
            }
        }
        delete item;
    }
    // The old widgets are on their way out; without a picture these stay null, and showFraming and
    // eventFilter rely on that to leave them alone.
    m_picture = nullptr;
    m_slider = nullptr;
    const std::optional<Picture> picture = loadPicture(m_logo);
    if (picture) {
        m_picture = new FramedPicture(*picture, shownFraming(), m_side);
        m_picture->setObjectName(QStringLiteral("framedPicture"));
        m_picture->setFixedSize(m_side, m_side);
        m_picture->setCursor(Qt::OpenHandCursor);
        m_picture->installEventFilter(this);
        m_picture->setAttribute(Qt::WA_AcceptTouchEvents);
        m_pictureArea->addWidget(m_picture, 0, Qt::AlignHCenter);
        auto *zoomRow = new QHBoxLayout;
        zoomRow->setSpacing(8);
        auto *smaller = new QLabel(QStringLiteral("−"));
        auto *larger = new QLabel(QStringLiteral("+"));
        makeSecondary(smaller);
        makeSecondary(larger);
        m_slider = new QSlider(Qt::Horizontal);
        m_slider->setObjectName(QStringLiteral("zoom"));
        // Gives 30 to 500. The range is set before connecting because it lifts the slider's
        // initial 0 to 30, and that valueChanged would otherwise be stored as a zoom of 0.3.
        m_slider->setRange(int(minimumZoom * sliderScale), int(maximumZoom * sliderScale));
        connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
            // A position that already matches the rounded zoom is ignored, so a pinched zoom of
            // 1.234 is not cut to 1.23 by a slider standing at 123.
            if (std::lround(shownFraming().zoom * sliderScale) != value) {
                setZoom(double(value) / sliderScale);
            }
        });
        zoomRow->addWidget(smaller);
        zoomRow->addWidget(m_slider, 1);
        zoomRow->addWidget(larger);
        // Wrapping the row in a widget lets the next rebuild drop labels and slider together.
        auto *zoomHost = new QWidget;
        zoomHost->setFixedWidth(m_side + 40);
        zoomHost->setLayout(zoomRow);
        zoomRow->setContentsMargins(0, 0, 0, 0);
        m_pictureArea->addWidget(zoomHost, 0, Qt::AlignHCenter);
        auto *hint = new QLabel(tr("Drag to move it, slide or pinch to zoom."));
        makeSecondary(hint);
        QFont font = hint->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        hint->setFont(font);
        hint->setAlignment(Qt::AlignCenter);
        m_pictureArea->addWidget(hint);
    } else {
        m_pictureArea->addWidget(new NoLogoCircle(m_side), 0, Qt::AlignHCenter);
    }
    m_reset->setVisible(picture.has_value());
    // Depends on the bytes rather than on a decoded picture, so a logo that fails to load can
    // still be removed.
    m_remove->setVisible(m_logo.has_value());
    showFraming();
}

void LogoEditor::showFraming()
{
    const Framing shown = shownFraming();
    if (m_picture) {
        m_picture->setFraming(shown);
    }
    if (m_slider) {
        // Moving the slider from code must not come back through valueChanged as if the user had
        // zoomed.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(int(std::lround(shown.zoom * sliderScale)));
    }
    // Reset is offered once a framing has been set, even one that happens to equal the default.
    m_reset->setEnabled(m_framing.has_value());
}

// translation is the whole way since the press, so it is added to the framing remembered at the
// first call, not to the latest one. With a side of 220, moving 44 to the right adds 0.2 to x;
// going on to 66 makes it 0.3 in total. Without endDrag the next drag would start from the old
// origin.
void LogoEditor::dragBy(QPointF translation)
{
    if (!m_dragStart) {
        m_dragStart = shownFraming();
    }
    m_framing = Framing {m_dragStart->zoom, m_dragStart->x + translation.x() / m_side,
                         m_dragStart->y + translation.y() / m_side};
    showFraming();
}

void LogoEditor::endDrag()
{
    m_dragStart.reset();
}

// magnification is relative to the zoom at the start of the pinch: from 2, a factor of 1.5 gives
// 3, and a factor of 3 asks for 6, which setZoom limits to 5. endPinch has to clear the start
// before another pinch.
void LogoEditor::pinchBy(double magnification)
{
    if (!m_zoomStart) {
        m_zoomStart = shownFraming().zoom;
    }
    setZoom(*m_zoomStart * magnification);
}

void LogoEditor::endPinch()
{
    m_zoomStart.reset();
}

void LogoEditor::setZoom(double zoom)
{
    const Framing shown = shownFraming();
    // Keeps the shown offsets, so zooming a picture that was on its default placement turns that
    // placement into an explicit one.
    m_framing = Framing {std::clamp(zoom, minimumZoom, maximumZoom), shown.x, shown.y};
    showFraming();
}

void LogoEditor::chooseImage()
{
    if (!m_choose) {
        return;
    }
    if (std::optional<QByteArray> data = m_choose(this, tr("Choose a logo for %1").arg(m_name))) {
        m_logo = std::move(data);
        // The framing was made for the previous picture; dropping it shows the new one at its own
        // default.
        m_framing.reset();
        rebuild();
    }
}

void LogoEditor::reset()
{
    m_framing.reset();
    showFraming();
}

// Takes effect at once, without waiting for Done: two nones go to m_save and the sheet closes as
// accepted.
void LogoEditor::removeLogo()
{
    if (m_save) {
        m_save(std::nullopt, std::nullopt);
    }
    accept();
}

void LogoEditor::saveAndClose()
{
    if (m_save) {
        if (m_logo) {
            // m_framing may be empty here, which passes on that the picture is to keep its default
            // placement.
            m_save(m_logo, m_framing);
        } else {
            m_save(std::nullopt, std::nullopt);
        }
    }
    accept();
}

bool LogoEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_pressAt = mouse->position();
                m_dragging = false;
                m_picture->setCursor(Qt::ClosedHandCursor);
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton) {
                const QPointF translation = mouse->position() - m_pressAt;
                // Once a drag is under way the threshold no longer applies, so the picture can be
                // moved back to within 10 of where it was pressed.
                if (m_dragging || std::hypot(translation.x(), translation.y()) >= dragThreshold) {
                    m_dragging = true;
                    dragBy(translation);
                }
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            m_picture->setCursor(Qt::OpenHandCursor);
            if (m_dragging) {
                endDrag();
            }
            m_dragging = false;
            return true;
        case QEvent::NativeGesture: {
            auto *gesture = static_cast<QNativeGestureEvent *>(event);
            if (gesture->gestureType() == Qt::ZoomNativeGesture) {
                // Each event carries the change since the last one.
                const double current = m_zoomStart ? shownFraming().zoom / *m_zoomStart : 1.0;
                // pinchBy wants the total factor since the start, so the change is multiplied onto
                // the factor reached so far. Starting at 2 and now at 3, that is 1.5; a change of
                // 0.1 makes 1.65 and a zoom of 3.3. As it is taken from the limited zoom, pinching
                // past 5 builds up no excess to undo.
                pinchBy(current * (1 + gesture->value()));
                return true;
            }
            if (gesture->gestureType() == Qt::EndNativeGesture) {
                endPinch();
                return true;
            }
            break;
        }
        case QEvent::Wheel:
            // Not consumed, so scrolling goes on to the picture and does not change the zoom here.
            return false;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace wl

#include "moc_LogoEditor.cpp"
