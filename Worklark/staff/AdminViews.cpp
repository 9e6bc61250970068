/*
 * Draws the small widgets that staff pages are put together from, and puts the confirm and save
 * questions to the user. Tags, elided titles and list lines are built once from the text handed to
 * them. Loading instead keeps a failure and a loaded flag, and its setters end in refresh(), which
 * picks one page of its stack. confirmAlert() and saveFileWithPanel() look at a process-wide hook
 * before opening a dialog, and answerAdminDialogs() replaces both hooks, so an answer once set
 * serves later callers too.
 */
#include "AdminViews.h"

#include "exports/SaveFile.h"
#include "look/AskModally.h"
#include "look/Capsule.h"
#include "look/SecondaryText.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

ConfirmAnswer &confirmHook()
{
    static ConfirmAnswer hook;
    return hook;
}

SaveAnswer &saveHook()
{
    static SaveAnswer hook;
    return hook;
}

// The small spinning indicator of a load.
class Spinner : public QWidget
{
public:
    explicit Spinner(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(16, 16);
        // Twelve steps of 80 ms make one turn take about a second. Showing and hiding start and
        // stop the timer, so a spinner on a hidden page causes no repaints.
        m_timer.setInterval(80);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % 12;
            update();
        });
    }

protected:
    void showEvent(QShowEvent *) override { m_timer.start(); }
    void hideEvent(QHideEvent *) override { m_timer.stop(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        QColor colour = palette().color(QPalette::WindowText);
        for (int i = 0; i < 12; ++i) {
            // The spokes fade from 0.85 down to 0.15 behind the moving head. With m_step 3, spoke
            // 2 gives 11 / 11 and is strongest, while spoke 3 gives 0 and is faintest. Adding 12
            // keeps the left side of % from going negative, which would push the alpha below its
            // range.
            colour.setAlphaF(0.15 + 0.7 * ((i + 12 - m_step) % 12) / 11.0);
            painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, -4), QPointF(0, -7));
            painter.rotate(30);
        }
    }

private:
    QTimer m_timer;
    int m_step = 0;
};

} // namespace

