#pragma once

#include <QString>
#include <QUuid>

#include <functional>

class QWidget;

namespace wl {

// One item of a list page as the page hands it over: finished texts and figures,
// what a click does and how to draw its small picture at a given size.
struct CollectionItem
{
    QUuid id;
    QString title;
    QString subtitle;
    double seconds = 0;
    QString money;
    std::function<void()> action;
    std::function<QWidget *(int size)> face;
    // Changes whenever the face would look different (the record's hash).
    size_t faceKey = 0;
};

} // namespace wl
