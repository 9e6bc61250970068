#pragma once

#include "watchers/Asks.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace wl {

class CapsuleButton;
class Store;

// Asks which project a call, an event, a piece of work or a phone call belongs to.
class AskCard : public QWidget
{
    Q_OBJECT
public:
    // `today` decides whether a phone call names its weekday.
    AskCard(Store *store, Asks *asks, const Asks::Ask &ask, const QDate &today, QWidget *parent = nullptr);

    QLabel *countLabel() const { return m_count; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *lineLabel() const { return m_line; }
    const QList<CapsuleButton *> &projectButtons() const { return m_projectButtons; }
    QMenu *otherMenu() const { return m_otherMenu; }
    QPushButton *notWorkButton() const { return m_notWork; }

private:
    QLabel *m_count = nullptr;
    QLabel *m_title;
    QLabel *m_line;
    QList<CapsuleButton *> m_projectButtons;
    QMenu *m_otherMenu;
    QPushButton *m_notWork;
};

} // namespace wl
