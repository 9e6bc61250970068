#pragma once

#include "look/Card.h"

class QLabel;

namespace wl {

// The tile a list page shows while it has nothing to list.
class EmptySection : public Card
{
    Q_OBJECT
public:
    EmptySection(const QString &title, const QString &text, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *textLabel() const { return m_text; }

private:
    QLabel *m_title;
    QLabel *m_text;
};

} // namespace wl
