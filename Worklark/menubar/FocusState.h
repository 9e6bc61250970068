#pragma once

#include <QObject>

namespace wl {

enum class FocusPhase { none, focusing, onBreak };

// What the menu bar shows of the focus timer: its phase and whether a break just
// ended. The focus timer keeps it current; the label and the now card follow it.
class FocusState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    FocusPhase phase() const { return m_phase; }
    bool breakOver() const { return m_breakOver; }
    void setPhase(FocusPhase phase);
    void setBreakOver(bool breakOver);

Q_SIGNALS:
    void changed();

private:
    FocusPhase m_phase = FocusPhase::none;
    bool m_breakOver = false;
};

} // namespace wl
