#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace wl {

class BetaTag;
class ElidingLabel;

// A collapsible section of the settings: a header with a symbol, the title, an
// optional beta tag and a one-line summary of the feature's state; the content
// shows only while it is open. A click anywhere on the header opens or closes it.
class Fold : public QWidget
{
    Q_OBJECT
public:
    Fold(const QString &title, const QString &icon, bool beta, QWidget *content, QWidget *parent = nullptr);

    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!m_expanded); }

    // none hides the summary line; an empty text keeps an empty line.
    void setSummary(const std::optional<QString> &summary, bool attention);
    std::optional<QString> summary() const { return m_summary; }
    bool attention() const { return m_attention; }

    QString title() const;
    QWidget *header() const { return m_header; }
    QWidget *content() const { return m_content; }
    QLabel *summaryLabel() const;
    BetaTag *betaTag() const { return m_beta; }

Q_SIGNALS:
    void expandedChanged(bool expanded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_header;
    QLabel *m_title;
    BetaTag *m_beta = nullptr;
    ElidingLabel *m_summaryLabel;
    QWidget *m_content;
    std::optional<QString> m_summary;
    bool m_attention = false;
    bool m_expanded = false;
    // Opening and closing slide the content's height while the fold is on screen.
    QVariantAnimation m_slide;
};

} // namespace wl
