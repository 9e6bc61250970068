#pragma once

#include <QWidget>

class QLineEdit;

namespace wl {

// The name field of the cards: a "plus" mark and a plain text field on a faint capsule.
class FieldCapsule : public QWidget
{
    Q_OBJECT
public:
    explicit FieldCapsule(const QString &placeholder, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    // Adds a control after the field, inside the capsule.
    void addTrailing(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_field;
};

} // namespace wl
