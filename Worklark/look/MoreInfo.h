#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace wl {

// A disclosure in the caption font, closed at first; opened, it shows its text
// dimmed at full width. Views that rebuild their rows keep the open state
// themselves (expandedChanged) and hand it back with setExpanded.
class MoreInfo : public QWidget
{
    Q_OBJECT
public:
    MoreInfo(const QString &title, const QString &text, QWidget *parent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool expanded);
    QToolButton *toggle() const { return m_toggle; }
    QLabel *textLabel() const { return m_text; }

Q_SIGNALS:
    void expandedChanged(bool expanded);

private:
    QToolButton *m_toggle;
    QLabel *m_text;
    bool m_expanded = false;
};

} // namespace wl
