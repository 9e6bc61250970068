#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wls {

// A one-page PDF of plain lines of text: the payout statement. The service has no
// drawing library, and a statement needs nothing beyond Helvetica in lines, so the
// file is written out directly.
QByteArray textPdf(const QString &title, const QStringList &lines);

} // namespace wls
