#pragma once

#include "Database.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace wl {

class SessionIndex;
class SpanTotals;

// The data file's JSON form: one compact object, keys sorted in every object,
// "/" escaped, identifiers in upper case, whole-second UTC dates ending in "Z",
// absent optional keys left out. Other programs compare these bytes, so the
// writer here is the only one that may produce them.
namespace DataCodec {

// The three readers give the same records; Direct reads records straight from
// the text and is the one the store uses. The others stay for comparison.
enum class Parser {
    Direct,
    Simd,
    Qt,
};

struct EncodeReport
{
    // Numbers that JSON cannot hold (infinity, NaN), written as 0.
    int nonFiniteNumbers = 0;
};

std::string encodeDatabase(const Database &db, EncodeReport *report = nullptr);
// The same text handed to sink in chunks of about a megabyte; false when sink refused one.
bool encodeDatabase(const Database &db, const std::function<bool(std::string_view)> &sink, EncodeReport *report = nullptr);

// Any fault anywhere makes the whole input unreadable; error then names it.
std::optional<Database> decodeDatabase(const QByteArray &bytes, QString *error = nullptr, Parser parser = Parser::Direct);
// The same for bytes that map a file nobody changes while it is read (the store's data
// file, only ever replaced by a rename): the pages read are released as the read goes on.
// With sessionIndex, the sessions' index is built in the same pass; it holds every session
// read only when they were stored in start order (and is empty otherwise). With spanTotals,
// the sessions' time is added up there in the same pass.
std::optional<Database> decodeMappedDatabase(const QByteArray &bytes, QString *error = nullptr,
                                             SessionIndex *sessionIndex = nullptr, SpanTotals *spanTotals = nullptr);

// Single records in the same form as inside the data file.
QByteArray encode(const Project &record);
QByteArray encode(const Client &record);
QByteArray encode(const ProjectGroup &record);
QByteArray encode(const AppRule &record);
QByteArray encode(const Session &record);
QByteArray encode(const Phase &record);
QByteArray encode(const Preferences &record);
QByteArray encode(const Framing &record);
QByteArray encode(const ProjectPhase &record);

bool decode(const QByteArray &bytes, Project &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, Client &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, ProjectGroup &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, AppRule &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, Session &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, Phase &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, Preferences &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, Framing &record, QString *error = nullptr);
bool decode(const QByteArray &bytes, ProjectPhase &record, QString *error = nullptr);

// The date and identifier texts of the file, for other writers of the same form.
QString dateText(const QDateTime &date);
std::optional<QDateTime> dateFromText(QStringView text);
std::optional<QUuid> uuidFromText(QStringView text);

} // namespace DataCodec

} // namespace wl
