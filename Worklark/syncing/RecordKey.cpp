#include "RecordKey.h"

#include <QMutex>

#include <array>

namespace wl::sync {

namespace {

// The kinds whose keys name an entity by its id. Their numbers stay as they are: a key's
// number is only ever compared within this process, but a new kind goes at the end anyway.
constexpr std::array<QStringView, 6> idKinds {u"session", u"project", u"phasing", u"client", u"group", u"phase"};

// The texts of keys of any other form, each with its number.
struct OtherTexts
{
    QMutex mutex;
    QHash<QString, quint32> numbers;
    QList<QString> texts;
};

OtherTexts &otherTexts()
{
    static OtherTexts texts;
    return texts;
}

bool isUpperHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// 8-4-4-4-12 upper-case hex digits: the one text of an id that reads back as the same key.
bool isIdText(QStringView text)
{
    if (text.size() != 36) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != u'-' : !isUpperHex(text[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

RecordKey RecordKey::of(QStringView text)
{
    RecordKey key;
    const qsizetype colon = text.indexOf(u':');
    if (colon > 0 && isIdText(text.sliced(colon + 1))) {
        const QStringView kind = text.first(colon);
        for (size_t i = 0; i < idKinds.size(); ++i) {
            if (kind == idKinds[i]) {
                key.m_id = QUuid::fromString(text.sliced(colon + 1));
                key.m_kind = quint32(i + 1);
                return key;
            }
        }
    }
    OtherTexts &others = otherTexts();
    const QMutexLocker lock(&others.mutex);
    const QString owned = text.toString();
    auto found = others.numbers.constFind(owned);
    if (found == others.numbers.cend()) {
        found = others.numbers.insert(owned, quint32(others.texts.size()));
        others.texts.append(owned);
    }
    key.m_id = QUuid(*found, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    return key;
}

QString RecordKey::text() const
{
    if (m_kind == 0) {
        OtherTexts &others = otherTexts();
        const QMutexLocker lock(&others.mutex);
        return others.texts.at(m_id.data1);
    }
    QString text;
    text.reserve(idKinds[m_kind - 1].size() + 37);
    text.append(idKinds[m_kind - 1]);
    text.append(u':');
    text.append(m_id.toString(QUuid::WithoutBraces).toUpper());
    return text;
}

} // namespace wl::sync
