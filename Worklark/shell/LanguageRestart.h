#pragma once

#include "launch/Language.h"

#include <functional>

class QWidget;

namespace wl {

struct LanguageRestartActions
{
    // Starts a detached process; may fail, which changes nothing.
    std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
    // Marks the quit as confirmed and quits the program the usual way.
    std::function<void()> quitConfirmedAndTerminate;
};

// Asks whether to restart now for the new language; "Restart" starts the
// program again after this one has quit.
void askToRestartForLanguage(QWidget *parent, const LanguageRestartActions &actions);

} // namespace wl
