#pragma once

#include "look/CapsuleButton.h"
#include "platform/InstalledApp.h"

#include <QIcon>

namespace wl {

// One application on the welcome page: its icon and name, and a mark that
// says whether the program always asks in it.
class WelcomeTile : public CapsuleButton
{
    Q_OBJECT
public:
    static constexpr int iconSize = 24;
    static constexpr int spacing = 10;
    static constexpr int markSize = 16;

    WelcomeTile(const InstalledApp &app, const QIcon &icon, bool selected, QWidget *parent = nullptr);

    const InstalledApp &app() const { return m_app; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    // The system name of the mark's symbol.
    QString markSymbol() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    InstalledApp m_app;
    QIcon m_icon;
    bool m_selected;
};

} // namespace wl
