/*
 * Puts a clickable header above a content widget that slides open and shut. The header is a plain
 * widget, so eventFilter() watches it for a mouse release and calls toggle(). setExpanded() keeps
 * the state, the slide and the chevron in step, and announces a change. The slide works by moving
 * a cap on the content's height, which is lifted when the slide finishes. The summary line is set
 * separately and does not depend on the folding.
 */
#include "Fold.h"

#include "BetaTag.h"

#include "look/ElidingLabel.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace wl {

namespace {

constexpr int iconWidth = 22;

} // namespace

Fold::Fold(const QString &title, const QString &icon, bool beta, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_header(new QWidget(this))
    , m_title(new QLabel(title, m_header))
    , m_summaryLabel(new ElidingLabel(QString(), m_header))
    , m_content(content)
{
    setObjectName(QStringLiteral("fold"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    m_header->setObjectName(QStringLiteral("foldHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->installEventFilter(this);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(10);
    auto *symbol = new QLabel(m_header);
    symbol->setObjectName(QStringLiteral("foldIcon"));
    symbol->setFixedWidth(iconWidth);
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setPixmap(symbolIcon(icon, secondaryTextColour(palette())).pixmap(16, 16));
    row->addWidget(symbol, 0, Qt::AlignVCenter);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(1);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    m_title->setTextFormat(Qt::PlainText);
    titleLine->addWidget(m_title);
    if (beta) {
        m_beta = new BetaTag(m_header);
        titleLine->addWidget(m_beta, 0, Qt::AlignVCenter);
    }
    titleLine->addStretch(1);
    lines->addLayout(titleLine);
    QFont caption = m_summaryLabel->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_summaryLabel->setFont(caption);
    m_summaryLabel->setObjectName(QStringLiteral("foldSummary"));
    m_summaryLabel->hide();
    lines->addWidget(m_summaryLabel);
    row->addLayout(lines, 1);
    auto *chevron = new QLabel(m_header);
    // setExpanded() looks the chevron up by this name to give it its picture, so the two strings
    // must stay the same.
    chevron->setObjectName(QStringLiteral("foldChevron"));
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    layout->addWidget(m_header);

    m_slide.setDuration(500);
    QEasingCurve spring(QEasingCurve::OutBack);
    spring.setOvershoot(0.6);
    m_slide.setEasingCurve(spring);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &height) {
        // The curve runs past its end value, so closing towards 0 yields negative heights for a
        // moment; a maximum height cannot be negative.
        m_content->setMaximumHeight(std::max(0, height.toInt()));
    });
    connect(&m_slide, &QVariantAnimation::finished, this, [this] {
        // Without lifting the cap the content could not grow later, for example when more is added
        // to it. Hiding waits until now so that the content stays in view while it closes.
        m_content->setMaximumHeight(QWIDGETSIZE_MAX);
        m_content->setVisible(m_expanded);
    });
    if (m_content) {
        m_content->setParent(this);
        // The icon's 22 plus the row's spacing of 10 indents the content by 32, in line with the
        // title.
        m_content->setContentsMargins(iconWidth + 10, 0, 0, 0);
        m_content->hide();
        layout->addWidget(m_content);
    }
    // Also gives the chevron its first picture.
    setExpanded(false);
}

QString Fold::title() const
{
    return m_title->text();
}

QLabel *Fold::summaryLabel() const
{
    return m_summaryLabel;
}

void Fold::setExpanded(bool expanded)
{
    // Compared before the new state is stored; the result decides both whether to slide and
    // whether to send the signal.
    const bool changed = m_expanded != expanded;
    m_expanded = expanded;
    if (m_content) {
        // Ends a slide still under way, so that its heights do not work against the new state.
        m_slide.stop();
        if (changed && isVisible()) {
            // A spring that barely overshoots, as the header's click asks for.
            const int full = m_content->sizeHint().height();
            // Closing starts from the present height: if an opening towards 200 is interrupted at
            // 60, the content shrinks from 60 without first jumping to 200.
            const int from = expanded ? 0 : m_content->height();
            // Capped before show(), or the content could appear at full height before the first
            // step of the slide.
            m_content->setMaximumHeight(from);
            m_content->show();
            m_slide.setStartValue(from);
            m_slide.setEndValue(expanded ? full : 0);
            m_slide.start();
        } else {
            // With no change, or while the fold is not on screen, the content goes straight to its
            // final state.
            m_content->setMaximumHeight(QWIDGETSIZE_MAX);
            m_content->setVisible(expanded);
        }
    }
    if (auto *chevron = m_header->findChild<QLabel *>(QStringLiteral("foldChevron"))) {
        chevron->setPixmap(symbolIcon(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                      secondaryTextColour(palette()))
                               .pixmap(12, 12));
    }
    // Sent last, when the state and chevron are already new, though the slide may still be
    // running. Setting the same state again sends nothing.
    if (changed) {
        Q_EMIT expandedChanged(expanded);
    }
}

void Fold::setSummary(const std::optional<QString> &summary, bool attention)
{
    m_summary = summary;
    m_attention = attention;
    // A summary that is present but empty keeps its line; without a value the line is hidden.
    m_summaryLabel->setVisible(summary.has_value());
    m_summaryLabel->setFullText(summary.value_or(QString()));
    QPalette colours = m_summaryLabel->palette();
    // Attention without a summary draws nothing orange: the line is hidden then.
    colours.setColor(QPalette::WindowText, attention ? systemOrange() : secondaryTextColour(palette()));
    m_summaryLabel->setPalette(colours);
}

bool Fold::eventFilter(QObject *watched, QEvent *event)
{
    // Clicks on the icon or title arrive here too, because a label with plain text or a picture
    // passes mouse events on to its parent. Letting go outside the header cancels the click.
    if (watched == m_header && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_header->rect().contains(mouse->position().toPoint())) {
            toggle();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace wl

#include "moc_Fold.cpp"
