/*
 * Draws one timeline entry with child widgets: a summary column and, in the medium family, a
 * column of per-project rows. The constructor builds both columns once and ends by showing an
 * empty entry, so the labels hold a defined state before real figures arrive. After that setEntry
 * is the way in: it stores the entry, fills total and money, lets showStatus choose symbol and
 * text, and has fillLines rebuild the rows. The text getters read back from the labels, so they
 * report what was put on display.
 */
#include "TodayView.h"

#include "FittingLabel.h"
#include "texts/HoursMinutes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

// The symbols live in a static library, so their resource is registered by hand
// (outside any namespace, as the resource's own function is).
static void registerSymbols()
{
    Q_INIT_RESOURCE(icons);
}

namespace wl::widget {

namespace {

constexpr int kCaptionPixels = 11;
constexpr int kCalloutPixels = 13;
constexpr int kTotalPixels = 30;
constexpr int kSymbolPixels = 12;

QFont sizedFont(const QFont &base, int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// The symbols are drawn in the colour of the text beside them.
QPixmap tintedSymbol(const QString &name, const QColor &color, qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/widget/icons/%1.svg").arg(name));
    // Rounded up so that a fractional ratio doesn't cut the symbol: at 1.25 the side is exactly 15
    // device pixels, at 1.3 it is 15.6 and becomes 16.
    const int side = int(std::ceil(kSymbolPixels * ratio));
    QPixmap pixmap(side, side);
    // A new pixmap has undefined contents. The tinting below goes by alpha, so leftovers here
    // would show up as coloured specks or a filled square.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // SourceIn keeps the fill in proportion to the alpha already drawn, so the symbol's shape and
    // soft edges stay while its own colours are replaced.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    // Without the ratio a symbol made for a ratio of 2 would be laid out 24 logical pixels wide
    // instead of 12.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

TodayView::TodayView(Family family, QWidget *parent)
    : QWidget(parent)
    , m_family(family)
{
    registerSymbols();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // Both columns are flexible, so in the medium size they share the width
    // evenly and long names end in an ellipsis instead of pushing the other aside.
    QWidget *summary = makeSummary();
    summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(summary, 1);

    m_linesColumn = new QWidget(this);
    m_linesLayout = new QVBoxLayout(m_linesColumn);
    m_linesLayout->setContentsMargins(0, 0, 0, 0);
    m_linesLayout->setSpacing(8);
    m_linesColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_linesColumn, 1);
    // A hidden widget takes no room in the layout, so the summary has the full width until
    // setEntry finds rows to show.
    m_linesColumn->hide();

    // Comes last because setEntry writes to the labels and the rows layout created above.
    setEntry(Entry{});
}

QWidget *TodayView::makeSummary()
{
    auto *summary = new QWidget(this);
    auto *column = new QVBoxLayout(summary);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto *heading = new FittingLabel(summary);
    heading->setFont(sizedFont(font(), kCaptionPixels, QFont::DemiBold));
    heading->setColor(secondaryColor());
    heading->setText(tr("Today"));
    column->addWidget(heading);

    m_total = new FittingLabel(summary);
    m_total->setFont(sizedFont(font(), kTotalPixels, QFont::Bold));
    m_total->setMinimumScale(0.7);
    column->addWidget(m_total);

    m_money = new FittingLabel(summary);
    m_money->setFont(sizedFont(font(), kCalloutPixels));
    m_money->setColor(secondaryColor());
    column->addWidget(m_money);

    // The stretch takes the spare height, which holds the figures at the top and the status row at
    // the bottom.
    column->addStretch(1);

    auto *status = new QHBoxLayout();
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(4);
    m_symbol = new QLabel(summary);
    m_status = new FittingLabel(summary);
    m_status->setFont(sizedFont(font(), kCaptionPixels, QFont::Medium));
    status->addWidget(m_symbol, 0);
    status->addWidget(m_status, 1);
    column->addLayout(status);
    return summary;
}

void TodayView::setEntry(const Entry &entry)
{
    m_entry = entry;
    const std::optional<WidgetSnapshot> &snapshot = entry.snapshot;
    // Without a snapshot the total is formatted from 0, while the money line is left blank.
    m_total->setText(formatHoursMinutes(snapshot ? snapshot->todaySeconds : 0));
    // The worth is shown exactly as the program spelled it, currency sign and all.
    m_money->setText(snapshot ? snapshot->todayMoney : QString());
    showStatus(snapshot);

    const bool withLines = m_family == Family::SystemMedium && snapshot && !snapshot->lines.isEmpty();
    // An empty list still has to be passed on: it removes the rows of the previous entry, which
    // hiding the column alone would leave behind in lineTexts.
    fillLines(withLines ? snapshot->lines : QList<WidgetSnapshot::Line>{});
    m_linesColumn->setVisible(withLines);
}

// The project decides the state, not `running`: a project with `running` false gets the pause
// symbol, and a snapshot without a project reads "Not counting" even if `running` is true. Both
// branches set font, colour and text in full, because the same label is reused and would otherwise
// keep the look of the other state.
void TodayView::showStatus(const std::optional<WidgetSnapshot> &snapshot)
{
    if (snapshot && snapshot->project) {
        m_symbolName = snapshot->running ? QStringLiteral("record.circle") : QStringLiteral("pause.circle");
        const QColor ink = palette().color(QPalette::WindowText);
        m_symbol->setPixmap(tintedSymbol(m_symbolName, ink, devicePixelRatioF()));
        m_symbol->show();
        m_status->setFont(sizedFont(font(), kCaptionPixels, QFont::Medium));
        m_status->setColor(ink);
        m_status->setText(*snapshot->project);
        return;
    }
    m_symbolName.clear();
    m_symbol->hide();
    m_status->setFont(sizedFont(font(), kCaptionPixels));
    m_status->setColor(secondaryColor());
    m_status->setText(tr("Not counting"));
}

void TodayView::fillLines(const QList<WidgetSnapshot::Line> &lines)
{
    // takeAt gives up the layout item but leaves its widget alive, so both are deleted. The
    // closing stretch has no widget, and deleting null does nothing. The labels go with their row,
    // which is their parent.
    while (QLayoutItem *item = m_linesLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // These pairs point at labels deleted just above, so they must go before lineTexts can follow
    // them.
    m_lineLabels.clear();
    // Rows come in the file's order, all of them: the program already chose them.
    for (const WidgetSnapshot::Line &line : lines) {
        auto *row = new QWidget(m_linesColumn);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        auto *name = new FittingLabel(row);
        name->setFont(sizedFont(font(), kCaptionPixels));
        name->setText(line.name);
        auto *time = new FittingLabel(row);
        time->setFont(sizedFont(font(), kCaptionPixels));
        time->setColor(secondaryColor());
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        time->setText(formatHoursMinutes(line.seconds));
        // Fixes the least width at the text's own width, so a long name gives way and the time
        // stays whole.
        time->setMinimumWidth(time->sizeHint().width());
        rowLayout->addWidget(name, 1);
        rowLayout->addWidget(time, 0);
        m_linesLayout->addWidget(row);
        m_lineLabels.append(qMakePair(name, time));
    }
    m_linesLayout->addStretch(1);
}

QColor TodayView::secondaryColor() const
{
    QColor color = palette().color(QPalette::WindowText);
    color.setAlphaF(0.55f);
    return color;
}

QString TodayView::totalText() const
{
    return m_total->text();
}

QString TodayView::moneyText() const
{
    return m_money->text();
}

QString TodayView::statusText() const
{
    return m_status->text();
}

QString TodayView::statusSymbol() const
{
    return m_symbolName;
}

bool TodayView::showsLines() const
{
    // isHidden reports the column's own flag, so the answer also holds before the window is shown,
    // when isVisible would be false.
    return !m_linesColumn->isHidden();
}

QList<QPair<QString, QString>> TodayView::lineTexts() const
{
    QList<QPair<QString, QString>> texts;
    for (const auto &[name, time] : m_lineLabels) {
        texts.append(qMakePair(name->text(), time->text()));
    }
    return texts;
}

} // namespace wl::widget

#include "moc_TodayView.cpp"
