#pragma once

#include "platform/InstalledApp.h"

#include <QList>
#include <QString>

#include <functional>

namespace wl {

class Store;

// Checks on a test data folder that turning phases on for every project (with
// every template) and off again changes nothing else in the user's data.
// Started with WORKLARK_SELFTEST=phases and WORKLARK_DATA set, before anything
// else of the program exists; it prints one line per check.
namespace PhaseSelfTest {

using AppsSource = std::function<QList<InstalledApp>()>;
using Output = std::function<void(const QString &line)>;

// WORKLARK_SELFTEST is exactly "phases" and WORKLARK_DATA is set.
bool requested();

// Prints "PASS" or "FAIL", two spaces and the sentence; a failure raises the counter.
void report(bool passed, const QString &sentence, int &failures, const Output &print);

// Runs every check on the store's data (changing it only in memory, with writes
// frozen) and returns the exit status: 0 when all passed, else 1.
int run(Store &store, const AppsSource &apps, const Output &print);

} // namespace PhaseSelfTest

// The program's first step: -1 when the self-test is not requested, else its exit status.
// The applications come from the caller: the running ones, then a fresh scan.
int runPhaseSelfTestIfRequested(const PhaseSelfTest::AppsSource &apps);

} // namespace wl
