/*
 * Walks UTF-16 text one code point at a time and swaps hidden ones for a visible mark. Each
 * becomes one unit, so the result is never longer than the input.
 */
#include "SafeText.h"

namespace wl {

namespace {

bool isHidden(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString withoutControls(const QString &text, QStringView kept)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        // A pair is judged as one code point, since its halves have no useful category alone. An
        // unpaired surrogate falls through and is kept.
        if (character.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(character, text.at(i + 1));
            if (isHidden(codePoint)) {
                clean.append(QChar::ReplacementCharacter);
            } else {
                clean.append(character);
                clean.append(text.at(i + 1));
            }
            // Skips the low half, already handled here.
            ++i;
            continue;
        }
        const bool hidden = isHidden(character.unicode()) && !kept.contains(character);
        clean.append(hidden ? QChar(QChar::ReplacementCharacter) : character);
    }
    return clean;
}

} // namespace wl
