/*
 * Tests the printing of the results text, from the arithmetic up to a real PDF. The font scaling
 * and the layout are called directly, with a fake measure in place of a font, so that their
 * expected numbers can be worked out by hand. The later tests go through the Results page: a
 * callback queued in desktop.printers stands in for the print dialog, then the page prints, and
 * the outcome is read from the file, the dialog count and the recorded messages. The callback is
 * queued before printing starts.
 */
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "ResultsFixture.h"
#include "wizard/ResultsPrinter.h"

namespace {

// GoogleTest finds this by argument-dependent lookup when it describes a parameter, so it must
// stay in the namespace of the case structs. The constraint limits it to types with a name member;
// other types keep their default printing.
template <class Row>
requires requires(const Row &row)
{
    row.name;
}
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

struct ScaleCase {
    const char *name;
    int height, printerDpi, screenDpi, scaled;
};

class ScaleFontHeightTest : public ::testing::TestWithParam<ScaleCase> {};

// In whole numbers 600 / 96 is 6, so dividing first would turn -13 into -78. Multiplying first
// gives -7800 / 96 = -81.25, cut to -81.
TEST_P(ScaleFontHeightTest, MultipliesFirstAndTruncatesTowardZero)
{
    const ScaleCase &c = GetParam();
    EXPECT_EQ(CResultsPrinter::ScaleFontHeight(c.height, c.printerDpi, c.screenDpi), c.scaled);
}

// -13 * 100 / 96 is about -13.54 and must become -13, so rounding down would fail here. The last
// row's product is -4,800,000,000, which does not fit in 32 bits and needs a wider type before the
// division.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleFontHeightTest,
                         ::testing::Values(ScaleCase{"DefaultAt96To600", -13, 600, 96, -81},
                                           ScaleCase{"DefaultAt120To600", -16, 600, 120, -80},
                                           ScaleCase{"NegativeTruncatesUp", -13, 100, 96, -13},
                                           ScaleCase{"PositiveTruncatesDown", 13, 100, 96, 13},
                                           ScaleCase{"DefaultHeightStaysDefault", 0, 1200, 96, 0},
                                           ScaleCase{"LargeProductDoesNotOverflow", -2000000, 2400, 96,
                                                     -50000000}),
                         [](const auto &info) { return std::string(info.param.name); });

// Every text in this fake font is 7 units a character wide and `height`
// high, so "Indent" is 42 wide.
CResultsPrinter::Measure FixedPitch(int height)
{
    // The height is captured by value because the returned function outlives this call.
    return [height](const std::string &text) { return std::pair{7 * int(text.size()), height}; };
}

using Placed = std::vector<std::pair<std::string, int>>; // text and top edge

struct LayoutCase {
    const char *name;
    std::string text;
    Placed lines;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// With k counted from 1 and a height of 10, the first top is at 20 and the third at 40. The extra
// 10 is the height measured for "Indent", which serves as the top margin.
TEST_P(LayoutTest, PutsLineKAtKPlusOneLineHeights)
{
    const auto placed = CResultsPrinter::Layout(GetParam().text, FixedPitch(10));
    Placed got;
    for (const auto &line : placed) {
        EXPECT_EQ(line.x, 42) << "the left margin is the width of \"Indent\"";
        got.emplace_back(line.text, line.y);
    }
    EXPECT_EQ(got, GetParam().lines);
}

// A CR ends the line and takes the next character with it, whatever that is: in "a\rXb\r\n" the X
// is lost. A line end at the very end of the text opens no further line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(LayoutCase{"PromptWithoutLineEndIsPrintedWhole",
                                 "Click on Calculate to compute aquarium results.",
                                 {{"Click on Calculate to compute aquarium results.", 20}}},
                      LayoutCase{"EmptyLineIsOneBlankAndTakesALine",
                                 "Results\r\n\r\nWater\r\n",
                                 {{"Results", 20}, {" ", 30}, {"Water", 40}}},
                      LayoutCase{"LastLineWithoutLineEnd", "a\r\nb", {{"a", 20}, {"b", 30}}},
                      LayoutCase{"CharacterAfterCrIsSkippedUnseen", "a\rXb\r\n", {{"a", 20}, {"b", 30}}},
                      LayoutCase{"EmptyTextPrintsNothing", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ResultsPrinterLayoutTest, EachTopAddsTheHeightsUpToAndIncludingItsLine)
{
    // "Indent" is 5 high, "a" 10 and "bb" 20.
    const CResultsPrinter::Measure measure = [](const std::string &text) {
        return std::pair{int(text.size()), text == "Indent" ? 5 : 10 * int(text.size())};
    };
    // 5 + 10 puts the first top at 15, and adding 20 for "bb" puts the second at 35. Unequal
    // heights are needed here: with a fixed height, adding the previous line's height would give
    // the same numbers.
    const auto placed = CResultsPrinter::Layout("a\r\nbb\r\n", measure);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].y, 15);
    EXPECT_EQ(placed[1].y, 35);
    EXPECT_EQ(placed[0].x, 6);
}

