/*
 * Draws one project as a flat button with its icon, its name and, if it is selected, a tick on a
 * faint fill. The constructor fixes the height and font, and paintEvent() lays everything out from
 * left to right. ProjectList makes new rows when the data or the selection changes.
 */
#include "ProjectListRow.h"

#include "ProjectListContent.h"

#include "pictures/ProjectIcon.h"
#include "look/Symbols.h"
#include "look/CardText.h"

#include <QPainter>
#include <QPainterPath>

namespace wl {

namespace {

constexpr int projectIconSize = 18;
constexpr int checkSize = 11;
constexpr int sidePadding = 8;
constexpr int spacing = 10;

} // namespace

ProjectListRow::ProjectListRow(Store *store, const Project &project, bool selected, QWidget *parent)
    : QAbstractButton(parent)
    , m_store(store)
    , m_project(project)
    , m_selected(selected)
{
    // Not the button's text: an "&" in a name would become a shortcut key.
    setAccessibleName(project.name);
    setFont(cardFont(TextRole::Body, QFont::Normal, font()));
    // projectListContent() counts this same height for each row when it sizes the scroll area.
    setFixedHeight(projectListRowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click must not take the keyboard away from the search field.
    setFocusPolicy(Qt::NoFocus);
}

QSize ProjectListRow::sizeHint() const
{
    const int nameWidth = fontMetrics().horizontalAdvance(m_project.name);
    return {sidePadding * 2 + projectIconSize + spacing + nameWidth, projectListRowHeight};
}

void ProjectListRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    if (m_selected) {
        QColor fill = ink;
        fill.setAlphaF(0.08f);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 7, 7);
        painter.fillPath(shape, fill);
    }
    int x = sidePadding;
    const int iconTop = (height() - projectIconSize) / 2;
    painter.drawPixmap(QRect(x, iconTop, projectIconSize, projectIconSize),
                       ProjectIcon::pixmap(m_store, m_project, projectIconSize, devicePixelRatioF()));
    x += projectIconSize + spacing;

    int textRight = width() - sidePadding;
    if (m_selected) {
        const int checkLeft = width() - sidePadding - checkSize;
        // The symbol is requested at twice its size and scaled into the rectangle, which keeps it
        // sharp on dense screens.
        painter.drawPixmap(QRect(checkLeft, (height() - checkSize) / 2, checkSize, checkSize),
                           symbolIcon(QStringLiteral("checkmark"), ink).pixmap(checkSize * 2, checkSize * 2));
        textRight = checkLeft - spacing;
    }
    // In a row 300 wide the text starts at 36 and ends at 292, or at 271 beside a tick. The lower
    // bound of zero covers rows too narrow for any text.
    const QRect textRect(x, 0, qMax(0, textRight - x), height());
    painter.setPen(ink);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_project.name, Qt::ElideRight, textRect.width()));
}

} // namespace wl

#include "moc_ProjectListRow.cpp"
