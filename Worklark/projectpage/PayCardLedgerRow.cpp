/*
 * Lays out one ledger line: an optional sign, a label with its badge and hint, and a number field
 * that callers reach directly. The badge and hint start hidden and take part only once setAgreed()
 * or setHint() shows them. The widgets are created without a parent and pass to the row through
 * its layouts.
 */
#include "PayCardLedgerRow.h"

#include "PayCardBadge.h"

#include "look/CardText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wl {

PayCardLedgerRow::PayCardLedgerRow(const QString &symbol, bool withSymbolColumn, QWidget *parent)
    : QWidget(parent)
    , m_label(plainLabel(QString(), TextRole::Body))
    , m_badge(new PayCardBadge)
    , m_hint(plainLabel(QString(), TextRole::Caption, nullptr, QFont::Normal, true))
    , m_field(new NumberField)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (withSymbolColumn) {
        auto *sign = plainLabel(symbol, TextRole::Body);
        QPalette palette = sign->palette();
        QColor tertiary = palette.color(QPalette::WindowText);
        tertiary.setAlphaF(0.3f);
        palette.setColor(QPalette::WindowText, tertiary);
        sign->setPalette(palette);
        // The fixed width lines up the labels of rows with different signs: 14 plus the spacing of
        // 8 starts each label 22 pixels in.
        sign->setFixedWidth(14);
        sign->setAlignment(Qt::AlignCenter);
        row->addWidget(sign);
    }

    auto *labels = new QVBoxLayout;
    labels->setSpacing(1);
    auto *title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(m_label);
    title->addWidget(m_badge);
    title->addStretch(1);
    labels->addLayout(title);
    labels->addWidget(m_hint);
    // An explicit hide() survives the parent being shown; without it both would appear together
    // with the row.
    m_badge->hide();
    m_hint->hide();
    row->addLayout(labels, 1);
    row->addWidget(m_field, 0, Qt::AlignVCenter);
}

void PayCardLedgerRow::setLabel(const QString &label)
{
    m_label->setText(label);
}

void PayCardLedgerRow::setHint(const QString &hint)
{
    m_hint->setText(hint);
    m_hint->setVisible(!hint.isEmpty());
}

void PayCardLedgerRow::setAgreed(bool agreed)
{
    m_badge->setVisible(agreed);
}

QString PayCardLedgerRow::label() const
{
    return m_label->text();
}

QString PayCardLedgerRow::hint() const
{
    return m_hint->text();
}

bool PayCardLedgerRow::showsBadge() const
{
    // isHidden() reflects the badge's own setting, whereas isVisible() would also be false while
    // the row itself is not on screen.
    return !m_badge->isHidden();
}

} // namespace wl

#include "moc_PayCardLedgerRow.cpp"
