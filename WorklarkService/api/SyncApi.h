#pragma once

#include "http/ApiCall.h"
#include "storage/SyncStore.h"

namespace wls {

class Database;

// api/sync: a signed-in computer sends the records it changed and receives every
// change of its account after the cursor it names, plus the account's other
// computers. The service keeps the newest version of each record per account.
// Changes come a page at a time; "more" says another page is waiting.
class SyncApi final : public ApiArea
{
public:
    struct Limits
    {
        int maxRecords = 2000;
        qint64 maxDataBytes = 3'000'000;
        int maxKeyLength = 400;
        int maxNameLength = 200;
    };

    SyncApi(Database &database, Limits limits);

    ApiReply handle(const ApiCall &call) override;

private:
    Database &m_db;
    Limits m_limits;
};

// One sent record: a text "key", a number "modified", and "deleted" and "data"
// (text) when present; nothing else. None when it is not of that shape.
std::optional<SyncStore::Record> readWireRecord(const QJsonValue &value, int maxKeyLength);

} // namespace wls
