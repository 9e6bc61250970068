#pragma once

#include "SessionEditorMaker.h"

#include "panels/Popover.h"

#include <QPointer>
#include <QToolButton>
#include <QUuid>

#include <optional>

namespace wl {

// The toolbar button for time that was not counted: it opens a fresh editor for
// new time below itself, starting on its project when it has one.
class AddTimeButton : public QToolButton
{
    Q_OBJECT
public:
    // Without an editor maker the button is disabled.
    explicit AddTimeButton(const std::optional<QUuid> &project = std::nullopt, SessionEditorMaker editor = {},
                           QWidget *parent = nullptr);
    ~AddTimeButton() override;

    std::optional<QUuid> project() const { return m_project; }
    bool isOpen() const { return m_popover != nullptr; }
    Popover *popover() const { return m_popover; }

    void open();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateIcon();

    std::optional<QUuid> m_project;
    SessionEditorMaker m_editor;
    QPointer<Popover> m_popover;
};

} // namespace wl
