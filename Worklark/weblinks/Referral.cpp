/*
 * Makes the user's referral code and the link that carries it. The first call of referralCode,
 * directly or through shareLink, draws a random code and writes it to the settings; later calls
 * read it back, so the code stays the same.
 */
#include "Referral.h"

#include "Website.h"

#include "platform/Settings.h"

#include <QRandomGenerator>

namespace wl {

namespace {

const QString codeKey = QStringLiteral("referralCode");

QString newReferralCode()
{
    const QString alphabet = referralAlphabet();
    QString code;
    code.reserve(referralCodeLength);
    for (int i = 0; i < referralCodeLength; ++i) {
        // The bound is exclusive: 32 characters give the indexes 0 to 31, so six places allow
        // 32^6, about 1.07 billion codes.
        code.append(alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))));
    }
    return code;
}

} // namespace

QString referralAlphabet()
{
    return QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
}

QString referralCode(Settings &settings)
{
    const QVariant stored = settings.value(codeKey);
    // Only a missing value or one of another type leads to a new code.
    if (stored.typeId() == QMetaType::QString) {
        return stored.toString();
    }
    const QString code = newReferralCode();
    settings.setValue(codeKey, code);
    return code;
}

QUrl shareLink(Settings &settings)
{
    QUrl link = websitePage(settings, QString());
    // A code edited by hand may hold characters that would end the query early.
    link.setQuery(QStringLiteral("ref=") + QString::fromLatin1(QUrl::toPercentEncoding(referralCode(settings))),
        QUrl::StrictMode);
    return link;
}

} // namespace wl
