#pragma once

class QAbstractButton;
class QMessageBox;

namespace wl {

// Runs a message box made on the heap and deletes it once its answer is read. Its
// parent, a page that a tick or a sync may rebuild, can take the box along while it
// runs, which reads as no answer. Gives the button the box was closed with, if any.
QAbstractButton *askModally(QMessageBox *box);

} // namespace wl
