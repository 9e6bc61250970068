#include "LanguageRestart.h"

#include "look/AskModally.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace wl {

void askToRestartForLanguage(QWidget *parent, const LanguageRestartActions &actions)
{
    // On the heap: the window that asked may close while the question is up, and
    // takes it along; that counts as "Later".
    auto *alert = new QMessageBox(parent);
    alert->setText(QCoreApplication::translate("Language", "Restart Worklark to change the language?"));
    alert->setInformativeText(QCoreApplication::translate("Language", "Your projects keep counting where they were."));
    QPushButton *restart = alert->addButton(QCoreApplication::translate("Language", "Restart"), QMessageBox::AcceptRole);
    alert->addButton(QCoreApplication::translate("Language", "Later"), QMessageBox::RejectRole);
    alert->setDefaultButton(restart);
    if (askModally(alert) != restart) {
        return;
    }
    const RestartCommand command = restartCommand(QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid());
    if (actions.startDetached) {
        actions.startDetached(command.program, command.arguments);
    }
    if (actions.quitConfirmedAndTerminate) {
        actions.quitConfirmedAndTerminate();
    }
}

} // namespace wl
