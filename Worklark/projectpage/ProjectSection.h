#pragma once

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace wl {

// One foldable section of the project page: a header row (symbol, title,
// summary, chevron) that asks to fold or unfold, and its content below while
// unfolded. The page decides; the section only shows.
class ProjectSection : public QWidget
{
    Q_OBJECT
public:
    ProjectSection(const QString &key, const QString &symbol, const QString &title, QWidget *parent = nullptr);

    QString key() const { return m_key; }
    QAbstractButton *header() const { return m_header; }
    QString titleText() const;
    QString summary() const;
    void setSummary(const QString &summary);

    bool isUnfolded() const { return m_unfolded; }
    void setUnfolded(bool unfolded);
    // The content is made the first time the section unfolds.
    bool hasContent() const { return m_content != nullptr; }
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

Q_SIGNALS:
    // A click on the header, with the state the header showed.
    void toggleRequested(const QString &key, bool wasUnfolded);

private:
    void updateChevron();

    QString m_key;
    bool m_unfolded = false;
    QAbstractButton *m_header = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_chevron = nullptr;
    QWidget *m_contentHost = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace wl
