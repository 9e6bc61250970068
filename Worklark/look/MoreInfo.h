#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace wl {

// A "More info" disclosure in the small caption type: closed it is its title alone;
// opened it shows its text below, wrapping within the row's width.
class MoreInfo : public QWidget
{
    Q_OBJECT
public:
    MoreInfo(const QString &text, const QString &title, QWidget *parent = nullptr);
    explicit MoreInfo(const QString &text, QWidget *parent = nullptr);

    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QToolButton *disclosure() const { return m_disclosure; }
    QLabel *textLabel() const { return m_text; }

    // The text's height follows the width it wraps in.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Views that make their rows again keep the state through this.
    void expandedChanged(bool expanded);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int textGap = 4;
    bool m_expanded = false;
    QToolButton *m_disclosure;
    QLabel *m_text;
};

} // namespace wl
