#pragma once

#include "datastore/Session.h"
#include "datastore/TimeSpan.h"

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
    std::function<QWidget *(QWidget *parent)> dayStrip;
    std::function<QWidget *(const TimeSpan &interval, QWidget *parent)> monthlyChart;
    std::function<QWidget *(const QList<Session> &sessions, QWidget *parent)> sessionList;
    std::function<QWidget *(const QList<QUuid> &projectIDs, QWidget *parent)> jobsCard;
};

} // namespace wl
