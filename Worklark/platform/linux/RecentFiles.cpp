#include "RecentFiles.h"

#include "TitlePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace wl {

namespace {

// The program an "exec" attribute starts: its first word, without quotes or folder.
QString programOfExec(const QString &exec)
{
    QString first = exec.trimmed();
    first.remove(u'\'');
    first.remove(u'"');
    first = first.section(u' ', 0, 0, QString::SectionSkipEmpty);
    return QFileInfo(first).fileName().toLower();
}

QDateTime timeOf(const QXmlStreamAttributes &attributes)
{
    for (const QString &name : {QStringLiteral("modified"), QStringLiteral("visited"), QStringLiteral("added")}) {
        const QDateTime time = QDateTime::fromString(attributes.value(name).toString(), Qt::ISODateWithMs);
        if (time.isValid()) {
            return time;
        }
    }
    return {};
}

} // namespace

QString RecentFiles::standardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/recently-used.xbel");
}

RecentFiles::RecentFiles(const QString &file)
    : m_file(file)
{
}

const QList<RecentFiles::Entry> &RecentFiles::entries()
{
    reloadIfChanged();
    return m_entries;
}

void RecentFiles::reloadIfChanged()
{
    const QFileInfo info(m_file);
    if (!info.exists()) {
        m_entries.clear();
        m_size = -1;
        m_modified = {};
        return;
    }
    if (info.lastModified() == m_modified && info.size() == m_size) {
        return;
    }
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    m_entries = parse(file.readAll());
    m_modified = info.lastModified();
    m_size = info.size();
}

QList<RecentFiles::Entry> RecentFiles::parse(const QByteArray &xbel)
{
    QList<Entry> entries;
    QXmlStreamReader reader(xbel);
    std::optional<Entry> current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == u"bookmark") {
                current.reset();
                const QUrl url(reader.attributes().value(QStringLiteral("href")).toString());
                if (url.isLocalFile()) {
                    const QString path = url.toLocalFile();
                    current = Entry {path, path.section(u'/', -1), {}, timeOf(reader.attributes())};
                }
            } else if (name == u"application" && current) {
                const QXmlStreamAttributes attributes = reader.attributes();
                const QString application = attributes.value(QStringLiteral("name")).toString().toLower();
                const QString program = programOfExec(attributes.value(QStringLiteral("exec")).toString());
                for (const QString &known : {application, program}) {
                    if (!known.isEmpty() && !current->applications.contains(known)) {
                        current->applications.append(known);
                    }
                }
                const QDateTime used = timeOf(attributes);
                if (used.isValid() && (!current->used.isValid() || used > current->used)) {
                    current->used = used;
                }
            }
        } else if (reader.isEndElement() && reader.name() == u"bookmark" && current) {
            entries.append(*current);
            current.reset();
        }
    }
    // A damaged list still gives the entries read before the damage.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &left, const Entry &right) { return left.used > right.used; });
    return entries;
}

std::optional<QString> RecentFiles::newestFor(const QStringList &names, const QString &title)
{
    QStringList wanted;
    for (const QString &name : names) {
        if (!name.isEmpty()) {
            wanted.append(name.toLower());
        }
    }
    if (wanted.isEmpty()) {
        return std::nullopt;
    }
    for (const Entry &entry : entries()) {
        if (!TitlePaths::titleNames(title, entry.fileName)) {
            continue;
        }
        const bool byApp = std::any_of(entry.applications.begin(), entry.applications.end(),
                                       [&](const QString &application) { return wanted.contains(application); });
        if (byApp && QFileInfo(entry.path).isFile()) {
            return entry.path;
        }
    }
    return std::nullopt;
}

} // namespace wl
