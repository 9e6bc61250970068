#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace wl::test {

// Puts the program's texts, Qt's own and the number formats in another language
// for the life of the object; "en" keeps the texts as written.
class ScopedTranslation
{
public:
    ScopedTranslation(const QString &language, const QString &folder)
        : m_previousLocale(QLocale())
    {
        if (language == QLatin1String("en")) {
            m_loaded = true;
            return;
        }
        m_loaded = m_program.load(QStringLiteral("worklark_") + language, folder);
        if (m_loaded) {
            QCoreApplication::installTranslator(&m_program);
        }
        if (m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&m_qt);
        }
        QLocale::setDefault(QLocale(language));
    }
    ~ScopedTranslation()
    {
        QCoreApplication::removeTranslator(&m_program);
        QCoreApplication::removeTranslator(&m_qt);
        QLocale::setDefault(m_previousLocale);
    }
    ScopedTranslation(const ScopedTranslation &) = delete;
    ScopedTranslation &operator=(const ScopedTranslation &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QLocale m_previousLocale;
    QTranslator m_program;
    QTranslator m_qt;
    bool m_loaded = false;
};

} // namespace wl::test
