#pragma once

#include <QString>
#include <QUuid>

#include <functional>

namespace wl {

// Asks the main window for a name: the naming sheet shows the title and the
// starting text and hands the saved, trimmed name to the action.
struct NameRequest
{
    QUuid id;
    QString title;
    QString name;
    std::function<void(const QString &)> action;

    static NameRequest make(const QString &title, const QString &name, std::function<void(const QString &)> action)
    {
        return NameRequest {QUuid::createUuid(), title, name, std::move(action)};
    }
};

} // namespace wl
