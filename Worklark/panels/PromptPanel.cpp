#include "PromptPanel.h"

#include "CardFrame.h"
#include "FloatingWindow.h"
#include "PromptView.h"

#include "platform/linux/CompositorWatch.h"
#include "tracking/Tracker.h"

#include <QVBoxLayout>
#include <QWindow>

namespace wl {

PromptPanel::PromptPanel(const PanelContext &context, Screens *screens, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_screens(screens)
    , m_backdrop(new Backdrop)
    , m_panel(new FloatingWindow(true))
    , m_view(new PromptView(context, m_panel))
{
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_panel->setWindowTitle(QStringLiteral("Worklark"));
    // The view rebuilds its card on the same signals first (it connected earlier), so the
    // panel measures the card that is about to show.
    Tracker *tracker = context.tracker;
    for (auto signal : {&Tracker::promptChanged, &Tracker::summaryChanged, &Tracker::switchPromptChanged,
                        &Tracker::roundAskChanged, &Tracker::stillWorkingChanged}) {
        connect(tracker, signal, this, &PromptPanel::show);
    }
    // The backdrop comes and goes with compositing; while a question is up, it follows.
    connect(CompositorWatch::forProgram(), &CompositorWatch::activeChanged, this, &PromptPanel::show);
    // A click on the backdrop answers nothing: the panel stays in front and takes the keyboard,
    // as a click on the panel itself would.
    connect(m_backdrop, &Backdrop::clicked, this, [this] {
        if (m_panel->isVisible()) {
            m_panel->takeKeyboard();
        }
    });
    show();
}

void PromptPanel::keepAboveBackdrop()
{
    // Window managers keep a window above the one it is transient for, whichever is clicked.
    // Asked each time: the panel's native window is made again when compositing starts or stops.
    m_backdrop->winId();
    m_panel->winId();
    if (m_panel->windowHandle()->transientParent() != m_backdrop->windowHandle()) {
        m_panel->windowHandle()->setTransientParent(m_backdrop->windowHandle());
    }
}

PromptPanel::~PromptPanel()
{
    delete m_panel;
    delete m_backdrop;
}

bool PromptPanel::anythingPending() const
{
    const Tracker &tracker = *m_context.tracker;
    return tracker.prompt() || tracker.summary() || tracker.switchPrompt() || tracker.roundAsk()
        || tracker.stillWorking();
}

void PromptPanel::show()
{
    if (!anythingPending()) {
        m_panel->orderOut();
        m_backdrop->orderOut();
        return;
    }
    const std::optional<ScreenInfo> screen = m_screens ? mainScreen(m_screens->screens()) : std::nullopt;
    if (!screen) {
        return;
    }
    m_view->refresh();
    const QSize size = m_view->sizeHint();
    m_backdrop->showOver(screen->frame);
    keepAboveBackdrop();
    m_panel->setGeometry(promptPanelFrame(screen->visibleFrame, size));
    m_panel->bringToFront();
    if (m_view->card()) {
        m_view->card()->setFocus();
    }
}

} // namespace wl

#include "moc_PromptPanel.cpp"
