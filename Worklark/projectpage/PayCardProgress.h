#pragma once

#include "PayCardFigures.h"

#include <QWidget>

class QLabel;

namespace wl {

class PayCardBar;

// The budget block under the pay form: days worked, money earned, the bar and
// the warnings about the days.
class PayCardProgress : public QWidget
{
    Q_OBJECT
public:
    explicit PayCardProgress(QWidget *parent = nullptr);

    void setProgress(const PayProgress &progress);
    PayCardBar *bar() const { return m_bar; }

private:
    QLabel *m_headline;
    QLabel *m_money;
    PayCardBar *m_bar;
    QLabel *m_status;
    QLabel *m_worth;
    QLabel *m_agreed;
};

} // namespace wl
