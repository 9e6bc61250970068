#include "common/StudioStore.h"

#include "datastore/Store.h"
#include "pictures/ClientAvatar.h"
#include "pictures/ImageReading.h"
#include "pictures/Picture.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(0x2E, 0x6F, 0x9E));
    gradient.setColorAt(1, QColor(0xF2, 0xC1, 0x4E));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// A picked 4000 by 3000 photo made ready for storing.
void BM_DownscalePhoto(benchmark::State &state)
{
    const QImage image = photo(4000, 3000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(downscaledImageData(image));
    }
}

// Every client of the studio's data set with a stored photo logo, drawn as the
// sidebar draws them on a repaint: the pictures come from the cache.
void BM_SidebarClientAvatars(benchmark::State &state)
{
    Store &store = bench::sharedStudio().store;
    QList<Client> clients = store.db().clients;
    for (qsizetype index = 0; index < clients.size(); ++index) {
        // Distinct data per client, as real logos are.
        QImage own = photo(800, 600);
        own.setPixelColor(0, 0, QColor::fromRgb(int(index)));
        clients[index].logo = *downscaledImageData(own);
    }
    QImage canvas(18 * 2, 18 * 2, QImage::Format_ARGB32_Premultiplied);
    const QPalette palette;
    for (auto _ : state) {
        for (const Client &client : std::as_const(clients)) {
            QPainter painter(&canvas);
            ClientAvatar::paint(painter, QRectF(0, 0, 36, 36), client, palette);
        }
    }
    state.counters["clients"] = double(clients.size());
}

// A file that claims 30,000 by 30,000 pixels is refused from its header.
void BM_RefuseOversizedImage(benchmark::State &state)
{
    const QByteArray data = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAdTAAAHUwCAYAAABmJ/i6AAAACElEQVR4nAMAAAAAAUgGidIAAAAASUVORK5CYII=");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readImageData(data));
    }
}

} // namespace

BENCHMARK(BM_DownscalePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SidebarClientAvatars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefuseOversizedImage)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
