#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace wl {

struct QuitAnswer
{
    bool quit = false;
    bool dontAskAgain = false;
};

// The question "Quit Worklark?" asked before a quit the user may not have meant.
class QuitQuestion
{
public:
    virtual ~QuitQuestion() = default;
    virtual QuitAnswer ask(const QString &informativeText) = 0;
    // Takes an open question away, answered "Keep running" (the system ends the program anyway).
    virtual void dismiss() {}

    // What the question explains: the running project stops (when one runs), and
    // the program won't count until it is opened again.
    static QString informativeText(const std::optional<QString> &runningProjectName);
};

// The question as a modal alert with the "Don't ask again" box.
class QuitAlert final : public QuitQuestion
{
public:
    QuitAnswer ask(const QString &informativeText) override;
    void dismiss() override;

    // The alert, built but not shown; its first button quits.
    static std::unique_ptr<QMessageBox> build(const QString &informativeText);

private:
    QPointer<QMessageBox> m_open;
};

} // namespace wl