QFont adminCaptionFont(const QFont &base)
{
    QFont font = base;
    // The factor applies to whatever size comes in: 20 pt gives 17, and passing that result in
    // again gives 14.45.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

QLabel *adminLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

Tag::Tag(const QString &text, const QColor &tint, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_tint(tint)
{
    QFont font = adminCaptionFont(this->font());
    font.setWeight(QFont::Medium);
    setFont(font);
    // Fixed, so a layout neither stretches the capsule nor squeezes its text, which is drawn
    // without an ellipsis.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Tag::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text) + 12, metrics.height() + 2};
}

void Tag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_tint;
    fill.setAlphaF(0.12);
    fillCapsule(painter, QRectF(rect()), fill);
    painter.setPen(m_tint);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

MiddleElidedLabel::MiddleElidedLabel(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString MiddleElidedLabel::shownText() const
{
    // Worked out anew from the current width, so a resize needs no bookkeeping and text() still
    // returns the whole string.
    return fontMetrics().elidedText(m_text, Qt::ElideMiddle, width());
}

void MiddleElidedLabel::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

QSize MiddleElidedLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize MiddleElidedLabel::minimumSizeHint() const
{
    // Lets a layout squeeze a long title down to about this width; with the full text as the
    // minimum, the row would widen its page.
    return {fontMetrics().horizontalAdvance(QStringLiteral("M…M")), fontMetrics().height()};
}

void MiddleElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_colour.value_or(palette().color(QPalette::WindowText)));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

AdminLine::AdminLine(const Tags &tags, const QString &title, const QString &meta, const std::optional<QColor> &titleColor,
                     const QList<QWidget *> &trailing, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(10);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    auto *firstLine = new QHBoxLayout;
    firstLine->setSpacing(6);
    for (const auto &[text, tint] : tags) {
        firstLine->addWidget(new Tag(text, tint, this), 0, Qt::AlignVCenter);
    }
    m_title = new MiddleElidedLabel(title, this);
    if (titleColor) {
        m_title->setColour(*titleColor);
    }
    firstLine->addWidget(m_title, 1, Qt::AlignVCenter);
    column->addLayout(firstLine);
    if (!meta.isEmpty()) {
        m_meta = adminLabel(meta, this);
        m_meta->setFont(adminCaptionFont(font()));
        m_meta->setWordWrap(true);
        makeSecondary(m_meta);
        // Caps the wrapped text at two lines with 2 pixels to spare: a line spacing of 14 gives
        // 30. With an empty meta this block is skipped and metaLabel() returns null.
        m_meta->setMaximumHeight(QFontMetrics(m_meta->font()).lineSpacing() * 2 + 2);
        column->addWidget(m_meta);
    }
    row->addLayout(column, 1);
    row->addSpacing(8);
    if (!trailing.isEmpty()) {
        auto *controls = new QHBoxLayout;
        controls->setSpacing(6);
        for (QWidget *control : trailing) {
            // The line becomes the control's parent and so its owner. This comes before the font
            // is read because a button without a font of its own inherits its parent's.
            control->setParent(this);
            if (auto *button = qobject_cast<QPushButton *>(control)) {
                button->setFont(adminCaptionFont(button->font()));
            }
            controls->addWidget(control);
        }
        row->addLayout(controls);
    }
}

Loading::Loading(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_failureLabel = adminLabel(QString(), this);
    m_failureLabel->setWordWrap(true);
    QPalette red = m_failureLabel->palette();
    red.setColor(QPalette::WindowText, QColor(0xff, 0x3b, 0x30));
    m_failureLabel->setPalette(red);
    m_failureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_spinnerRow = new QWidget(this);
    auto *spinnerLine = new QHBoxLayout(m_spinnerRow);
    spinnerLine->setContentsMargins(0, 0, 0, 0);
    spinnerLine->addWidget(new Spinner(m_spinnerRow));
    auto *loadingText = adminLabel(tr("Loading…"), m_spinnerRow);
    makeSecondary(loadingText);
    spinnerLine->addWidget(loadingText);
    spinnerLine->addStretch();
    auto *spinnerPage = new QWidget(this);
    auto *spinnerColumn = new QVBoxLayout(spinnerPage);
    spinnerColumn->setContentsMargins(0, 0, 0, 0);
    spinnerColumn->addWidget(m_spinnerRow);
    spinnerColumn->addStretch();
    auto *failurePage = new QWidget(this);
    auto *failureColumn = new QVBoxLayout(failurePage);
    failureColumn->setContentsMargins(0, 0, 0, 0);
    failureColumn->addWidget(m_failureLabel);
    failureColumn->addStretch();
    // The order fixes the indexes refresh() uses: 0 spinner, 1 failure, 2 content. shown() returns
    // the label or row inside the first two pages, not the page itself.
    m_stack->addWidget(spinnerPage);
    m_stack->addWidget(failurePage);
    m_stack->addWidget(m_content);
    refresh();
}

void Loading::setFailure(const std::optional<QString> &failure)
{
    // The loaded flag is left alone, so clearing a failure with nullopt brings back the content or
    // the spinner, whichever was due before.
    m_failure = failure;
    refresh();
}

void Loading::setLoaded(bool loaded)
{
    m_loaded = loaded;
    refresh();
}

QWidget *Loading::shown() const
{
    if (m_failure) {
        return m_failureLabel;
    }
    return m_loaded ? m_content : m_spinnerRow;
}

void Loading::refresh()
{
    m_failureLabel->setText(m_failure.value_or(QString()));
    m_stack->setCurrentIndex(m_failure ? 1 : m_loaded ? 2 : 0);
}

Empty::Empty(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    makeSecondary(this);
}

bool confirmAlert(QWidget *parent, const QString &message, const QString &button)
{
    if (confirmHook()) {
        return confirmHook()(message, button);
    }
    // On the heap: a refresh may rebuild the page that asked while the question is
    // up, and takes the question with it; that counts as no.
    auto *box = new QMessageBox(parent);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    box->setText(message);
    QPushButton *yes = box->addButton(button, QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(yes);
    // The pointers are merely compared; yes is not dereferenced, since the box and its buttons may
    // be gone by now.
    return askModally(box) == yes;
}

void saveFileWithPanel(QWidget *parent, const QByteArray &data, const QString &name, const QString &filter, const QString &suffix)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString suggested = downloads.isEmpty() ? name : QDir(downloads).filePath(name);
    // A hook takes the panel's place for the path alone: the bytes are still written to the path
    // it returns, and an empty path ends the call either way.
    const QString path = saveHook() ? saveHook()(suggested) : chooseFileToSave(parent, QString(), suggested, filter, suffix);
    if (path.isEmpty()) {
        return;
    }
    writeAtomically(path, data);
}

void answerAdminDialogs(ConfirmAnswer confirm, SaveAnswer save)
{
    // The hooks live as long as the program, so whatever their captures point to must stay alive
    // until the next call replaces them.
    confirmHook() = std::move(confirm);
    saveHook() = std::move(save);
}

} // namespace wl

#include "moc_AdminViews.cpp"
