#include "TeamBadge.h"

#include "Avatar.h"

#include "look/SecondaryText.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace wl {

TeamBadge::TeamBadge(const QString &name, const QString &id, int size, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
    , m_id(id)
    , m_size(size)
{
    setFixedSize(size, size);
    setToolTip(name);
}

QString TeamBadge::initials(const QString &name)
{
    QString letters;
    int taken = 0;
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (taken == 2) {
            break;
        }
        const char32_t first = word.toUcs4().value(0);
        if (!QChar::isLetter(first)) {
            continue;
        }
        letters += firstCharacter(word);
        ++taken;
    }
    return letters.toUpper();
}

quint32 TeamBadge::idHash(const QString &id)
{
    quint32 hash = 7;
    for (const char32_t value : id.toUcs4()) {
        hash = hash * 31u + value;
    }
    return hash;
}

std::pair<QColor, QColor> TeamBadge::colours(const QString &id)
{
    const double hue1 = double(idHash(id) % 360u) / 360.0;
    double hue2 = hue1 + 0.08;
    hue2 -= std::floor(hue2);
    return {QColor::fromHsvF(float(hue1), 0.55f, 0.85f), QColor::fromHsvF(float(hue2), 0.7f, 0.6f)};
}

void TeamBadge::paint(QPainter &painter, const QRectF &frame, const QString &name, const QString &id)
{
    const qreal side = std::min(frame.width(), frame.height());
    const QRectF square(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const auto [top, bottom] = colours(id);
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(square, side * 0.28, side * 0.28);
    painter.fillPath(shape, gradient);
    const QString letters = initials(name);
    if (!letters.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(std::max(1, int(std::lround(side * (letters.size() <= 1 ? 0.5 : 0.42)))));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(square, Qt::AlignCenter, letters);
    }
    painter.restore();
}

QPixmap TeamBadge::pixmap(const QString &name, const QString &id, int size, qreal ratio)
{
    QPixmap picture(QSize(size, size) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, QRectF(0, 0, size, size), name, id);
    return picture;
}

void TeamBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), m_name, m_id);
}

namespace {

// A face with a ring in the window's colour over its edge, so that overlapping faces stay apart.
class RingedAvatar : public Avatar
{
public:
    using Avatar::Avatar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Avatar::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Window), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

FacePile::FacePile(const QList<Face> &members, int size, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("facePile"));
    // Each face covers the one before it by 30 % of its size; a layout cannot overlap, so they are placed here.
    const int step = size - int(std::lround(size * 0.3));
    int x = 0;
    int width = 0;
    for (qsizetype index = 0; index < std::min<qsizetype>(shown, members.size()); ++index) {
        const Face &face = members.at(index);
        auto *avatar = new RingedAvatar(face.photo, face.name, size, this);
        avatar->setObjectName(QStringLiteral("face:") + face.id);
        avatar->setToolTip(face.name);
        avatar->move(x, 0);
        width = x + size;
        x += step;
    }
    if (members.size() > shown) {
        auto *more = new QLabel(tr("+%1").arg(members.size() - shown), this);
        more->setObjectName(QStringLiteral("more"));
        QFont font = more->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        font.setWeight(QFont::DemiBold);
        more->setFont(font);
        makeSecondary(more);
        more->adjustSize();
        const int left = width + int(std::lround(size * 0.4));
        more->move(left, (size - more->height()) / 2);
        width = left + more->width();
    }
    setFixedSize(width, size);
}

} // namespace wl

#include "moc_TeamBadge.cpp"
