#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "CaseTable.h"
#include "FakeDesktop.h"
#include "ScopedLanguageLocale.h"
#include "platform/FieldReader.h"

namespace {

using CaseTable::PrintTo;

struct ParseCase {
    const char *name;
    QString text;
    std::optional<double> expected;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsOnlyWhatTheRulesAccept)
{
    const ParseCase &c = GetParam();
    const std::optional<double> read = FieldReader::parseNumber(c.text);
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text.toStdString();
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*read, *c.expected);
    }
}

const QString ThirtyOneDigitsThenX = QString(31, QLatin1Char('1')) + QStringLiteral("x");

INSTANTIATE_TEST_SUITE_P(
    Fields, ParseNumberTest,
    ::testing::Values(ParseCase{"Plain", QStringLiteral("12"), 12.0},
                      ParseCase{"BlanksAndTabsAround", QStringLiteral(" \t12.5\t "), 12.5},
                      ParseCase{"Negative", QStringLiteral("-3.25"), -3.25},
                      ParseCase{"PlusSign", QStringLiteral("+4"), 4.0},
                      ParseCase{"Exponent", QStringLiteral("1e3"), 1000.0},
                      ParseCase{"ZeroWithBlanks", QStringLiteral(" 0 "), 0.0},
                      ParseCase{"ZeroWithFraction", QStringLiteral("0.000"), 0.0},
                      ParseCase{"TrailingLetter", QStringLiteral("12x"), std::nullopt},
                      ParseCase{"Empty", QString(), std::nullopt},
                      ParseCase{"OnlyBlanks", QStringLiteral("   "), std::nullopt},
                      ParseCase{"Letters", QStringLiteral("abc"), std::nullopt},
                      ParseCase{"ZeroWithoutLeadingDigit", QStringLiteral(".0"), std::nullopt},
                      ParseCase{"SignedZero", QStringLiteral("-0"), std::nullopt},
                      ParseCase{"UnderflowToZero", QStringLiteral("1e-400"), std::nullopt},
                      ParseCase{"TwoNumbers", QStringLiteral("1 2"), std::nullopt},
                      ParseCase{"DecimalCommaUnderGermanLocale", QStringLiteral("1,5"), std::nullopt},
                      ParseCase{"HexadecimalIsNotDecimal", QStringLiteral("0x10"), std::nullopt},
                      ParseCase{"InfinityIsNotANumber", QStringLiteral("inf"), std::nullopt},
                      ParseCase{"IncompleteExponent", QStringLiteral("1e"), std::nullopt},
                      ParseCase{"NonLatinCharacter", QStringLiteral("1\u00BD"), std::nullopt},
                      // Only the first 31 characters count: what follows them is never seen.
                      ParseCase{"GarbageAfter31CharactersIgnored", ThirtyOneDigitsThenX,
                                1111111111111111111111111111111.0},
                      ParseCase{"NumberAfter31BlanksUnseen",
                                QString(31, QLatin1Char(' ')) + QStringLiteral("5"), std::nullopt}),
    CaseTable::Name());

