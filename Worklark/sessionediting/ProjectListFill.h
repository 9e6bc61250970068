#pragma once

#include <QWidget>

#include <optional>

namespace wl {

// A faint fill of the text colour behind its children: a capsule, or a rounded
// rectangle of the given radius.
class ProjectListFill : public QWidget
{
    Q_OBJECT
public:
    ProjectListFill(qreal opacity, std::optional<qreal> radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_opacity;
    std::optional<qreal> m_radius;
};

// Paints that fill; the chooser's face uses it too.
void paintFaintFill(QWidget *widget, qreal opacity, std::optional<qreal> radius);

} // namespace wl
