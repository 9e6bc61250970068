/*
 * Builds a card with a bold title above a wrapping, secondary text, and keeps both labels for the
 * accessors.
 */
#include "EmptySection.h"

#include "look/TextStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wl {

EmptySection::EmptySection(const QString &title, const QString &text, QWidget *parent)
    : Card(16, parent)
{
    setObjectName(QStringLiteral("emptySection"));
    // Maximum makes the height hint the upper limit, so spare height on the page doesn't stretch
    // the tile, while its width may grow.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_title = new QLabel(title);
    applyTextStyle(m_title, TextStyle::Title3, true);
    column->addWidget(m_title);
    m_text = new QLabel(text);
    m_text->setWordWrap(true);
    makeSecondary(m_text);
    column->addWidget(m_text);
    setContent(content);
}

} // namespace wl

#include "moc_EmptySection.cpp"