struct FormatCase {
    const char *name;
    double value;
    const char *expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, ShowsFifteenSignificantDigits)
{
    EXPECT_EQ(FieldReader::formatNumber(GetParam().value).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FormatNumberTest,
    ::testing::Values(FormatCase{"Integer", 36.0, "36"}, FormatCase{"NoTrailingZeros", 69.8, "69.8"},
                      FormatCase{"RoundedToFifteenDigits", 100.0 / 3.0, "33.3333333333333"},
                      FormatCase{"SmallStaysFixed", 0.0001, "0.0001"},
                      FormatCase{"TinyGoesExponent", 0.00001, "1e-05"},
                      FormatCase{"HugeGoesExponent", 1e15, "1e+15"}, FormatCase{"Negative", -18.0, "-18"}),
    CaseTable::Name());

TEST(RangeMessage, WritesBoundsLikeFields)
{
    EXPECT_EQ(FieldReader::rangeMessage(0.0001, 10000).toStdString(),
              "Please enter a number between 0.0001 and 10000.");
    EXPECT_EQ(FieldReader::rangeMessage(-18, 49).toStdString(), "Please enter a number between -18 and 49.");
}

// One field of each kind, read in the order: ranged number, plain number,
// button group.
class Form : public QWidget {
public:
    Form()
    {
        ranged = new QLineEdit(this);
        plain = new QLineEdit(this);
        group = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i)
            group->addButton(new QRadioButton(this), i);
        show();
        activateWindow();
    }
    void showValues()
    {
        FieldReader::showNumber(ranged, m_ranged);
        FieldReader::showNumber(plain, m_plain);
        FieldReader::showChoice(group, m_choice);
    }
    bool readFields(Desktop &desktop)
    {
        FieldReader reader(desktop, this);
        reader.number(ranged, m_ranged, 0.0001, 10000);
        reader.number(plain, m_plain);
        reader.choice(group, m_choice);
        failed = reader.failedField();
        return reader.succeeded();
    }

    QLineEdit *ranged;
    QLineEdit *plain;
    QButtonGroup *group;
    QLineEdit *failed = nullptr;
    double m_ranged = 1.0;
    double m_plain = 2.0;
    int m_choice = 1;
};

class FieldReaderTest : public ::testing::Test {
protected:
    FakeDesktop desktop;
    Form form;
};

TEST_F(FieldReaderTest, ShowFillsEveryFieldWithoutCountingAsAnEdit)
{
    form.m_ranged = 91.43999999990125;
    QSignalSpy edits(form.ranged, &QLineEdit::textEdited);
    form.showValues();
    EXPECT_EQ(form.ranged->text().toStdString(), "91.4399999999012");
    EXPECT_EQ(form.plain->text().toStdString(), "2");
    EXPECT_EQ(form.group->checkedId(), 1);
    EXPECT_EQ(edits.count(), 0);
}

TEST_F(FieldReaderTest, ChoiceOutsideTheGroupClearsEveryButton)
{
    form.showValues();
    for (int index : {-1, 3}) {
        form.m_choice = index;
        form.showValues();
        EXPECT_EQ(form.group->checkedId(), -1) << index;
        ASSERT_TRUE(form.readFields(desktop));
        EXPECT_EQ(form.m_choice, -1);
    }
}

TEST_F(FieldReaderTest, ReadTakesEveryField)
{
    form.showValues();
    form.ranged->setText(QStringLiteral(" 5 "));
    form.plain->setText(QStringLiteral("-7.5"));
    form.group->button(2)->setChecked(true);
    ASSERT_TRUE(form.readFields(desktop));
    EXPECT_EQ(form.m_ranged, 5.0);
    EXPECT_EQ(form.m_plain, -7.5);
    EXPECT_EQ(form.m_choice, 2);
    EXPECT_EQ(form.failed, nullptr);
    EXPECT_TRUE(desktop.messages.empty());
}

struct FailCase {
    const char *name;
    const char *rangedText;
    const char *message;
    double heldRanged; // what the ranged field holds after the read
};

class FieldFailureTest : public FieldReaderTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FieldFailureTest, StopsAtTheFaultyFieldAndSelectsIt)
{
    const FailCase &c = GetParam();
    form.showValues();
    form.ranged->setText(QString::fromLatin1(c.rangedText));
    form.plain->setText(QStringLiteral("99"));
    form.group->button(0)->setChecked(true);

    EXPECT_FALSE(form.readFields(desktop));

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text.toStdString(), c.message);
    EXPECT_EQ(desktop.messages[0].owner, &form);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(form.failed, form.ranged);
    EXPECT_EQ(form.focusWidget(), form.ranged);
    EXPECT_EQ(form.ranged->selectedText(), form.ranged->text());
    EXPECT_EQ(form.m_ranged, c.heldRanged);
    // The fields after the faulty one keep their held values.
    EXPECT_EQ(form.m_plain, 2.0);
    EXPECT_EQ(form.m_choice, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldFailureTest,
    ::testing::Values(FailCase{"NotANumber", "12x", "Please enter a number.", 1.0},
                      FailCase{"EmptyField", "", "Please enter a number.", 1.0},
                      // A value that parses is held even when its range test fails.
                      FailCase{"BelowMinimum", "0", "Please enter a number between 0.0001 and 10000.", 0.0},
                      FailCase{"AboveMaximum", "10000.5", "Please enter a number between 0.0001 and 10000.",
                               10000.5}),
    CaseTable::Name());

