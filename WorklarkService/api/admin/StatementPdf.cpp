/*
 * Writes a one-page PDF by hand, as bytes in memory. The title and lines first become one content
 * stream, which goes into the last of six numbered objects; a cross-reference table and a trailer
 * follow. Offsets are read off the growing buffer, so bytes already appended must not move.
 */
#include "StatementPdf.h"

#include <QList>

namespace wls {

namespace {

// WinAnsi, the encoding of the standard fonts: Latin-1 with the euro sign at 0x80;
// anything else becomes a question mark. Brackets and backslashes are escaped.
QByteArray pdfString(const QString &text)
{
    QByteArray out = "(";
    for (const QChar c : text) {
        char byte = '?';
        if (c == QChar(0x20AC)) {
            byte = char(0x80);
        } else if (c.unicode() >= 0x20 && c.unicode() <= 0xff && c.unicode() != 0x7f) {
            byte = char(c.unicode());
        }
        if (byte == '(' || byte == ')' || byte == '\\') {
            out += '\\';
        }
        out += byte;
    }
    return out + ')';
}

} // namespace

QByteArray textPdf(const QString &title, const QStringList &lines)
{
    // The title's baseline is at 770 and the first line's 34 lower, at 736; TL makes each T* step
    // 15 down, to 721, 706 and so on.
    QByteArray content = "BT\n/F2 18 Tf\n56 770 Td\n" + pdfString(title) + " Tj\n/F1 11 Tf\n0 -34 Td\n15 TL\n";
    for (const QString &line : lines) {
        content += pdfString(line) + " Tj T*\n";
    }
    content += "ET\n";

    // List position gives the object number, index 0 being object 1, and references such as 4 0 R
    // rely on it.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R /F2 5 0 R >> >>"
        " /Contents 6 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> offsets;
    for (qsizetype index = 0; index < objects.size(); ++index) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects.at(index) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must stay exactly 20 bytes long. The first object follows 15 header bytes, so its
    // entry starts 0000000015.
    for (const qsizetype offset : offsets) {
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace wls
