#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Reads Qt Linguist (.ts) files and finds what would show wrong in a language.
namespace wl::translationcheck {

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;
    QStringList translations; // one per plural form, or the one text
};

struct Translation {
    QString language;
    QList<Message> messages; // vanished and obsolete ones left out
    QString error;           // set when the file cannot be read
};

Translation read(const QString &tsText);
Translation readFile(const QString &path);

// Placeholders (%1 … %99, %n, with or without L) of a text.
QSet<QString> placeholders(const QString &text);

// A line per translated text that drops a placeholder of its source or brings one it lacks.
QStringList placeholderProblems(const Translation &translation);

// A line per message left unfinished or empty, and per message of `expected` the file lacks.
QStringList completenessProblems(const Translation &translation, const Translation &expected);

} // namespace wl::translationcheck
