/*
 * Tests how numbers pass between edit fields and page members. Parsing, formatting and the range
 * message are tested on plain values, the first two from tables of cases. FieldPage then puts four
 * fields behind one updateData call, where false writes the members to the widgets and true reads
 * them back with validation. The transfer tests write first, change widgets, then read and compare
 * members, so the starting values in FieldPage are part of their expectations. The order of the
 * fields matters too, because a failed read must leave the members of later fields alone.
 */
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include "CaseTable.h"
#include "UiFixture.h"
#include "sheet/DataExchange.h"
#include "sheet/TankPage.h"

namespace {

using CaseTable::PrintTo;

struct ParseCase {
    const char *name;
    QString text;
    // An empty optional means that the text must be refused, which is a different outcome from
    // reading it as zero.
    std::optional<double> expected;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsOnlyWhatTheRulesAccept)
{
    const ParseCase &c = GetParam();
    const std::optional<double> read = DataExchange::parseNumber(c.text);
    // The assertion ends the test on a mismatch, so the dereference below is reached only when
    // both sides agree on whether there is a value.
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text.toStdString();
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*read, *c.expected);
    }
}

// This makes 32 characters, so the x is the first one past the limit of 31 and the 31 ones before
// it still read as a number.
const QString ThirtyOneDigitsThenX = QString(31, QLatin1Char('1')) + QStringLiteral("x");

// Several rows come to zero but differ in outcome: "0" and "0.000" start with the digit 0 and are
// accepted, while ".0", "-0" and "1e-400" are refused. In the last row the 5 is character 32, so
// what is left to read is blank and is refused like an empty field.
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
    EXPECT_EQ(DataExchange::formatNumber(GetParam().value).toStdString(), GetParam().expected);
}

// The switch to exponent form depends on the decimal exponent: 0.0001 has -4 and stays fixed,
// 0.00001 has -5 and becomes 1e-05. At the other end 1e15 would need 16 digits, one more than the
// 15 shown.
INSTANTIATE_TEST_SUITE_P(
    Fields, FormatNumberTest,
    ::testing::Values(FormatCase{"Integer", 36.0, "36"}, FormatCase{"NoTrailingZeros", 69.8, "69.8"},
                      FormatCase{"RoundedToFifteenDigits", 100.0 / 3.0, "33.3333333333333"},
                      FormatCase{"SmallStaysFixed", 0.0001, "0.0001"},
                      FormatCase{"TinyGoesExponent", 0.00001, "1e-05"},
                      FormatCase{"HugeGoesExponent", 1e15, "1e+15"}, FormatCase{"Negative", -18.0, "-18"}),
    CaseTable::Name());

// The bounds must look like numbers in a field, so 0.0001 keeps its fixed form and 10000 gets no
// decimals.
TEST(RangeMessage, WritesBoundsLikeFields)
{
    EXPECT_EQ(DataExchange::rangeMessage(0.0001, 10000).toStdString(),
              "Please enter a number between 0.0001 and 10000.");
    EXPECT_EQ(DataExchange::rangeMessage(-18, 49).toStdString(), "Please enter a number between -18 and 49.");
}

// A page with one field of each kind, in the order: ranged number, plain
// number, text, radio group.
class FieldPage : public TankPage {
public:
    // Each widget has the page as its parent, which deletes it. The button ids 0 to 2 equal the
    // indexes that m_choice holds.
    explicit FieldPage(SheetHost &host) : TankPage(QStringLiteral("Fields"), host, nullptr)
    {
        ranged = new QLineEdit(this);
        plain = new QLineEdit(this);
        label = new QLabel(this);
        group = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i)
            group->addButton(new QRadioButton(this), i);
    }
    // One list of fields serves both directions, so reading and writing cannot get out of step.
    // Moving a line here changes which members survive a failed read.
    bool updateData(bool saveAndValidate) override
    {
        DataExchange dx(*this, saveAndValidate);
        dx.number(ranged, m_ranged, 0.0001, 10000);
        dx.number(plain, m_plain);
        dx.text(label, m_text);
        dx.radio(group, m_choice);
        return dx.succeeded();
    }

    QLineEdit *ranged;
    QLineEdit *plain;
    QLabel *label;
    QButtonGroup *group;
    // The starting values differ from what the failure test enters (99 for the plain number,
    // button 0 for the choice), so a member that was wrongly overwritten shows up.
    double m_ranged = 1.0;
    double m_plain = 2.0;
    QString m_text = QStringLiteral("&label");
    int m_choice = 1;
};

