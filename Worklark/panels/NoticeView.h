#pragma once

#include "tracking/TrackerQuestions.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace wl {

class Store;

// One notice as a capsule: the project's icon and name, a dot and the detail on one
// line, and "Wrong project?" when the notice offers a correction. A transparent margin
// around the capsule leaves room for its shadow.
class NoticeView : public QWidget
{
    Q_OBJECT
public:
    NoticeView(Store *store, const Notice &notice, std::function<void()> correct, QWidget *parent = nullptr);

    const Notice &notice() const { return m_notice; }
    // The "Wrong project?" button, none without a correction.
    QPushButton *correctButton() const { return m_correctButton; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *detailLabel() const { return m_detail; }

    static constexpr int margin = 16;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitTexts();

    Notice m_notice;
    std::function<void()> m_correct;
    QLabel *m_name;
    QLabel *m_dot;
    QLabel *m_detail;
    QPushButton *m_correctButton = nullptr;
};

} // namespace wl
