#include "weblinks/EuroCents.h"

#include <gtest/gtest.h>

namespace wl::test {
namespace {

struct EuroCase
{
    const char *locale;
    qint64 cents;
    const char *text;
};

TEST(EuroCents, WholeEurosHaveNoFractionAndOthersTwoDigits)
{
    const EuroCase cases[] = {
        { "en", 250, "€2.50" },
        { "en", 1000, "€10" },
        { "en", 1234, "€12.34" },
        { "en", 0, "€0" },
        { "en", 5, "€0.05" },
        { "en", 2500, "€25" },
        { "en", 123456700, "€1,234,567" },
        { "de_DE", 250, "2,50 €" },
        { "de_DE", 1000, "10 €" },
    };
    for (const EuroCase &c : cases) {
        // Whether the locale's space before the symbol is a breaking one is its own affair.
        QString actual = formatEuroCents(c.cents, QLocale(QString::fromLatin1(c.locale)));
        actual.replace(QChar(0x00a0), QLatin1Char(' '));
        EXPECT_EQ(actual, QString::fromUtf8(c.text)) << c.locale << " " << c.cents;
    }
}

} // namespace
} // namespace wl::test
