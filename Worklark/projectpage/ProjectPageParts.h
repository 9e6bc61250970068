#pragma once

#include "ProjectPageTexts.h"

#include "datastore/AppRole.h"
#include "mainwindow/NameRequest.h"
#include "sessionediting/SessionEditorMaker.h"

#include <QUuid>

#include <functional>

class QDialog;
class QWidget;

namespace wl {

class AppCatalog;

// Pieces of the project page that other parts of the program draw; a missing
// one leaves its place empty.
struct ProjectPageParts
{
    // The month's big figure, made again when the figures change.
    std::function<QWidget *(const ProjectPageTexts::HeadlineFigures &figures, QWidget *parent)> headline;
    // The project's phases: inside the Phases section (embedded) or as a card of its own.
    std::function<QWidget *(const QUuid &projectID, std::function<void(const NameRequest &)> naming, bool embedded,
                            QWidget *parent)>
        phasesCard;
    // How a finished project went; the page opens it and forgets it when it closes.
    std::function<QDialog *(const QUuid &projectID, QWidget *parent)> finishSheet;
    // The picker of the project's applications of one role.
    std::function<QDialog *(const QUuid &projectID, AppRole role, QWidget *parent)> appPicker;
    SessionEditorMaker sessionEditor;
    // Application icons; without it the chips show the generic icon.
    AppCatalog *catalog = nullptr;
};

} // namespace wl
