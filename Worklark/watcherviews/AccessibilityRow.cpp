/*
 * Shows whether the program may read other applications' windows and offers a button to ask for
 * it. The constructor builds a request line and, in the full form, a granted line too; refresh
 * then shows the one that fits what Windows reports. A timer repeats this every two seconds, so
 * the row needs no signal when the permission changes. The button only emits allowRequested, and
 * whoever owns the row has to act on it. Windows must not be null.
 */
#include "AccessibilityRow.h"

#include "look/CapsuleButton.h"
#include "platform/Windows.h"

#include <QHBoxLayout>
#include <QLabel>

namespace wl {

namespace {

QLabel *symbol(const QString &glyph, const QColor &colour)
{
    auto *label = new QLabel(glyph);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QColor secondary(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(0.6f);
    return colour;
}

} // namespace

AccessibilityRow::AccessibilityRow(bool compact, const Windows *windows, QWidget *parent)
    : QWidget(parent)
    , m_compact(compact)
    , m_windows(windows)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The compact form has no granted line: m_granted stays null, and the row is empty once the
    // permission is there.
    if (!m_compact) {
        m_granted = new QWidget;
        m_granted->setObjectName(QStringLiteral("granted"));
        auto *line = new QHBoxLayout(m_granted);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        line->addWidget(symbol(QStringLiteral("\u2714"), secondary(palette())));
        auto *text = new QLabel(tr("Worklark can see which project is open"));
        text->setTextFormat(Qt::PlainText);
        QPalette textPalette = text->palette();
        textPalette.setColor(QPalette::WindowText, secondary(palette()));
        text->setPalette(textPalette);
        line->addWidget(text, 1);
        layout->addWidget(m_granted);
    }

    m_request = new QWidget;
    m_request->setObjectName(QStringLiteral("request"));
    auto *row = new QHBoxLayout(m_request);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // A stretch factor of 0 here and on the button leaves the spare width to the text, which wraps
    // when it is too long.
    row->addWidget(symbol(QStringLiteral("\u26A0"), QColor(0xff, 0x95, 0x00)), 0, Qt::AlignVCenter);
    auto *text = new QLabel(m_compact ? tr("Allow Accessibility to follow your projects")
                                      : tr("Let Worklark see which project is open"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPixelSize(m_compact ? 12 : 13);
    text->setFont(font);
    row->addWidget(text, 1, Qt::AlignVCenter);
    row->addSpacing(8);
    auto *allow = new CapsuleButton(tr("Allow…"), !m_compact);
    allow->setObjectName(QStringLiteral("allow"));
    connect(allow, &QAbstractButton::clicked, this, &AccessibilityRow::allowRequested);
    row->addWidget(allow, 0, Qt::AlignVCenter);
    layout->addWidget(m_request);

    m_timer.setInterval(refreshMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &AccessibilityRow::refresh);
    m_timer.start();
    // Picks the right line before the row is first shown. Both lines are in the layout by now, so
    // they have a parent and showing one doesn't open a separate window.
    refresh();
}

void AccessibilityRow::refresh()
{
    const bool trusted = m_windows->trusted();
    if (m_granted) {
        m_granted->setVisible(trusted);
    }
    // In the full form exactly one of the two lines is visible after this; in the compact form it
    // is the request or nothing.
    m_request->setVisible(!trusted);
}

} // namespace wl

#include "moc_AccessibilityRow.cpp"
