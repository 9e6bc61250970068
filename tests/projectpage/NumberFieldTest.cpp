#include "PayCardFixture.h"

#include "look/NumberField.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace wl::test {
namespace {

using Emphasis = NumberField::Emphasis;

TEST(NumberFieldText, ShowsUpToTwoFractionDigitsAndZeroAsEmpty)
{
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        double value;
        QLocale locale;
        QString text;
    };
    const QList<Case> cases {
        {0, british, ""},
        {62.5, british, "62.5"},
        {480, british, "480"},
        {62.556, british, "62.56"},
        {0.004, british, "0"},
        {1234.25, british, "1,234.25"},
        {62.5, german, "62,5"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NumberField::displayText(c.value, c.locale), c.text) << c.value;
    }
    // Not a number is not zero, so it does not hide behind the placeholder.
    EXPECT_FALSE(NumberField::displayText(std::numeric_limits<double>::quiet_NaN(), british).isEmpty());
}

TEST(NumberFieldText, TypedTextStoresZeroForEmptyOrNegativeAndNothingForJunkOrHuge)
{
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    struct Case
    {
        QString text;
        std::optional<double> stored;
    };
    const QList<Case> cases {
        {"", 0.0},      {"  ", 0.0},        {"-5", 0.0},       {"62.5", 62.5}, {" 1,234.5 ", 1234.5},
        {"62.555", 62.555}, {"abc", std::nullopt}, {"1e999", std::nullopt},
        {"1e300", std::nullopt}, {"1000000000", 1e9}, {"1000000000.01", std::nullopt}, {"-1e300", 0.0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NumberField::parseText(c.text, british), c.stored) << qPrintable(c.text);
    }
    EXPECT_EQ(NumberField::parseText(QStringLiteral("62,5"), QLocale(QLocale::German, QLocale::Germany)), 62.5);
}

TEST(NumberFieldLook, EachEmphasisAndFocus)
{
    struct Case
    {
        Emphasis emphasis;
        bool focused;
        NumberField::Look look;
    };
    // fill, border opacity, border width, dashed, semibold, secondary text
    const QList<Case> cases {
        {Emphasis::Plain, false, {0.05, 0.08, 1.0, false, true, false}},
        {Emphasis::Agreed, false, {0.05, 0.6, 1.5, false, true, false}},
        {Emphasis::Derived, false, {0.0, 0.18, 1.0, true, false, true}},
        {Emphasis::Plain, true, {0.09, 0.35, 1.0, false, true, false}},
        {Emphasis::Agreed, true, {0.09, 0.35, 1.5, false, true, false}},
        {Emphasis::Derived, true, {0.09, 0.35, 1.0, false, false, false}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NumberField::look(c.emphasis, c.focused), c.look)
            << static_cast<int>(c.emphasis) << " focused " << c.focused;
    }
}

class NumberFieldTyping : public PayCardTest
{
protected:
    NumberFieldTyping()
    {
        field.setPrefix(QStringLiteral(" € \t"));
        field.setSuffix(QStringLiteral("/ hour"));
        showActive(&field);
    }
    ~NumberFieldTyping() override { QApplication::setActiveWindow(nullptr); }

    NumberField field;
    QSignalSpy edits {&field, &NumberField::valueEdited};
};

TEST_F(NumberFieldTyping, ZeroShowsThePlaceholderAndTheUnitsAreTrimmed)
{
    field.setValue(0);
    EXPECT_TRUE(field.editor()->text().isEmpty());
    EXPECT_EQ(field.editor()->placeholderText(), QStringLiteral("0"));
    EXPECT_EQ(field.prefix(), QStringLiteral("€"));
    EXPECT_EQ(field.suffix(), QStringLiteral("/ hour"));
    EXPECT_EQ(field.width(), NumberField::fieldWidth);
}

TEST_F(NumberFieldTyping, ClickingAnywhereFocusesAndTypingReplacesTheWholeNumber)
{
    field.setValue(60);
    typeInto(&field, QStringLiteral("62.556"));
    EXPECT_TRUE(field.isFocused());
    ASSERT_EQ(edits.count(), 1);
    EXPECT_DOUBLE_EQ(edits.at(0).at(0).toDouble(), 62.556);
    EXPECT_EQ(field.editor()->text(), QStringLiteral("62.56"));
}

TEST_F(NumberFieldTyping, ClearingOrANegativeNumberStoresZero)
{
    for (const QString &typed : {QString(), QStringLiteral("-5")}) {
        field.setValue(60);
        edits.clear();
        typeInto(&field, typed);
        ASSERT_EQ(edits.count(), 1) << qPrintable(typed);
        EXPECT_EQ(edits.at(0).at(0).toDouble(), 0.0);
        EXPECT_TRUE(field.editor()->text().isEmpty());
    }
}

TEST_F(NumberFieldTyping, JunkKeepsTheShownValueAndLeavingUntouchedWritesNothing)
{
    field.setValue(62.556);
    typeInto(&field, QStringLiteral("abc"));
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(field.editor()->text(), QStringLiteral("62.56"));
    EXPECT_DOUBLE_EQ(field.value(), 62.556);

    // Only looking at a number must not round it to what is shown.
    field.clearFocus();
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::keyClick(field.editor(), Qt::Key_Return);
    field.clearFocus();
    EXPECT_EQ(edits.count(), 0);
}

TEST_F(NumberFieldTyping, NewValuesWaitWhileTheUserIsTyping)
{
    field.setValue(60);
    field.clearFocus();
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCoreApplication::processEvents();
    QTest::keyClicks(field.editor(), QStringLiteral("7"));
    field.setValue(61);
    EXPECT_EQ(field.editor()->text(), QStringLiteral("7"));
    field.clearFocus();
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toDouble(), 7.0);
}

TEST_F(NumberFieldTyping, DerivedTextIsSecondaryUntilFocused)
{
    field.clearFocus();
    field.setEmphasis(Emphasis::Derived);
    const QColor resting = field.editor()->palette().color(QPalette::Text);
    EXPECT_LT(resting.alphaF(), 1.0);
    EXPECT_EQ(field.editor()->font().weight(), QFont::Normal);
    field.editor()->setFocus();
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.editor()->palette().color(QPalette::Text).alphaF(), 1.0);
    field.clearFocus();
    EXPECT_FALSE(field.isFocused());
}

} // namespace
} // namespace wl::test
