#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace wl {

// A team's square badge: a two-colour gradient whose hue follows from the team's
// identifier alone, with the team's initials on top.
class TeamBadge : public QWidget
{
    Q_OBJECT
public:
    TeamBadge(const QString &name, const QString &id, int size, QWidget *parent = nullptr);

    // The first character of each of the first two words that begin with a letter, upper-cased.
    static QString initials(const QString &name);
    // Starts at 7; for each Unicode scalar value: times 31 plus the value, wrapping at 32 bits.
    static quint32 idHash(const QString &id);
    // The gradient's top-leading and bottom-trailing colours.
    static std::pair<QColor, QColor> colours(const QString &id);
    static void paint(QPainter &painter, const QRectF &frame, const QString &name, const QString &id);
    static QPixmap pixmap(const QString &name, const QString &id, int size, qreal ratio = 2.0);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QString m_id;
    int m_size;
};

// A row of a team's members as overlapping round faces, at most five, then a "+N"
// count of the others.
class FacePile : public QWidget
{
    Q_OBJECT
public:
    struct Face
    {
        QString id;
        QString name;
        std::optional<QString> photo;
    };
    static constexpr int shown = 5;

    FacePile(const QList<Face> &members, int size, QWidget *parent = nullptr);
};

} // namespace wl
