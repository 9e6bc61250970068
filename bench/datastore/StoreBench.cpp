#include "common/StudioData.h"
#include "common/StudioStore.h"

#include "datastore/DataCodec.h"
#include "datastore/Store.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace wl;

namespace {

const Database &studio()
{
    static const Database db = bench::generateStudio(bench::studioYears());
    return db;
}

// One data file of the generated studio, written once per run.
const QString &studioFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("data.json"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        const std::string text = DataCodec::encodeDatabase(studio());
        out.write(text.data(), qint64(text.size()));
        return file;
    }();
    return path;
}

QByteArray studioBytes()
{
    QFile file(studioFile());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void decodeWith(benchmark::State &state, DataCodec::Parser parser)
{
    const QByteArray bytes = studioBytes();
    for (auto _ : state) {
        auto db = DataCodec::decodeDatabase(bytes, nullptr, parser);
        benchmark::DoNotOptimize(db);
    }
    state.counters["sessions"] = double(studio().sessions.size());
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

void BM_DecodeDirect(benchmark::State &state)
{
    decodeWith(state, DataCodec::Parser::Direct);
}
BENCHMARK(BM_DecodeDirect)->Unit(benchmark::kMillisecond);

void BM_DecodeSimdjson(benchmark::State &state)
{
    decodeWith(state, DataCodec::Parser::Simd);
}
BENCHMARK(BM_DecodeSimdjson)->Unit(benchmark::kMillisecond);

void BM_DecodeQtJson(benchmark::State &state)
{
    decodeWith(state, DataCodec::Parser::Qt);
}
BENCHMARK(BM_DecodeQtJson)->Unit(benchmark::kMillisecond);

// What launch pays: reading the file and building the store (goal: 300 ms).
void BM_StoreLoad(benchmark::State &state)
{
    TestClock clock;
    studioFile();
    for (auto _ : state) {
        Store store(&clock, studioFile());
        benchmark::DoNotOptimize(store.db().sessions.size());
    }
}
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond);

// A figure of this process from /proc/self/status, in bytes.
double statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() * 1024;
        }
    }
    return 0;
}

// Memory while loading against what the loaded store keeps (goal: peak at most 1.3 times
// steady), both over what the process held before; the mapped file counts while it is mapped.
void BM_StoreLoadMemory(benchmark::State &state)
{
    TestClock clock;
    studioFile();
    for (auto _ : state) {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
            state.SkipWithError("cannot reset the peak");
            return;
        }
        clear.close();
        const double before = statusBytes("VmRSS");
        Store store(&clock, studioFile());
        const double steady = statusBytes("VmRSS") - before;
        const double peak = statusBytes("VmHWM") - before;
        state.counters["steadyMB"] = steady / 1e6;
        state.counters["peakMB"] = peak / 1e6;
        state.counters["peakOverSteady"] = peak / steady;
    }
}
BENCHMARK(BM_StoreLoadMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Encode(benchmark::State &state)
{
    for (auto _ : state) {
        auto text = DataCodec::encodeDatabase(studio());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

// Encoding in chunks, as a save does, without the disk.
void BM_EncodeInChunks(benchmark::State &state)
{
    for (auto _ : state) {
        size_t total = 0;
        DataCodec::encodeDatabase(studio(), [&total](std::string_view text) {
            total += text.size();
            return true;
        });
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_EncodeInChunks)->Unit(benchmark::kMillisecond);

// A whole save, until the file is in place (goal: 200 ms), and the part of it
// that holds up the main thread (goal: 5 ms).
void BM_Save(benchmark::State &state)
{
    QTemporaryDir dir;
    TestClock clock;
    Store store(&clock, dir.filePath(QStringLiteral("data.json")));
    store.setDb(studio());
    store.commitPendingEdit();
    double blockedMax = 0;
    for (auto _ : state) {
        QElapsedTimer blocked;
        blocked.start();
        store.saveNow();
        blockedMax = std::max(blockedMax, double(blocked.nsecsElapsed()) / 1e6);
        store.waitForWrites();
    }
    state.counters["mainThreadMaxMs"] = blockedMax;
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();

// The disk's part of a save: write aside, flush to disk, rename.
void BM_WriteFileOnly(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string text = DataCodec::encodeDatabase(studio());
    for (auto _ : state) {
        QSaveFile file(dir.filePath(QStringLiteral("data.json")));
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), qint64(text.size()));
        benchmark::DoNotOptimize(file.commit());
    }
}
BENCHMARK(BM_WriteFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// One user edit with its undo bookkeeping (goal: 2 ms).
void BM_RenameProjectWithUndo(benchmark::State &state)
{
    QTemporaryDir dir;
    TestClock clock;
    Store store(&clock, dir.filePath(QStringLiteral("data.json")));
    store.setDb(studio());
    store.commitPendingEdit();
    int n = 0;
    for (auto _ : state) {
        clock.advance(3);
        const QString name = QStringLiteral("Renamed %1").arg(++n);
        store.update([&name](Database &db) {
            db.projects[7].name = name;
        });
        store.commitPendingEdit();
    }
    state.counters["steps"] = double(store.history().undoStack().size());
}
BENCHMARK(BM_RenameProjectWithUndo)->Unit(benchmark::kMicrosecond);

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // the heap and the large blocks mapped on their own
}

// Memory that 100 undo steps hold (goal: 10 MB): project renames, and session
// edits with the tracker's quiet ticks in between.
void BM_HundredUndoStepsMemory(benchmark::State &state)
{
    for (auto _ : state) {
        TestClock clock;
        Store store(&clock, studioFile());
        const qsizetype last = store.db().sessions.size() - 1;
        const auto edit = [&](int i) {
            clock.advance(3);
            if (i % 2 == 0) {
                store.update([i](Database &db) {
                    db.projects[i % 40].name = QStringLiteral("Step %1").arg(i);
                });
            } else {
                store.update([&](Database &db) {
                    db.sessions[last - i].appName = QStringLiteral("Edited %1").arg(i);
                });
            }
            store.commitPendingEdit();
            Store::Quiet quiet(store);
            store.update([&](Database &db) {
                db.sessions[last].end = db.sessions[last].end.addSecs(5);
            });
        };
        // The first edits settle the lists' spare capacity from loading.
        edit(1000);
        edit(1001);
        const size_t before = heapInUse();
        for (int i = 0; i < 100; ++i) {
            edit(i);
        }
        const size_t after = heapInUse();
        state.counters["steps"] = double(store.history().undoStack().size());
        state.counters["extraMB"] = (double(after) - double(before)) / 1e6;
    }
}
BENCHMARK(BM_HundredUndoStepsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

#include <QJsonDocument>
#include <simdjson.h>

namespace {

// The parsers alone, without building records.
void BM_ParseOnlySimdjson(benchmark::State &state)
{
    const QByteArray bytes = studioBytes();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(bytes.constData(), size_t(bytes.size())).get(root);
        benchmark::DoNotOptimize(error);
    }
}
BENCHMARK(BM_ParseOnlySimdjson)->Unit(benchmark::kMillisecond);

void BM_ParseOnlyQtJson(benchmark::State &state)
{
    const QByteArray bytes = studioBytes();
    for (auto _ : state) {
        auto document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ParseOnlyQtJson)->Unit(benchmark::kMillisecond);

} // namespace
