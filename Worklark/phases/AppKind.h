#pragma once

#include "datastore/PhaseApp.h"
#include "platform/InstalledApp.h"

#include <QList>
#include <QStringList>

namespace wl {

// The kinds of application that a phase template names for each of its parts.
enum class AppKind {
    PreProduction,
    Planning,
    Script,
    Storyboard,
    Spreadsheet,
    Notes,
    Writing,
    Slides,
    VideoEditing,
    Colour,
    AudioPost,
    Motion,
    UiDesign,
    Prototyping,
    GraphicDesign,
    Code,
    Terminal,
    Testing,
    PhotoSelect,
    PhotoEdit,
    Daw,
    Mastering,
    Modelling,
    Rendering,
};

inline constexpr int appKindCount = 24;

// The application names that stand for a kind, in the order they are tried.
const QStringList &knownAppNames(AppKind kind);

// Spreadsheets, notes and terminals help with a phase; the other kinds do its work.
AppRole roleOfKind(AppKind kind);

// Whether an application's name stands for one known name of a kind.
bool appNameMatches(const QString &appName, const QString &knownName);

// The installed applications that stand for the kind, in the order of its names.
QList<InstalledApp> installedAppsOfKind(AppKind kind, const QList<InstalledApp> &apps);

// The apps a new phase for these kinds receives; an app found twice keeps its first kind's role.
QList<PhaseApp> phaseAppsForKinds(const QList<AppKind> &kinds, const QList<InstalledApp> &apps);

} // namespace wl
