#pragma once

#include "http/ApiCall.h"

namespace wls {

class Database;

// api/report: bug reports from the program, kept for the staff to read. No key is
// needed (a report may come from someone who never signed in); the texts are stored
// as they came, only their sizes are checked.
class ReportApi final : public ApiArea
{
public:
    struct Limits
    {
        int maxTextLength = 20000;
        int maxAttachmentLength = 500000;
    };

    ReportApi(Database &database, Limits limits);
    ApiReply handle(const ApiCall &call) override;

private:
    Database &m_db;
    Limits m_limits;
};

} // namespace wls
