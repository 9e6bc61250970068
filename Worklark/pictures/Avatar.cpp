/*
 * Draws a person as a round picture: the decoded photo where there is one, otherwise initials or a
 * symbol on a faint disc. The widget keeps only the photo text and the name, and its paint event
 * hands them to the static paint, which also works on a caller's painter and frame. One helper
 * turns the text into a picture for both painting and showsPhoto, so the two agree on what counts
 * as a photo.
 */
#include "Avatar.h"

#include "Picture.h"

#include "look/SecondaryText.h"
#include "look/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

namespace wl {

namespace {

std::optional<Picture> photoPicture(const std::optional<QString> &photo)
{
    if (!photo) {
        return std::nullopt;
    }
    // Only the plain alphabet and its padding: a line break makes the text invalid too.
    const auto decoded = QByteArray::fromBase64Encoding(photo->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    return loadPicture(*decoded);
}

} // namespace

QString firstCharacter(const QString &word)
{
    // An empty word has no boundary ahead and the finder gives -1, so the word itself, empty, is
    // returned.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return word.left(end > 0 ? end : word.size());
}

QString initials(const QString &name)
{
    // Dropping empty parts keeps doubled or leading spaces from using up one of the two places: "
    // red  green blue" splits into three words and gives "RG".
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString letters;
    for (qsizetype index = 0; index < std::min<qsizetype>(2, words.size()); ++index) {
        letters += firstCharacter(words.at(index));
    }
    return letters.toUpper();
}

Avatar::Avatar(const std::optional<QString> &photo, const QString &name, int size, QWidget *parent)
    : QWidget(parent)
    , m_photo(photo)
    , m_name(name)
    , m_size(size)
{
    setFixedSize(size, size);
}

void Avatar::setPerson(const std::optional<QString> &photo, const QString &name)
{
    m_photo = photo;
    m_name = name;
    update();
}

bool Avatar::showsPhoto(const std::optional<QString> &photo)
{
    return photoPicture(photo).has_value();
}

void Avatar::paint(QPainter &painter, const QRectF &frame, const std::optional<QString> &photo, const QString &name,
                   const QPalette &palette)
{
    // The clip, font and pen set below belong to the caller's painter, so both ways out of this
    // method have to restore it.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QPainterPath circle;
    circle.addEllipse(frame);
    painter.setClipPath(circle);
    const qreal side = frame.width();
    if (const std::optional<Picture> picture = photoPicture(photo)) {
        // Filled, never stretched: the circle cuts what overflows.
        const QSizeF filled = picture->image.deviceIndependentSize().scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(frame.center() - QPointF(filled.width() / 2, filled.height() / 2), filled),
                          picture->image);
        painter.restore();
        return;
    }
    QColor fill = palette.color(QPalette::WindowText);
    fill.setAlphaF(0.1f);
    painter.fillPath(circle, fill);
    const QColor ink = secondaryTextColour(palette);
    const QString letters = initials(name);
    if (!letters.isEmpty()) {
        QFont font = painter.font();
        // A side of 40 gives 16 pixel letters; the lower bound is there because QFont refuses a
        // pixel size of zero.
        font.setPixelSize(std::max(1, int(std::lround(side * 0.4))));
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(frame, Qt::AlignCenter, letters);
    } else {
        const qreal symbol = side * 0.45;
        const QRectF box(frame.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol));
        symbolIcon(QStringLiteral("person.fill"), ink).paint(&painter, box.toAlignedRect());
    }
    painter.restore();
}

void Avatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_photo, m_name, palette());
}

} // namespace wl

#include "moc_Avatar.cpp"
