#pragma once

#include "backups/Uninstaller.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace wl {

// The removal sheet: everything the program put on this computer, the switch
// that keeps the hours, and the button that removes it all and quits.
class RemoveView final : public QWidget
{
    Q_OBJECT
public:
    struct Parts
    {
        std::function<QList<Uninstaller::Item>()> items;
        QString backupsFolder; // empty: the default name is shown
        std::function<void(bool keepHours)> remove; // does not come back: the program ends
        std::function<void()> onClose;
    };

    explicit RemoveView(Parts parts, QWidget *parent = nullptr);

    bool keepHours() const;
    bool removing() const { return m_removing; }
    QCheckBox *keepHoursSwitch() const { return m_keepHours; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The question before the hours are removed too, while it shows.
    QMessageBox *hoursQuestion() const { return m_confirmingHours; }
    // The rows as shown: name and symbol.
    QList<QPair<QString, QString>> rows() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuildRows();
    void startRemoving();
    // Asks once more before the hours go; removes only on a click on the destructive button.
    void confirmHours();
    void removeAll();

    Parts m_parts;
    QVBoxLayout *m_list = nullptr;
    QList<QPair<QString, QString>> m_rows;
    QCheckBox *m_keepHours = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_remove = nullptr;
    QPointer<QMessageBox> m_confirmingHours;
    bool m_removing = false;
};

} // namespace wl
