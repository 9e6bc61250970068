#pragma once

#include "watchers/SerialQueue.h"

#include <QDateTime>
#include <QString>

#include <mutex>

namespace wl {

class Clock;

// The program's one diagnostic log: each line is the time of writing in UTC,
// a blank and the text. A line equal to the one before is skipped, and the
// file starts over once it has grown past the size limit. Writes run on a
// queue of their own, so callers on any thread never wait for the disk.
class PlacesLog
{
public:
    static constexpr qint64 sizeLimit = 1000000;

    // clock may be null for the system clock; it must outlive the log.
    explicit PlacesLog(const QString &filePath, const Clock *clock = nullptr);
    ~PlacesLog();

    // $XDG_STATE_HOME/Worklark/places.log
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }

    // Queues the text and returns at once.
    void write(const QString &text);
    // Returns once the text, and everything queued before it, has been handled.
    void writeNow(const QString &text);

    // Makes this log the destination of every logLine() and of placesLogNow();
    // null puts the previous destinations back.
    static void install(PlacesLog *log);
    static PlacesLog *installed();
    // Takes the installed log away and returns once its queued lines are on disk: after
    // this nothing the program logs reaches the file, so its folder can be removed.
    static void closeInstalled();

    // Outside text (window titles, paths) cannot add lines of its own or hide
    // in terminal escapes: every control character becomes U+FFFD.
    static QString withoutControls(const QString &text);
    static QString timeStamp(const QDateTime &time);

private:
    // Writes a line already cleaned of control characters.
    void writeLine(const QString &clean, const QDateTime &time);
    // Whether the line repeats the one before; remembers it otherwise. Called under m_lastLineMutex.
    bool repeatsLastLine(const QString &clean);
    bool ensureFolder() const;

    QString m_filePath;
    const Clock *m_clock;
    std::mutex m_lastLineMutex;
    QString m_lastLine; // the line queued last, under the mutex
    bool m_closed = false; // touched on the queue only
    SerialQueue m_queue;
};

// Any part of the program may log through these; without an installed log
// the lines go wherever logLine() sends them.
void placesLog(const QString &text);
void placesLogNow(const QString &text);

} // namespace wl
