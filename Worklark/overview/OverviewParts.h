#pragma once

#include "datastore/Session.h"
#include "datastore/TimeSpan.h"
#include "sessionediting/SessionEditorMaker.h"

#include <QList>
#include <QUuid>

#include <functional>

class QWidget;

namespace wl {

// Pieces of the overview that other parts of the program draw; a missing one
// leaves its place out.
struct OverviewParts
{
    std::function<QWidget *(QWidget *parent)> nowCard;
    std::function<QWidget *(const TimeSpan &interval, QWidget *parent)> monthlyChart;
    std::function<QWidget *(const QList<QUuid> &projectIDs, QWidget *parent)> jobsCard;
    // Opens from the session rows; without it the rows only show their sessions.
    SessionEditorMaker sessionEditor;
};

} // namespace wl
