#include "WindowPlace.h"

#include "texts/Blanks.h"

#include "watchers/FrontWindow.h"

#include "platform/Services.h"
#include "platform/Windows.h"
#include "platform/Workspace.h"

#include <QRegularExpression>

namespace wl {

namespace {

const QRegularExpression &titlePattern()
{
    // Project files recognised in titles; the last few extensions of
    // projectExtensions() only ever come from open files and script answers.
    static const QRegularExpression pattern(
        QStringLiteral("([^/\\\\]+?)\\.(prproj|aep|logicx|als|ptx|c4d|blend|fcpbundle|drp|aup3|band|cpr|rpp|flp)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool hasLetter(const QString &text)
{
    for (const QChar character : text) {
        if (character.isLetter()) {
            return true;
        }
    }
    return false;
}

QString pathExtension(const QString &path)
{
    const QString name = lastPathComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1) : QString();
}

QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

const QStringList &projectExtensions()
{
    static const QStringList extensions {
        QStringLiteral("prproj"), QStringLiteral("aep"), QStringLiteral("logicx"), QStringLiteral("als"),
        QStringLiteral("ptx"), QStringLiteral("c4d"), QStringLiteral("blend"), QStringLiteral("fcpbundle"),
        QStringLiteral("drp"), QStringLiteral("aup3"), QStringLiteral("band"), QStringLiteral("cpr"),
        QStringLiteral("rpp"), QStringLiteral("flp"), QStringLiteral("lrcat"), QStringLiteral("ppj"),
        QStringLiteral("veg"), QStringLiteral("kdenlive"), QStringLiteral("mlt"),
    };
    return extensions;
}

bool hasProjectExtension(const QString &path)
{
    const QString extension = pathExtension(path).toLower();
    return !extension.isEmpty() && projectExtensions().contains(extension);
}

QString lastPathComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString withoutLastPathComponent(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return QString();
    }
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

std::optional<QString> projectNameFromTitle(const QString &title)
{
    const QRegularExpressionMatch match = titlePattern().match(title);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QString name = match.captured(1);
    // Titles often put the application or a path before the project: keep what follows the last separator.
    for (const QString &separator : QStringList {QStringLiteral(" - "), QStringLiteral(" \u2014 "), QStringLiteral(" \u2013 ")}) {
        const qsizetype at = name.lastIndexOf(separator);
        if (at >= 0) {
            name = name.mid(at + separator.size());
        }
    }
    name = trimBlanks(name);
    if (name.isEmpty() || name.toLower().startsWith(QStringLiteral("untitled")) || !hasLetter(name)) {
        return std::nullopt;
    }
    return name;
}

QStringList openFilePaths(const OpenFiles &openFiles, qint64 pid)
{
    QStringList paths = openFiles.openFiles(pid);
    paths.sort();
    paths.removeDuplicates();
    return paths;
}

PlaceReading readWindowPlace(const Windows &windows, const OpenFiles &openFiles, const RunningApp &app)
{
    const FrontWindow front = focusedWindowInfo(windows, app);
    if (front.title) {
        if (const auto name = projectNameFromTitle(*front.title)) {
            return {Place::project(*name), *name};
        }
    }
    const QStringList paths = openFilePaths(openFiles, app.pid);
    for (const QString &path : paths) {
        if (hasProjectExtension(path)) {
            const QString name = withoutExtension(lastPathComponent(path));
            return {Place::project(name), name};
        }
    }
    if (front.documentPath) {
        const QString &document = *front.documentPath;
        PlaceReading reading;
        reading.label = lastPathComponent(document);
        if (document.startsWith(QLatin1Char('/'))) {
            const QString folder = front.documentIsFolder ? document : withoutLastPathComponent(document);
            if (!isGenericFolder(folder)) {
                reading.place = Place::folder(folder);
            }
        }
        return reading;
    }
    return {};
}

} // namespace wl
