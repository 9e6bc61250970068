#pragma once

#include "SameText.h"

#include <QDateTime>
#include <QUuid>

namespace wl {

// A round of client changes within a project.
struct FeedbackRound
{
    QUuid id;
    QString name;
    QDateTime start;

    friend bool operator==(const FeedbackRound &a, const FeedbackRound &b)
    {
        return a.id == b.id && sameText(a.name, b.name) && a.start == b.start;
    }
};

// Agrees with operator==.
size_t qHash(const FeedbackRound &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::FeedbackRound, Q_RELOCATABLE_TYPE);
