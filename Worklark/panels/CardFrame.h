#pragma once

#include <QWidget>

#include <functional>

class QBoxLayout;
class QGraphicsOpacityEffect;
class QLineEdit;
class QVariantAnimation;

namespace wl {

class CardBackground;

// The frame every card of the prompt panel shares: the content padded by `padding`
// at a fixed width, on the panel background (radius 28), with 16 of room around it.
// It fades in with a 0.3 s spring each time it comes on screen, and carries the
// card's Return (default) and Escape (cancel) answers.
class CardFrame : public QWidget
{
    Q_OBJECT
public:
    enum class Appear { Scale, SlideFromRight };

    CardFrame(int padding, int width, int spacing, Qt::Alignment alignment, Appear appear, QWidget *parent = nullptr);

    QBoxLayout *content() const { return m_content; }

    // Return runs the default answer, Escape the cancel answer; none: the key does nothing.
    void setReturnAction(std::function<void()> action) { m_returnAction = std::move(action); }
    void setEscapeAction(std::function<void()> action) { m_escapeAction = std::move(action); }
    bool hasReturnAction() const { return bool(m_returnAction); }

    // Return in a card's text field runs `action` in place of the card's default answer.
    void takeReturnFrom(QLineEdit *field, std::function<void()> action);

    bool appeared() const { return m_appeared; }
    // Ends the appear animation at once (for pictures of the card).
    void finishAppear();

    static constexpr int outerPadding = 16;
    static constexpr qreal cornerRadius = 28;
    static constexpr int appearMilliseconds = 300;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setProgress(qreal progress);

    CardBackground *m_background;
    QBoxLayout *m_content;
    Appear m_appear;
    int m_padding;
    bool m_appeared = false;
    QGraphicsOpacityEffect *m_opacity;
    QVariantAnimation *m_animation;
    std::function<void()> m_returnAction;
    std::function<void()> m_escapeAction;
    QLineEdit *m_field = nullptr;
    std::function<void()> m_fieldAction;
};

} // namespace wl
