#include "TitlePaths.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace wl::TitlePaths {

namespace {

// Marks editors put before the name of a changed, unsaved document.
QString withoutChangedMark(QString title)
{
    for (const QString &mark : {QStringLiteral("*"), QStringLiteral("\u25CF "), QStringLiteral("\u2022 ")}) {
        if (title.startsWith(mark)) {
            title = title.mid(mark.size()).trimmed();
        }
    }
    return title;
}

bool startsPath(const QString &title, qsizetype at)
{
    const QChar character = title.at(at);
    const bool slash = character == u'/';
    const bool tilde = character == u'~' && (at + 1 == title.size() || title.at(at + 1) == u'/');
    if (!slash && !tilde) {
        return false;
    }
    if (at == 0) {
        return true;
    }
    const QChar before = title.at(at - 1);
    return before == u' ' || before == u'(' || before == u'[' || before == u':' || before == u'"' || before == u'\'';
}

// Where a path that starts at `from` may end: before each separator that titles
// use between their parts, and at the end of the title.
QList<qsizetype> possibleEnds(const QString &title, qsizetype from)
{
    static const QStringList separators {QStringLiteral(" - "), QStringLiteral(" \u2014 "), QStringLiteral(" \u2013 "),
                                         QStringLiteral(" ("),  QStringLiteral(")"),        QStringLiteral(" ["),
                                         QStringLiteral("]"),   QStringLiteral(" | "),      QStringLiteral("\"")};
    QList<qsizetype> ends {title.size()};
    for (const QString &separator : separators) {
        for (qsizetype at = title.indexOf(separator, from + 1); at >= 0; at = title.indexOf(separator, at + 1)) {
            ends.append(at);
        }
    }
    std::sort(ends.begin(), ends.end(), std::greater<>());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return ends;
}

QString cleaned(const QString &path, const QString &home)
{
    QString expanded = expandHome(path.trimmed(), home);
    if (!expanded.startsWith(u'/')) {
        return {};
    }
    return QDir::cleanPath(expanded);
}

} // namespace

QString expandHome(const QString &path, const QString &home)
{
    if (path == QStringLiteral("~")) {
        return home;
    }
    if (path.startsWith(QStringLiteral("~/"))) {
        return home + path.mid(1);
    }
    return path;
}

QStringList candidates(const QString &rawTitle, const QString &home)
{
    const QString title = withoutChangedMark(rawTitle.trimmed());
    QStringList found;
    const auto add = [&](const QString &path) {
        const QString clean = cleaned(path, home);
        if (!clean.isEmpty() && !found.contains(clean)) {
            found.append(clean);
        }
    };

    // "name (folder) - Program": the file's name, then the folder that holds it.
    static const QRegularExpression nameThenFolder(QStringLiteral("^(.+?) \\(([~/][^()]*)\\)"));
    if (const QRegularExpressionMatch match = nameThenFolder.match(title); match.hasMatch()) {
        const QString name = match.captured(1).trimmed();
        if (!name.contains(u'/')) {
            add(expandHome(match.captured(2).trimmed(), home) + u'/' + name);
        }
    }

    // A path written out, ended by a separator or by the title's end; the longest reading first,
    // since folder names may hold the separators themselves.
    for (qsizetype at = 0; at < title.size(); ++at) {
        if (!startsPath(title, at)) {
            continue;
        }
        // A path in parentheses ends at the closing one.
        const bool parenthesised = at > 0 && title.at(at - 1) == u'(';
        for (const qsizetype end : possibleEnds(title, at)) {
            if (end > at && (!parenthesised || (end < title.size() && title.at(end) == u')'))) {
                add(title.mid(at, end - at));
            }
        }
        // A path found here contains every later start inside it.
        while (at + 1 < title.size() && title.at(at + 1) != u' ') {
            ++at;
        }
    }
    return found;
}

bool titleNames(const QString &title, const QString &fileName)
{
    if (fileName.isEmpty()) {
        return false;
    }
    for (qsizetype at = title.indexOf(fileName); at >= 0; at = title.indexOf(fileName, at + 1)) {
        const qsizetype end = at + fileName.size();
        const bool startsClean = at == 0 || !title.at(at - 1).isLetterOrNumber();
        const bool endsClean = end == title.size() || !title.at(end).isLetterOrNumber();
        if (startsClean && endsClean) {
            return true;
        }
    }
    return false;
}

} // namespace wl::TitlePaths
