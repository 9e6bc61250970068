/*
 * Turns JSON bytes into records: a public function names the reader method, and parseAndRead runs
 * it over one of three parsers. Syntax faults and record faults meet in the same place, where they
 * become a message for the caller and an empty result. Single records and mapped files take the
 * direct cursor; only decodeDatabase lets the caller choose. The date and identifier functions at
 * the end work on bare text and report failure by an empty result alone.
 */
#include "DataCodec.h"

#include "DecodeAdapters.h"
#include "DecodeReader.h"
#include "DecodeTexts.h"
#include "JsonCursor.h"

#include <QJsonDocument>

#include <simdjson.h>

namespace wl::DataCodec {

namespace {

QString simdErrorText(simdjson::error_code code)
{
    return QStringLiteral("not valid JSON (") + QString::fromLatin1(simdjson::error_message(code)) + QLatin1Char(')');
}

// Parses with either parser and hands the root to read(reader, root).
template<typename Result, typename Read>
std::optional<Result> parseAndRead(const QByteArray &bytes, QString *error, Parser parser, Read read, bool mapped = false)
{
    try {
        if (parser == Parser::Direct) {
            // The cursor looks at the caller's bytes through a view, so they must stay unchanged
            // until reading ends.
            JsonCursor cursor(std::string_view(bytes.constData(), size_t(bytes.size())));
            if (mapped) {
                cursor.releaseWhatWasRead();
            }
            decoding::Reader<decoding::CursorAdapter> reader;
            // No tree is built here: the root is the cursor itself, so a syntax fault can surface
            // in the middle of reading a record.
            auto result = read(reader, decoding::CursorAdapter::Value{&cursor});
            // The result is held back until this call, so that a fault thrown here still discards
            // it.
            cursor.finish();
            return result;
        }
        if (parser == Parser::Qt) {
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
            if (parseError.error != QJsonParseError::NoError) {
                // Thrown as the reader's own error type, so one handler serves both.
                throw decoding::DecodeError{QStringLiteral("not valid JSON (") + parseError.errorString() + QLatin1Char(')')};
            }
            // A document that is not an object is passed on as an array, and the reader decides
            // whether that will do.
            const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
            decoding::Reader<decoding::QtAdapter> reader;
            return read(reader, root);
        }
        // The parser owns the memory that root points into, so it has to outlive the read below.
        simdjson::dom::parser domParser;
        simdjson::dom::element root;
        // A buffer with room for the parser's padding is read in place.
        const bool padded = bytes.capacity() - bytes.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
        // The last argument lets simdjson copy the input into a padded buffer when the spare
        // capacity is too small.
        const auto code =
            domParser.parse(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), !padded)
                .get(root);
        if (code != simdjson::SUCCESS) {
            throw decoding::DecodeError{simdErrorText(code)};
        }
        decoding::Reader<decoding::SimdAdapter> reader;
        return read(reader, root);
    } catch (const JsonCursor::Fault &fault) {
        if (error) {
            *error = QStringLiteral("not valid JSON (%1 at byte %2)").arg(QString::fromLatin1(fault.what)).arg(fault.offset);
        }
        return std::nullopt;
    } catch (const decoding::DecodeError &failure) {
        if (error) {
            *error = failure.message;
        }
        return std::nullopt;
    }
}

// The record is assigned only after a complete read, so a failed decode leaves the caller's old
// value as it was.
template<typename Record, typename Read>
bool decodeOne(const QByteArray &bytes, Record &record, QString *error, Read read)
{
    auto result = parseAndRead<Record>(bytes, error, Parser::Direct, read);
    if (!result) {
        return false;
    }
    record = std::move(*result);
    return true;
}

} // namespace

std::optional<Database> decodeDatabase(const QByteArray &bytes, QString *error, Parser parser)
{
    // The lambda is generic because each parser brings its own reader and root types.
    return parseAndRead<Database>(bytes, error, parser, [](auto &reader, const auto &root) {
        return reader.database(root);
    });
}

// The parser is fixed because mapped has an effect only in the direct branch.
std::optional<Database> decodeMappedDatabase(const QByteArray &bytes, QString *error, SessionIndex *sessionIndex,
                                             SpanTotals *spanTotals)
{
    return parseAndRead<Database>(
        bytes, error, Parser::Direct,
        [sessionIndex, spanTotals](auto &reader, const auto &root) {
            // Both targets must be set before database() runs, as they are filled during that
            // pass; null leaves one out.
            reader.sessionIndex = sessionIndex;
            reader.spanTotals = spanTotals;
            return reader.database(root);
        },
        true);
}

// The record's type selects the overload and thereby the reader method; the overloads below differ
// in nothing else.
bool decode(const QByteArray &bytes, Project &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.project(root);
    });
}

bool decode(const QByteArray &bytes, Client &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.client(root);
    });
}

bool decode(const QByteArray &bytes, ProjectGroup &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.group(root);
    });
}

bool decode(const QByteArray &bytes, AppRule &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.rule(root);
    });
}

bool decode(const QByteArray &bytes, Session &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.session(root);
    });
}

bool decode(const QByteArray &bytes, Phase &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.phase(root);
    });
}

bool decode(const QByteArray &bytes, Preferences &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.preferences(root);
    });
}

bool decode(const QByteArray &bytes, Framing &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.framing(root);
    });
}

bool decode(const QByteArray &bytes, ProjectPhase &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.projectPhase(root);
    });
}

std::optional<QDateTime> dateFromText(QStringView text)
{
    QDateTime value;
    // The length goes along because a string view need not end in a zero.
    if (!decoding::parseDate(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()), value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<QUuid> uuidFromText(QStringView text)
{
    QUuid value;
    // The return value tells failure, since a default QUuid is already null and could not mark it.
    if (!decoding::parseUuid(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()), value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace wl::DataCodec
