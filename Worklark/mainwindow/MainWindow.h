#pragma once

#include <QMainWindow>

namespace wl {

// The program's one main window, "main".
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int defaultWidth = 860;
    static constexpr int defaultHeight = 600;

    explicit MainWindow(QWidget *parent = nullptr);

Q_SIGNALS:
    void quitRequested();
};

} // namespace wl
