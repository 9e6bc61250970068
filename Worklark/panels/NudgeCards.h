#pragma once

#include "summaries/Wellbeing.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace wl {

class CapsuleButton;
class Clock;
class ReviewAsk;

// Suggests a break after a long stretch at the computer.
class BreakCard : public QWidget
{
    Q_OBJECT
public:
    BreakCard(const Wellbeing::BreakNudge &nudge, Wellbeing *wellbeing, QWidget *parent = nullptr);

    QLabel *lineLabel() const { return m_line; }
    QLabel *stretchLabel() const { return m_stretch; }
    CapsuleButton *laterButton() const { return m_later; }
    CapsuleButton *takingOneButton() const { return m_takingOne; }

private:
    QLabel *m_line;
    QLabel *m_stretch;
    CapsuleButton *m_later;
    CapsuleButton *m_takingOne;
};

// The morning's look back at the last day of use; its details fold out on request.
class RecapCard : public QWidget
{
    Q_OBJECT
public:
    RecapCard(const Wellbeing::Recap &recap, Wellbeing *wellbeing, Clock *clock, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    // None while folded.
    QWidget *details() const { return m_details; }
    QPushButton *moreButton() const { return m_more; }
    CapsuleButton *gotItButton() const { return m_gotIt; }

private:
    QLabel *m_title;
    QLabel *m_subtitle;
    QWidget *m_details = nullptr;
    QPushButton *m_more;
    CapsuleButton *m_gotIt;
};

// Asks once for a review, with a way to write to us instead.
class ReviewCard : public QWidget
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> openReviewPage;
        std::function<void()> writeToUs;
    };

    ReviewCard(ReviewAsk *ask, Actions actions, QWidget *parent = nullptr);

    QPushButton *notNowButton() const { return m_notNow; }
    CapsuleButton *reviewButton() const { return m_review; }
    QPushButton *tellUsButton() const { return m_tellUs; }

private:
    QPushButton *m_notNow;
    CapsuleButton *m_review;
    QPushButton *m_tellUs;
};

} // namespace wl
