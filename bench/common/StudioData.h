#pragma once

#include "datastore/Database.h"

namespace wl::bench {

// Years of a small studio's work, the same for the same seed: about 120
// sessions per working day over 40 projects and 10 clients, shared phases,
// app usage for every working day and 30 days of activity blocks, ending on
// the Friday before `end`.
Database generateStudio(int years, quint32 seed = 1, const QDate &end = QDate(2026, 3, 2));

} // namespace wl::bench
