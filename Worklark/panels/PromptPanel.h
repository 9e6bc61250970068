#pragma once

#include "PanelContext.h"

#include <QObject>
#include <QPointer>

namespace wl {

class Backdrop;
class FloatingWindow;
class PromptView;
class Screens;

// The centred panel over a dimmed main screen in which the tracker's questions are
// answered. It is on screen exactly while one of the tracker's five questions is
// pending, and follows them by itself after construction.
class PromptPanel : public QObject
{
    Q_OBJECT
public:
    PromptPanel(const PanelContext &context, Screens *screens, QObject *parent = nullptr);
    ~PromptPanel() override;

    // Brings both windows in line with the tracker's questions.
    void show();

    FloatingWindow *panel() const { return m_panel; }
    Backdrop *backdrop() const { return m_backdrop; }
    PromptView *view() const { return m_view; }

private:
    void keepAboveBackdrop();
    bool anythingPending() const;

    PanelContext m_context;
    Screens *m_screens;
    Backdrop *m_backdrop;
    FloatingWindow *m_panel;
    PromptView *m_view;
};

} // namespace wl
