#pragma once

#include "look/MoreInfo.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedLayout;
class QToolButton;

namespace wl {

// What every staff page is built from. Every text from the service is shown as
// plain text, never as markup.

// A label's font in the caption size.
QFont adminCaptionFont(const QFont &base);
// A plain-text label (never rich text, whatever the service sent).
QLabel *adminLabel(const QString &text, QWidget *parent = nullptr);

// A small coloured label on a capsule of its own colour at 12 %.
class Tag : public QWidget
{
    Q_OBJECT
public:
    Tag(const QString &text, const QColor &tint, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_tint;
};

// A one-line label that shortens its text in the middle when it does not fit.
class MiddleElidedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit MiddleElidedLabel(const QString &text, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    // What is painted now, with the ellipsis when the text did not fit.
    QString shownText() const;
    void setColour(const QColor &colour);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::optional<QColor> m_colour;
};

// One row of a list: tags and a title on the first line, the meta text (at most
// two lines) under it, and the trailing controls at the right.
class AdminLine : public QWidget
{
    Q_OBJECT
public:
    using Tags = QList<QPair<QString, QColor>>;
    AdminLine(const Tags &tags, const QString &title, const QString &meta, const std::optional<QColor> &titleColor = std::nullopt,
              const QList<QWidget *> &trailing = {}, QWidget *parent = nullptr);

    MiddleElidedLabel *titleLabel() const { return m_title; }
    QLabel *metaLabel() const { return m_meta; }

private:
    MiddleElidedLabel *m_title = nullptr;
    QLabel *m_meta = nullptr;
};

// A page body that is loading, failed, or loaded. A failure wins over the content.
class Loading : public QWidget
{
    Q_OBJECT
public:
    explicit Loading(QWidget *content, QWidget *parent = nullptr);

    void setFailure(const std::optional<QString> &failure);
    void setLoaded(bool loaded);
    const std::optional<QString> &failure() const { return m_failure; }
    bool loaded() const { return m_loaded; }
    // Which of the three is shown: the failure label, the content or the spinner row.
    QWidget *shown() const;
    QLabel *failureLabel() const { return m_failureLabel; }
    QWidget *content() const { return m_content; }

private:
    void refresh();

    QWidget *m_content;
    QStackedLayout *m_stack = nullptr;
    QLabel *m_failureLabel = nullptr;
    QWidget *m_spinnerRow = nullptr;
    std::optional<QString> m_failure;
    bool m_loaded = false;
};

// The line for an empty list.
class Empty : public QLabel
{
    Q_OBJECT
public:
    explicit Empty(const QString &text, QWidget *parent = nullptr);
};

// "More info", closed at first; opened, a page's explanation in small dimmed text.
class AdminInfo : public MoreInfo
{
public:
    explicit AdminInfo(const QString &text, QWidget *parent = nullptr)
        : MoreInfo(text, parent)
    {
    }
    QToolButton *toggle() const { return disclosure(); }
};

// An application-modal question with the button and "Cancel"; true only for the button.
bool confirmAlert(QWidget *parent, const QString &message, const QString &button);
// The save panel in the Downloads folder for one kind of file ("CSV file (*.csv)",
// suffix "csv"); writes the bytes atomically when the user saves. A failed write is
// dropped without a message.
void saveFileWithPanel(QWidget *parent, const QByteArray &data, const QString &name, const QString &filter, const QString &suffix);

// Tests answer the two dialogs in place of the user; none restores the dialogs.
using ConfirmAnswer = std::function<bool(const QString &message, const QString &button)>;
using SaveAnswer = std::function<QString(const QString &suggestedPath)>; // empty: cancelled
void answerAdminDialogs(ConfirmAnswer confirm, SaveAnswer save);

} // namespace wl