class FieldTransferTest : public UiFixture {};

// QLineEdit emits textEdited for typing but not for setText, so a count of zero shows that filling
// the fields does not look like user input. The value 91.43999999990125 has 16 digits and loses
// the last one in the field.
TEST_F(FieldTransferTest, WriteFillsEveryFieldWithoutCountingAsAnEdit)
{
    FieldPage page(*app);
    page.m_ranged = 91.43999999990125;
    QSignalSpy edits(page.ranged, &QLineEdit::textEdited);
    ASSERT_TRUE(page.updateData(false));
    EXPECT_EQ(page.ranged->text().toStdString(), "91.4399999999012");
    EXPECT_EQ(page.plain->text().toStdString(), "2");
    EXPECT_EQ(page.label->text().toStdString(), "&label");
    EXPECT_EQ(page.group->checkedId(), 1);
    EXPECT_EQ(edits.count(), 0);
}

TEST_F(FieldTransferTest, RadioIndexOutsideTheGroupClearsEveryButton)
{
    FieldPage page(*app);
    page.updateData(false);
    // The valid ids are 0 to 2, so these are the nearest indexes outside on either side. With no
    // button checked, checkedId gives -1, and the read stores that: an index of 3 comes back as
    // -1.
    for (int index : {-1, 3}) {
        page.m_choice = index;
        page.updateData(false);
        EXPECT_EQ(page.group->checkedId(), -1) << index;
        ASSERT_TRUE(page.updateData(true));
        EXPECT_EQ(page.m_choice, -1);
    }
}

TEST_F(FieldTransferTest, ReadTakesEveryField)
{
    FieldPage page(*app);
    page.updateData(false);
    page.ranged->setText(QStringLiteral(" 5 "));
    page.plain->setText(QStringLiteral("-7.5"));
    page.group->button(2)->setChecked(true);
    ASSERT_TRUE(page.updateData(true));
    EXPECT_EQ(page.m_ranged, 5.0);
    EXPECT_EQ(page.m_plain, -7.5);
    EXPECT_EQ(page.m_choice, 2);
    EXPECT_TRUE(desktop.messages.empty());
}

struct FailCase {
    const char *name;
    const char *rangedText;
    const char *message;
    double heldRanged; // what the ranged field holds after the read
};

class FieldFailureTest : public UiFixture, public ::testing::WithParamInterface<FailCase> {};

// The later fields get valid new entries, 99 and button 0. That the page still holds 2.0 and 1
// afterwards proves that the read stopped at the first field instead of skipping it.
TEST_P(FieldFailureTest, StopsAtTheFaultyFieldAndSelectsIt)
{
    const FailCase &c = GetParam();
    FieldPage page(*app);
    page.updateData(false);
    page.ranged->setText(QString::fromLatin1(c.rangedText));
    page.plain->setText(QStringLiteral("99"));
    page.group->button(0)->setChecked(true);

    EXPECT_FALSE(page.updateData(true));

    // This must be an assertion, since the lines below index the first message.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text.toStdString(), c.message);
    EXPECT_EQ(desktop.messages[0].owner, &page);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    // The page is not shown here. QWidget::focusWidget still reports the child that last asked for
    // the focus, so no active window is needed.
    EXPECT_EQ(page.focusWidget(), page.ranged);
    EXPECT_EQ(page.ranged->selectedText(), page.ranged->text());
    EXPECT_EQ(page.m_ranged, c.heldRanged);
    // The fields after the faulty one keep their held values.
    EXPECT_EQ(page.m_plain, 2.0);
    EXPECT_EQ(page.m_choice, 1);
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

// Both ends of the range are inclusive; the failure cases test values outside them.
TEST_F(FieldTransferTest, BoundsThemselvesPass)
{
    FieldPage page(*app);
    page.updateData(false);
    for (const char *text : {"0.0001", "10000"}) {
        page.ranged->setText(QString::fromLatin1(text));
        EXPECT_TRUE(page.updateData(true)) << text;
    }
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
