/*
 * Displays a finished PayProgress without doing any arithmetic of its own. setProgress() hands
 * each text to its label and the fraction to the bar, and can be called again whenever the figures
 * change. Optional lines with empty text are hidden, so the stack closes up around them.
 */
#include "PayCardProgress.h"

#include "PayCardBar.h"

#include "look/CardText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wl {

namespace {

void showText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

PayCardProgress::PayCardProgress(QWidget *parent)
    : QWidget(parent)
    , m_headline(plainLabel(QString(), TextRole::Body, nullptr, QFont::DemiBold))
    , m_money(plainLabel(QString(), TextRole::Body, nullptr, QFont::Normal, true))
    , m_bar(new PayCardBar)
    , m_status(plainLabel(QString(), TextRole::Callout))
    , m_worth(plainLabel(QString(), TextRole::Callout, nullptr, QFont::Normal, true))
    , m_agreed(plainLabel(QString(), TextRole::Callout, nullptr, QFont::Normal, true))
{
    m_headline->setObjectName(QStringLiteral("progressHeadline"));
    m_money->setObjectName(QStringLiteral("progressMoney"));
    m_status->setObjectName(QStringLiteral("progressStatus"));
    m_worth->setObjectName(QStringLiteral("progressWorth"));
    m_agreed->setObjectName(QStringLiteral("progressAgreed"));
    m_agreed->setWordWrap(true);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto *top = new QHBoxLayout;
    // Baseline alignment keeps the semibold headline and the regular money text on one line of
    // writing.
    top->addWidget(m_headline, 0, Qt::AlignBaseline);
    top->addStretch(1);
    top->addWidget(m_money, 0, Qt::AlignBaseline);
    stack->addLayout(top);
    stack->addWidget(m_bar);
    stack->addWidget(m_status);
    stack->addWidget(m_worth);
    stack->addWidget(m_agreed);
}

void PayCardProgress::setProgress(const PayProgress &progress)
{
    m_headline->setText(progress.headline);
    m_money->setText(progress.money);
    // Visibility comes first because setFraction() slides only in a visible bar; in a hidden one
    // the fill jumps to its place.
    m_bar->setVisible(progress.showsBar);
    m_bar->setFraction(progress.fraction);
    showText(m_status, progress.status);
    // Starts from this widget's palette rather than the status label's, so the red of an earlier
    // call can't leak into the secondary colour once the work is no longer over budget.
    QPalette palette = this->palette();
    QFont font = cardFont(TextRole::Callout, progress.statusOver ? QFont::Medium : QFont::Normal);
    palette.setColor(QPalette::WindowText, progress.statusOver ? QColor(Qt::red) : secondaryTextColour(palette));
    m_status->setPalette(palette);
    m_status->setFont(font);
    showText(m_worth, progress.worth);
    showText(m_agreed, progress.agreedNote);
}

} // namespace wl

#include "moc_PayCardProgress.cpp"
