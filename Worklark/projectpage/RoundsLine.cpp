#include "RoundsLine.h"

#include "RoundsBar.h"
#include "look/CardText.h"

#include <QHBoxLayout>
#include <QLabel>

namespace wl {

RoundsLine::RoundsLine(int position, const QString &name, const QString &duration, RoundsBar *bar, QWidget *parent)
    : QWidget(parent)
    , m_position(position)
    , m_name(name)
    , m_duration(plainLabel(duration, TextRole::Body, nullptr, QFont::Normal, true))
    , m_bar(bar)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    // Names stay on one line; a cut name is whole in the tool tip.
    QLabel *nameLabel = plainLabel(QString(), TextRole::Body);
    const QString shown = nameLabel->fontMetrics().elidedText(name, Qt::ElideRight, nameWidth);
    nameLabel->setText(shown);
    if (shown != name) {
        // Escaped inside markup, so that a name that looks like markup shows as typed.
        nameLabel->setToolTip(
            QStringLiteral("<p style='white-space:pre'>") + name.toHtmlEscaped() + QStringLiteral("</p>"));
    }
    nameLabel->setFixedWidth(nameWidth);
    nameLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    row->addWidget(nameLabel);
    row->addWidget(m_bar, 1, Qt::AlignVCenter);
    m_duration->setFixedWidth(durationWidth);
    m_duration->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    row->addWidget(m_duration);
}

QString RoundsLine::durationText() const
{
    return m_duration->text();
}

} // namespace wl

#include "moc_RoundsLine.cpp"
