#include "PlaceholderPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

PlaceholderPage::PlaceholderPage(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    setObjectName(QStringLiteral("placeholderPage"));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(16);
    auto *label = new QLabel(this);
    m_label = label;
    label->setTextFormat(Qt::PlainText);
    label->setText(title);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
    m_layout->addStretch(1);
    m_layout->addWidget(label);
    m_layout->addStretch(1);
}

void PlaceholderPage::setTitle(const QString &title)
{
    if (title != m_title) {
        m_title = title;
        m_label->setText(title);
    }
}

void PlaceholderPage::addBelow(QWidget *control)
{
    // Index count - 1 is just before the closing stretch. With stretch, label, stretch the count
    // is 3, so the first control goes in at 2; the next one sees 4 and goes in at 3, below the
    // first.
    m_layout->insertWidget(m_layout->count() - 1, control, 0, Qt::AlignHCenter);
}

PlaceholderSheet::PlaceholderSheet(const QString &title, const QString &subtitle, const QString &button,
                                   std::function<void()> done, bool dismissible, QWidget *parent)
    : QDialog(parent)
    , m_dismissible(dismissible)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    auto *heading = new QLabel(title, this);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    heading->setFont(font);
    layout->addWidget(heading);
    if (!subtitle.isEmpty()) {
        layout->addWidget(new QLabel(subtitle, this));
    }
    auto *finish = new QPushButton(button, this);
    finish->setDefault(true);
    // An empty std::function throws when called, hence the test. The callback runs while the sheet
    // is still open, and accept() does not pass through reject(), so the button also closes a
    // sheet that is not dismissible.
    connect(finish, &QPushButton::clicked, this, [this, done = std::move(done)] {
        if (done) {
            done();
        }
        accept();
    });
    layout->addWidget(finish, 0, Qt::AlignRight);
}

// QDialog sends both Escape and the window's close button here, so returning without the base call
// keeps the sheet open.
void PlaceholderSheet::reject()
{
    if (m_dismissible) {
        QDialog::reject();
    }
}

} // namespace wl

#include "moc_PlaceholderPage.cpp"
