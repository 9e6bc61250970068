/*
 * Compares and hashes texts by their canonical composed form (NFC), normalizing only when a
 * non-ASCII character is involved.
 */
#include "SameText.h"

#include <QHashFunctions>

namespace wl {

namespace {

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

bool sameText(const QString &a, const QString &b)
{
    if (a == b) {
        return true;
    }
    // Both must be ASCII to skip normalizing: the Kelvin sign U+212A, for one, normalizes to a
    // plain K.
    if (isAscii(a) && isAscii(b)) {
        return false;
    }
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool sameTexts(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameText(a.at(i), b.at(i))) {
            return false;
        }
    }
    return true;
}

size_t textHash(const QString &text, size_t seed)
{
    // NFC leaves ASCII unchanged, so both branches hash the same form.
    if (isAscii(text)) {
        return qHash(text, seed);
    }
    return qHash(text.normalized(QString::NormalizationForm_C), seed);
}

} // namespace wl
