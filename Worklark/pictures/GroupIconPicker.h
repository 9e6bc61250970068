#pragma once

#include "ImageReading.h"

#include <QUuid>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace wl {

class Store;

// Sets a group's symbol or image: a grid of the group symbols, "Choose Image…"
// and, while the group has an image, "Remove Image". It writes the group only
// through the store, by its identifier.
class GroupIconPicker : public QWidget
{
    Q_OBJECT
public:
    using Chooser = std::function<ImageChoice(QWidget *parent, const QString &message)>;

    GroupIconPicker(Store *store, const QUuid &groupID, QWidget *parent = nullptr, Chooser chooser = wl::chooseImage);

    // The symbol cells in list order; a marked cell is checked.
    QList<QAbstractButton *> cells() const { return m_cells; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *removeButton() const { return m_remove; }
    // Why the last chosen image was refused; empty otherwise.
    QString message() const;

private:
    void refresh();
    void pickSymbol(const QString &symbol);
    void chooseAnImage();

    Store *m_store;
    QUuid m_groupID;
    Chooser m_chooser;
    QList<QAbstractButton *> m_cells;
    QPushButton *m_choose;
    QPushButton *m_remove;
    QLabel *m_message;
};

} // namespace wl
