/*
 * Builds one notice as a single row of icon, name, dot, detail and an optional button, and paints
 * the capsule behind it. The constructor fills the labels with the full texts, then fitTexts()
 * measures them from the stored notice and cuts them to the row's maximum. After that the layout
 * fixes the widget's size, and paintEvent() derives the capsule from that size less the margin. A
 * click on the button only runs the callback given by the owner.
 */
#include "NoticeView.h"

#include "NoticeTiming.h"

#include "datastore/Store.h"
#include "look/CardBackground.h"
#include "look/PlainLabel.h"
#include "pictures/ProjectIcon.h"
#include "look/SecondaryText.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace wl {

namespace {

QFont calloutFont(const QFont &base)
{
    QFont font = base;
    // One point below the base but not under 8: 13 gives 12. A font sized in pixels reports -1
    // point and so ends at 8.
    font.setPointSizeF(std::max(8.0, base.pointSizeF() - 1));
    return font;
}

QLabel *labelInFont(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = plainLabel(text, parent);
    label->setFont(font);
    return label;
}

int textWidth(const QLabel *label, const QString &text)
{
    // Rounded up, since a label fixed to a width below the text's true advance would clip its last
    // character: 80.2 becomes 81.
    return int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(text)));
}

// The natural width is measured by the caller on the uncut text, so a text that fits is returned
// without being elided.
QString fitted(const QLabel *label, const QString &text, int natural, int width)
{
    if (natural <= width) {
        return text;
    }
    return QFontMetricsF(label->font()).elidedText(text, Qt::ElideRight, width);
}

} // namespace

NoticeView::NoticeView(Store *store, const Notice &notice, std::function<void()> correct, QWidget *parent)
    : QWidget(parent)
    , m_notice(notice)
    , m_correct(std::move(correct))
{
    setAttribute(Qt::WA_TranslucentBackground);
    const QFont callout = calloutFont(font());
    QFont semibold = callout;
    semibold.setWeight(QFont::DemiBold);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(8);
    // The capsule is painted inside the margin, so the margin is added to the padding here: 32 at
    // the sides and 25 above and below leave 16 and 9 within the capsule.
    row->setContentsMargins(margin + 16, margin + 9, margin + 16, margin + 9);

    // A notice without a project ID still gets an icon, built from an empty project.
    const std::optional<Project> project = notice.projectID ? store->project(*notice.projectID) : std::nullopt;
    row->addWidget(new ProjectIcon(store, project, 16, this), 0, Qt::AlignVCenter);
    m_name = labelInFont(notice.project, semibold, this);
    m_dot = labelInFont(tr("·"), callout, this);
    makeSecondary(m_dot);
    m_detail = labelInFont(notice.detail, callout, this);
    makeSecondary(m_detail);
    row->addWidget(m_name, 0, Qt::AlignVCenter);
    row->addWidget(m_dot, 0, Qt::AlignVCenter);
    row->addWidget(m_detail, 0, Qt::AlignVCenter);
    if (notice.correction) {
        m_correctButton = new QPushButton(tr("Wrong project?"), this);
        QFont medium = callout;
        medium.setWeight(QFont::Medium);
        m_correctButton->setFont(medium);
        m_correctButton->setFlat(true);
        m_correctButton->setCursor(Qt::PointingHandCursor);
        m_correctButton->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0 0 0 4px; }"));
        m_correctButton->setFocusPolicy(Qt::NoFocus);
        connect(m_correctButton, &QPushButton::clicked, this, [this] {
            if (m_correct) {
                m_correct();
            }
        });
        row->addWidget(m_correctButton, 0, Qt::AlignVCenter);
    }
    // Must come after the button is made, because the button's width is taken off the space for
    // the texts.
    fitTexts();
    // The widget follows the layout's size hint, so its size comes from the fitted labels and not
    // from a resize by the owner.
    row->setSizeConstraint(QLayout::SetFixedSize);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, qRound(0.18 * 255)));
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
}

void NoticeView::fitTexts()
{
    // The icon's 16 and the three gaps of 8 between icon, name, dot and detail. With a dot 4 wide
    // this is 44, which leaves 496 of 540 for the texts; the capsule's padding is not counted.
    int fixed = 16 + 8 + m_dot->sizeHint().width() + 8 + 8;
    if (m_correctButton) {
        fixed += 8 + m_correctButton->sizeHint().width();
    }
    const int nameWidth = textWidth(m_name, m_notice.project);
    const int detailWidth = textWidth(m_detail, m_notice.detail);
    const NoticeTextWidths widths = noticeTextWidths(nameWidth, detailWidth, noticeRowMaximum - fixed);
    // Cut texts keep their first characters and end in an ellipsis, on one line.
    m_name->setText(fitted(m_name, m_notice.project, nameWidth, widths.name));
    m_detail->setText(fitted(m_detail, m_notice.detail, detailWidth, widths.detail));
    // Fixed to the computed shares, so the layout can't divide the row differently from
    // noticeTextWidths().
    m_name->setFixedWidth(widths.name);
    m_detail->setFixedWidth(widths.detail);
}

void NoticeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    paintCardBackground(painter, capsule, CardShape::capsule(), std::nullopt, palette());
    QPainterPath path;
    // Half the height as radius makes the ends full semicircles.
    const qreal radius = capsule.height() / 2;
    path.addRoundedRect(capsule, radius, radius);
    QColor window = palette().color(QPalette::Window);
    window.setAlphaF(0.55);
    painter.fillPath(path, window);
}

} // namespace wl

#include "moc_NoticeView.cpp"
