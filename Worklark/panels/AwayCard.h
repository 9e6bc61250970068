#pragma once

#include "tracking/TrackerQuestions.h"

#include <QWidget>

class QLabel;

namespace wl {

class CapsuleButton;
class Store;
class Tracker;

// Asks whether the time the user was away during a run should count.
class AwayCard : public QWidget
{
    Q_OBJECT
public:
    AwayCard(Store *store, Tracker *tracker, const AwayReturn &away, QWidget *parent = nullptr);

    // "You were away 1 h 05 m".
    static QString title(const AwayReturn &away);
    // "9:00 AM – 10:05 AM, during Poster. Count this time?"; projectName none: "this project".
    static QString line(const AwayReturn &away, const std::optional<QString> &projectName);

    QLabel *titleLabel() const { return m_title; }
    QLabel *lineLabel() const { return m_line; }
    CapsuleButton *noButton() const { return m_no; }
    CapsuleButton *yesButton() const { return m_yes; }

private:
    QLabel *m_title;
    QLabel *m_line;
    CapsuleButton *m_no;
    CapsuleButton *m_yes;
};

} // namespace wl
