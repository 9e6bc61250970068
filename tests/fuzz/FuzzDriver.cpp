// Runs a fuzz target without libFuzzer: every file of the seed folders as it is,
// then a fixed number of inputs mutated from them with a fixed seed, so each run
// tries the same inputs and a fault found once is found again.
//
//   <target> [--runs N] [--seed S] [--keep FILE] seed-folder-or-file...
//
// The input being tried is written to FILE (default: fuzz-input-<pid>) when the
// target dies, so the fault can be replayed by passing that file back.

#include "FuzzTarget.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define WL_HAVE_SANITIZER_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WL_HAVE_SANITIZER_CALLBACK 1
#endif
#endif
#ifdef WL_HAVE_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

QByteArray current;
char keepPath[4096] = {};

// Only calls that are safe inside a signal handler.
void keepCurrentInput()
{
    const int file = ::open(keepPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0) {
        return;
    }
    const char *at = current.constData();
    qsizetype left = current.size();
    while (left > 0) {
        const ssize_t written = ::write(file, at, size_t(left));
        if (written <= 0) {
            break;
        }
        at += written;
        left -= written;
    }
    ::close(file);
    static const char note[] = "fuzz: the failing input was kept\n";
    [[maybe_unused]] const ssize_t said = ::write(STDERR_FILENO, note, sizeof note - 1);
}

void died(int signalNumber)
{
    keepCurrentInput();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void run(const QByteArray &input)
{
    current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

// Pieces that the readers give meaning to, so mutations reach past the first check.
const QList<QByteArray> &dictionary()
{
    static const QList<QByteArray> words {
        "{", "}", "[", "]", ",", ":", "\"", "\\", "\\u0000", "\\ud800", "\\/", "null", "true", "false", "-0", "1e308",
        "1e400", "-1e400", "0.1", "18446744073709551616", "9999-12-31T23:30:00-01:00", "0000-01-01T00:30:00+01:00",
        "2025-02-29T00:00:00Z", "+23:59", "-23:59", "Z", "\"id\":", "\"sessions\":[", "\"projects\":[", "\"start\":",
        "\"end\":", "\"rate\":", "00000000-0000-0000-0000-000000000001", "worklark://", "join?invite=", "&invite=",
        "%00", "%2F", "@", ":8080", "/path", "#frag", "\n", "\xff", "\xc3\xa9", "\xe2\x80\xae"};
    return words;
}

QByteArray mutate(QByteArray input, const QList<QByteArray> &seeds, std::mt19937 &random)
{
    auto below = [&random](qsizetype limit) { return limit <= 0 ? qsizetype(0) : qsizetype(random() % quint64(limit)); };
    // Mostly one change, sometimes several: one change keeps most of the input
    // meaningful, so it reaches past the reader's first checks.
    int changes = 1;
    while (changes < 8 && random() % 2 == 0) {
        ++changes;
    }
    for (int change = 0; change < changes; ++change) {
        const qsizetype at = below(input.size() + 1);
        switch (random() % 8) {
        case 0: // flip a bit
            if (!input.isEmpty()) {
                input[below(input.size())] ^= char(1 << (random() % 8));
            }
            break;
        case 1: // a random byte
            input.insert(at, char(random() % 256));
            break;
        case 2: // drop a stretch
            input.remove(at, below(16) + 1);
            break;
        case 3: // repeat a stretch
            input.insert(at, input.mid(below(input.size()), below(32) + 1));
            break;
        case 4: // a word the reader knows
            input.insert(at, dictionary().at(below(dictionary().size())));
            break;
        case 5: { // overwrite with a word
            const QByteArray &word = dictionary().at(below(dictionary().size()));
            input.replace(at, word.size(), word);
            break;
        }
        case 6: { // a word in place of a quoted text, where readers look for dates, keys and links
            QList<qsizetype> quotes;
            for (qsizetype i = input.indexOf('"'); i >= 0; i = input.indexOf('"', i + 1)) {
                quotes.append(i + 1);
            }
            if (!quotes.isEmpty()) {
                const QByteArray &word = dictionary().at(below(dictionary().size()));
                const qsizetype start = quotes.at(below(quotes.size()));
                const qsizetype end = input.indexOf('"', start);
                input.replace(start, (end < 0 ? input.size() : end) - start, word);
            }
            break;
        }
        default: { // splice in part of another seed
            const QByteArray &other = seeds.at(below(seeds.size()));
            input.insert(at, other.mid(below(other.size()), below(64) + 1));
            break;
        }
        }
    }
    return input;
}

} // namespace

int main(int argc, char *argv[])
{
    long runs = 10000;
    unsigned seed = 1;
    QByteArray keep = QByteArray("fuzz-input-") + QByteArray::number(::getpid());
    QList<QByteArray> seeds;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (argument == "--seed" && i + 1 < argc) {
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else {
            const QString path = QString::fromLocal8Bit(argument);
            QStringList files;
            if (QFileInfo(path).isDir()) {
                QDirIterator found(path, QDir::Files, QDirIterator::Subdirectories);
                while (found.hasNext()) {
                    files.append(found.next());
                }
                files.sort();
            } else {
                files.append(path);
            }
            for (const QString &name : files) {
                QFile file(name);
                if (!file.open(QIODevice::ReadOnly)) {
                    std::fprintf(stderr, "fuzz: cannot read %s\n", qPrintable(name));
                    return 2;
                }
                seeds.append(file.readAll());
            }
        }
    }
    if (seeds.isEmpty()) {
        seeds.append(QByteArray());
    }
    std::strncpy(keepPath, keep.constData(), sizeof keepPath - 1);
    for (const int signalNumber : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(signalNumber, died);
    }
#ifdef WL_HAVE_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(keepCurrentInput);
#endif

    for (const QByteArray &input : std::as_const(seeds)) {
        run(input);
    }
    std::mt19937 random(seed);
    for (long done = 0; done < runs; ++done) {
        const QByteArray &base = seeds.at(qsizetype(random() % quint64(seeds.size())));
        run(mutate(base, seeds, random));
    }
    std::printf("fuzz: %lld seed(s) and %ld mutated input(s), no fault\n", static_cast<long long>(seeds.size()), runs);
    return 0;
}
