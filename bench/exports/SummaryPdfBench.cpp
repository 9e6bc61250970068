#include "common/StudioStore.h"

#include "exports/SummaryPdf.h"
#include "summaries/SummaryData.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// What "Save PDF…" does before its dialog: the summary of the period, its page
// drawn into a one-page PDF and written to the private temporary folder.
void BM_SummaryPdf(benchmark::State &state)
{
    bench::StudioStore &studio = bench::sharedStudio();
    const Period period = static_cast<Period>(state.range(0));
    const MoneyText money = [&studio](double amount) { return studio.store.money(amount); };
    qint64 bytes = 0;
    for (auto _ : state) {
        const SummaryData data = SummaryData::build(studio.store, period, std::nullopt, studio.clock.now());
        const SummaryPdfFile file = summaryPDF(data, period, money);
        if (!file.written()) {
            state.SkipWithError("the PDF was not written");
            break;
        }
        bytes = file.bytes.size();
    }
    state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_SummaryPdf)
    ->Arg(static_cast<int>(Period::allTime))
    ->Arg(static_cast<int>(Period::lastMonth))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
