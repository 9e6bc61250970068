#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace wl {

// Up to two letters of a name: the first whole character of each of its first
// two words (words are split at spaces only), upper-cased by the full rules, so
// "ß" becomes "SS". Empty when the name has no word.
QString initials(const QString &name);
// The first user-perceived character of a text, with its combining marks.
QString firstCharacter(const QString &word);

// The round picture of a person: the photo (base64 text of an image file, as
// the service sends it) when it decodes, else the initials, else a person
// symbol, on a faint circle that is the same for everyone.
class Avatar : public QWidget
{
    Q_OBJECT
public:
    Avatar(const std::optional<QString> &photo, const QString &name, int size, QWidget *parent = nullptr);

    void setPerson(const std::optional<QString> &photo, const QString &name);

    static void paint(QPainter &painter, const QRectF &frame, const std::optional<QString> &photo,
                      const QString &name, const QPalette &palette);
    // Whether the photo is shown, rather than the placeholder.
    static bool showsPhoto(const std::optional<QString> &photo);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> m_photo;
    QString m_name;
    int m_size;
};

} // namespace wl
