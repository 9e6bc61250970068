/*
 * The box can be destroyed while exec() runs its event loop, so a guarded pointer is checked
 * before reading it.
 */
#include "AskModally.h"

#include <QMessageBox>
#include <QPointer>

namespace wl {

QAbstractButton *askModally(QMessageBox *box)
{
    const QPointer<QMessageBox> alive(box);
    box->exec();
    if (!alive) {
        return nullptr;
    }
    QAbstractButton *clicked = box->clickedButton();
    box->deleteLater();
    return clicked;
}

} // namespace wl