// A German program writes a decimal comma, whatever the desktop's number
// format says, and reads a point as well.
class GermanParseNumberTest : public ParseNumberTest {
    const ScopedLanguageLocale m_german{QLocale::German};
};

TEST_P(GermanParseNumberTest, ReadsACommaOrAPoint)
{
    const ParseCase &c = GetParam();
    const std::optional<double> read = FieldReader::parseNumber(c.text);
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text.toStdString();
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*read, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GermanParseNumberTest,
    ::testing::Values(ParseCase{"Comma", QStringLiteral("12,5"), 12.5},
                      ParseCase{"Point", QStringLiteral("12.5"), 12.5},
                      ParseCase{"NegativeWithBlanks", QStringLiteral(" -3,25\t"), -3.25},
                      ParseCase{"ExponentAfterComma", QStringLiteral("1,5e3"), 1500.0},
                      ParseCase{"ZeroWithFraction", QStringLiteral("0,000"), 0.0},
                      ParseCase{"ZeroWithoutLeadingDigit", QStringLiteral(",0"), std::nullopt},
                      // A point is a decimal mark, never a thousands separator.
                      ParseCase{"ThousandsSeparatorAndComma", QStringLiteral("1.250,5"), std::nullopt},
                      ParseCase{"TwoCommas", QStringLiteral("1,2,3"), std::nullopt},
                      ParseCase{"TrailingLetter", QStringLiteral("12,5x"), std::nullopt}),
    CaseTable::Name());

class GermanFormatNumberTest : public FormatNumberTest {
    const ScopedLanguageLocale m_german{QLocale::German};
};

TEST_P(GermanFormatNumberTest, ShowsADecimalComma)
{
    EXPECT_EQ(FieldReader::formatNumber(GetParam().value).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GermanFormatNumberTest,
    ::testing::Values(FormatCase{"Integer", 36.0, "36"}, FormatCase{"Fraction", 69.8, "69,8"},
                      FormatCase{"RoundedToFifteenDigits", 100.0 / 3.0, "33,3333333333333"},
                      FormatCase{"Negative", -0.5, "-0,5"}, FormatCase{"TinyGoesExponent", 0.00001, "1e-05"},
                      FormatCase{"SmallExponentWithFraction", 2.5e-7, "2,5e-07"}),
    CaseTable::Name());

TEST_F(FieldReaderTest, GermanFieldsShowACommaAndReadEitherMark)
{
    const ScopedLanguageLocale german(QLocale::German);
    form.m_ranged = 91.43999999990125;
    form.showValues();
    EXPECT_EQ(form.ranged->text().toStdString(), "91,4399999999012");
    form.ranged->setText(QStringLiteral("0,25"));
    form.plain->setText(QStringLiteral("7.5"));
    ASSERT_TRUE(form.readFields(desktop));
    EXPECT_EQ(form.m_ranged, 0.25);
    EXPECT_EQ(form.m_plain, 7.5);

    form.ranged->setText(QStringLiteral("0"));
    EXPECT_FALSE(form.readFields(desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text.toStdString(), "Please enter a number between 0,0001 and 10000.");
    EXPECT_EQ(FieldReader::withDecimalMark(QStringLiteral("3.8")).toStdString(), "3,8");
}

TEST_F(FieldReaderTest, BoundsThemselvesPass)
{
    form.showValues();
    for (const char *text : {"0.0001", "10000"}) {
        form.ranged->setText(QString::fromLatin1(text));
        EXPECT_TRUE(form.readFields(desktop)) << text;
    }
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
