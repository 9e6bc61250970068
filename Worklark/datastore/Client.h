#pragma once

#include "Framing.h"
#include "PayKind.h"
#include "SameText.h"

#include <QByteArray>
#include <QUuid>

#include <optional>

namespace wl {

// A person or company worked for, with optional pay terms of its own.
struct Client
{
    QUuid id;
    QString name;
    QString contact;
    QString email;
    QString notes;
    std::optional<QByteArray> logo;
    std::optional<Framing> logoFraming;
    bool hasRate = false;
    PayKind pay = PayKind::Hourly;
    double rate = 0;
    double dayRate = 0;
    double hoursPerDay = 8;
    qint64 color = 0;
    std::optional<QString> teamID;

    friend bool operator==(const Client &a, const Client &b);
};

// Agrees with operator==.
size_t qHash(const Client &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::Client, Q_RELOCATABLE_TYPE);