class ResultsPrinterTest : public ResultsFixture {
protected:
    QString Pdf() const { return PathOf(QStringLiteral("results.pdf")); }
    void ChoosePdf(const QString &file)
    {
        // The callback runs later, when the page prints, so it holds its own copy of the file
        // name. Returning true stands for an accepted dialog.
        desktop.printers.push_back([file](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setCopyCount(3);
            return true;
        });
    }
    static QString Run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        // Waits up to 20 seconds. A timeout or a program that does not start is recorded as a
        // failure, but the function still returns whatever output there is.
        EXPECT_TRUE(process.waitForFinished(20000)) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

struct PdfCase {
    const char *name;
    bool calculate;
};

class ResultsPrinterPdfTest : public ResultsPrinterTest, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(ResultsPrinterPdfTest, PrintsEveryLineOnOnePage)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (Debian's poppler-utils) reads the printout back";
    MakeSheet(Samples::Rectangular());
    ShowResults();
    // Without this click the page still holds its prompt, which must print just as a report does.
    if (GetParam().calculate)
        Button("btnCalculate")->click();
    ChoosePdf(Pdf());
    Button("btnPrint")->click();
    EXPECT_EQ(desktop.printDialogs, 1);
    EXPECT_TRUE(desktop.messages.empty());
    ASSERT_TRUE(QFile::exists(Pdf()));

    const QString info = Run(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {Pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Reefwick Calculations"))) << info.toStdString();

    const QStringList printed =
        Run(pdftotext, {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")}).split(QLatin1Char('\n'));
    const std::string &text = Page()->Results();
    // Index of the first printed line not yet matched. Moving it past each match keeps the order
    // and stops two equal result lines from sharing one printed line.
    qsizetype from = 0;
    for (const std::string &line : CResultsPrinter::SplitLines(text)) {
        // Both sides are trimmed, so the margin that pdftotext reproduces as leading spaces does
        // not count. Lines left empty by this are skipped.
        const QString expected = QString::fromLatin1(line.data(), qsizetype(line.size())).trimmed();
        if (expected.isEmpty())
            continue;
        // In order, each on a line of its own.
        const auto found = std::find_if(printed.begin() + from, printed.end(),
                                        [&](const QString &p) { return p.trimmed() == expected; });
        // This has to end the test: going on without a match would set from beyond the end of the
        // list.
        ASSERT_NE(found, printed.end()) << line;
        from = found - printed.begin() + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsPrinterPdfTest,
                         ::testing::Values(PdfCase{"PromptBeforeTheFirstCalculate", false},
                                           PdfCase{"SampleReport", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ResultsPrinterTest, CancelledDialogPrintsNothingAndSaysNothing)
{
    MakeSheet(Samples::NewTank());
    ShowResults();
    desktop.printers.push_back([this](QPrinter &printer) {
        // The file name is set before the refusal, so a missing file is due to the false return
        // and not to a printer without a target.
        printer.setOutputFileName(Pdf());
        return false;
    });
    Page()->OnPrint();
    EXPECT_EQ(desktop.printDialogs, 1);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(ResultsPrinterTest, JobThatCannotStartIsTold)
{
    MakeSheet(Samples::NewTank());
    ShowResults();
    // The folder does not exist, so the printer cannot open its output file.
    ChoosePdf(PathOf(QStringLiteral("no-such-folder/results.pdf")));
    Page()->OnPrint();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QString::fromLatin1(CResultsPrinter::NotStartedMessage));
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(desktop.messages[0].owner, Page());
}

} // namespace
