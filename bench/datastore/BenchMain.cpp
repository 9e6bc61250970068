#include "common/StudioStore.h"

#include <QCoreApplication>

// The store's timers and write results need an application object.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return wl::bench::runBenchmarks(argc, argv);
}
