#pragma once

#include "AppKind.h"

#include <QList>
#include <QString>

namespace wl {

// A ready-made list of phases for one kind of freelance work. Names are looked
// up in the interface language when the catalogue is first built.
struct PhaseTemplate
{
    struct Part
    {
        QString name;
        QList<AppKind> kinds;
        QList<Part> subs;
    };

    QString id; // kept in every phase made from the template
    QString name;
    QString symbol;
    QList<Part> parts;

    // The ten templates, in catalogue order.
    static const QList<PhaseTemplate> &all();
};

} // namespace wl
