/*
 * Builds one foldable row of the project page with a host for its content below. A click changes
 * nothing here: the header emits toggleRequested with the state it showed, and the section folds
 * or unfolds when setUnfolded is called in answer. The host is visible only while the section is
 * unfolded and has content, so setUnfolded and setContent may come in either order.
 */
#include "ProjectSection.h"

#include "look/SecondaryText.h"
#include "look/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTransform>
#include <QVBoxLayout>

namespace wl {

namespace {

// A header row: its children draw, its whole rectangle takes the click.
class HeaderButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }

protected:
    // QAbstractButton leaves painting pure virtual; the empty body means only the child labels are
    // seen.
    void paintEvent(QPaintEvent *) override {}
};

// Mouse events pass through the label to the header button beneath it, so symbol, title, summary
// and chevron all belong to one click target.
QLabel *passive(QLabel *label)
{
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

ProjectSection::ProjectSection(const QString &key, const QString &symbol, const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_key(key)
{
    setObjectName(QStringLiteral("section-") + key);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new HeaderButton;
    m_header->setObjectName(QStringLiteral("sectionHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    auto *icon = passive(new QLabel);
    icon->setFixedWidth(20);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(symbolIcon(symbol, secondaryTextColour(palette())).pixmap(16, 16));
    row->addWidget(icon);
    m_title = passive(new QLabel(title));
    row->addWidget(m_title);
    row->addStretch(1);
    m_summary = passive(new QLabel);
    m_summary->setTextFormat(Qt::PlainText);
    makeSecondary(m_summary);
    // The summary gives way to a narrow window instead of widening the page.
    m_summary->setMinimumWidth(1);
    row->addWidget(m_summary);
    m_chevron = passive(new QLabel);
    m_chevron->setFixedSize(12, 12);
    row->addWidget(m_chevron);
    column->addWidget(m_header);
    connect(m_header, &QAbstractButton::clicked, this, [this] { Q_EMIT toggleRequested(m_key, m_unfolded); });

    m_contentHost = new QWidget;
    m_contentLayout = new QVBoxLayout(m_contentHost);
    // Level with the titles: 12 of the row, 32 past the symbol.
    m_contentLayout->setContentsMargins(44, 0, 12, 14);
    m_contentHost->hide();
    column->addWidget(m_contentHost);
    updateChevron();
}

QString ProjectSection::titleText() const
{
    return m_title->text();
}

QString ProjectSection::summary() const
{
    return m_summary->text();
}

void ProjectSection::setSummary(const QString &summary)
{
    if (m_summary->text() != summary) {
        m_summary->setText(summary);
    }
}

void ProjectSection::setUnfolded(bool unfolded)
{
    if (unfolded == m_unfolded) {
        return;
    }
    m_unfolded = unfolded;
    m_contentHost->setVisible(unfolded && m_content);
    updateChevron();
}

void ProjectSection::setContent(QWidget *content)
{
    // Deleting the old widget also takes it out of the layout, and null just empties the section.
    // The layout makes the new content a child of the host, so the section owns it from here on.
    delete m_content;
    m_content = content;
    if (content) {
        m_contentLayout->addWidget(content);
    }
    m_contentHost->setVisible(m_unfolded && m_content);
}

void ProjectSection::updateChevron()
{
    // Drawn afresh from the palette with 60% of the secondary colour's alpha: 0.5 becomes 0.3. A
    // positive rotation is clockwise on screen, so the right-pointing arrow points down while
    // unfolded.
    QColor colour = secondaryTextColour(palette());
    colour.setAlphaF(colour.alphaF() * 0.6);
    QPixmap arrow = symbolIcon(QStringLiteral("chevron.right"), colour).pixmap(10, 10);
    if (m_unfolded) {
        arrow = arrow.transformed(QTransform().rotate(90));
    }
    m_chevron->setPixmap(arrow);
}

} // namespace wl

#include "moc_ProjectSection.cpp"
