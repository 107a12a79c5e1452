#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "CaseTable.h"
#include "RecordingPrintEngine.h"
#include "ResultsFixture.h"
#include "sheet/ReportPrinter.h"

namespace {

using CaseTable::PrintTo;

struct ScaleCase {
    const char *name;
    int height, printerDpi, screenDpi, scaled;
};

class ScaleFontHeightTest : public ::testing::TestWithParam<ScaleCase> {};

// The order of the operations shows in the first case: -13 * 600 / 96 is -81.25 and gives -81,
// while dividing first would give -13 * 6 = -78.
TEST_P(ScaleFontHeightTest, MultipliesFirstAndTruncatesTowardZero)
{
    const ScaleCase &c = GetParam();
    EXPECT_EQ(ReportPrinter::scaleFontHeight(c.height, c.printerDpi, c.screenDpi), c.scaled);
}

// -1300 / 96 is -13.54, so -13 rules out both rounding and flooring, which give -14. In the last
// case the product is -4,800,000,000, beyond a 32-bit int, although the quotient fits.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleFontHeightTest,
                         ::testing::Values(ScaleCase{"DefaultAt96To600", -13, 600, 96, -81},
                                           ScaleCase{"DefaultAt120To600", -16, 600, 120, -80},
                                           ScaleCase{"NegativeTruncatesUp", -13, 100, 96, -13},
                                           ScaleCase{"PositiveTruncatesDown", 13, 100, 96, 13},
                                           ScaleCase{"DefaultHeightStaysDefault", 0, 1200, 96, 0},
                                           ScaleCase{"LargeProductDoesNotOverflow", -2000000, 2400, 96,
                                                     -50000000}),
                         CaseTable::Name());

// Every text in this fake font is 7 units a character wide and `height`
// high, so "Indent" is 42 wide.
ReportPrinter::Measure FixedPitch(int height)
{
    return [height](const std::string &text) { return std::pair{7 * int(text.size()), height}; };
}

using Placed = std::vector<std::pair<std::string, int>>; // text and top edge

struct LayoutCase {
    const char *name;
    std::string text;
    Placed lines;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// With every height 10, the first line's top edge is at 20 and each later one 10 further down.
// Lines are counted from one in the test's name.
TEST_P(LayoutTest, PutsLineKAtKPlusOneLineHeights)
{
    const auto placed = ReportPrinter::layout(GetParam().text, FixedPitch(10));
    Placed got;
    for (const auto &line : placed) {
        EXPECT_EQ(line.x, 42) << "the left margin is the width of \"Indent\"";
        got.emplace_back(line.text, line.y);
    }
    EXPECT_EQ(got, GetParam().lines);
}

// A CR ends a line and takes the next character with it, whatever that is: "a\rXb" loses the X. A
// line end at the very end of the text opens no further line, so "Water\r\n" is the last one
// placed.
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
    CaseTable::Name());

// Unequal heights show which ones are summed, which a fixed pitch can't. The first top is 5 + 10 =
// 15 and the second 15 + 20 = 35, so a line's own height counts towards its own top edge.
TEST(ResultsPrinterLayoutTest, EachTopAddsTheHeightsUpToAndIncludingItsLine)
{
    // "Indent" is 5 high, "a" 10 and "bb" 20.
    const ReportPrinter::Measure measure = [](const std::string &text) {
        return std::pair{int(text.size()), text == "Indent" ? 5 : 10 * int(text.size())};
    };
    const auto placed = ReportPrinter::layout("a\r\nbb\r\n", measure);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].y, 15);
    EXPECT_EQ(placed[1].y, 35);
    EXPECT_EQ(placed[0].x, 6);
}

// The lines of a text whose lines each end in CR LF, the last one perhaps
// without; a test's own split, not the printer's.
std::vector<std::string> LinesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stepping over both characters of the line end leaves start at the text's size when the text
    // ends in CR LF, so no empty line is added after it. Two line ends in a row do give an empty
    // line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

class ResultsPrinterTest : public ResultsFixture {
protected:
    QString Pdf() const { return PathOf(QStringLiteral("results.pdf")); }
    // The file name is captured by value because the handler runs only later, when the test
    // prints. Returning true accepts the dialog.
    void ChoosePdf(const QString &file)
    {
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
        // waitForFinished also returns false when the program could not be started, so a missing
        // tool fails here. The check is an EXPECT because an ASSERT can't be used in a function
        // that returns a value.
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
    const std::string &text = Page()->results();
    ASSERT_EQ(text, GetParam().calculate ? Samples::RectangularReport : std::string(ResultsPage::Prompt));
    // Index of the first printed line not yet matched. Searching from there makes a line that is
    // missing or out of order fail, and keeps two equal lines from matching the same printed one.
    qsizetype from = 0;
    for (const std::string &line : LinesOf(text)) {
        // Both sides are trimmed because -layout keeps the left margin as spaces. Blank lines
        // leave no text to look for and are skipped.
        const QString expected = QString::fromLatin1(line.data(), qsizetype(line.size())).trimmed();
        if (expected.isEmpty())
            continue;
        // In order, each on a line of its own.
        const auto found = std::find_if(printed.begin() + from, printed.end(),
                                        [&](const QString &p) { return p.trimmed() == expected; });
        // Must stop the test: going on from end() would put the next search's start past the end
        // of the list.
        ASSERT_NE(found, printed.end()) << line;
        from = found - printed.begin() + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsPrinterPdfTest,
                         ::testing::Values(PdfCase{"PromptBeforeTheFirstCalculate", false},
                                           PdfCase{"SampleReport", true}),
                         CaseTable::Name());

struct PageCase {
    const char *name;
    bool calculate;
    int outputFontHeight; // of the page's font, in screen pixels (negative)
    int printerDpi;
    int printedPixelSize; // by hand: dpi x height / 96, truncated toward zero
};

class ResultsPrinterPageTest : public ResultsPrinterTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ResultsPrinterPageTest, LinesReachThePageInTheScaledFontOnePerLineHeight)
{
    const PageCase &c = GetParam();
    MakeSheet(Samples::Rectangular());
    ASSERT_EQ(Page()->logicalDpiY(), 96) << "the expected sizes are worked out for a 96-dpi screen";
    if (c.outputFontHeight != host.preferences().outputFontChoice().height) {
        SetOutputFontHeight(c.outputFontHeight);
    }
    ShowResults();
    if (c.calculate)
        Button("btnCalculate")->click();

    RecordingPrintEngine engine(c.printerDpi, QSize(20 * c.printerDpi, 20 * c.printerDpi));
    desktop.printers.push_back([&engine](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        engine.InstallInto(printer);
        printer.setCopyCount(3);
        return true;
    });
    Button("btnPrint")->click();
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(engine.jobs, 1);
    EXPECT_EQ(engine.pageBreaks, 0) << "one page";
    EXPECT_EQ(engine.copiesAtStart, 1) << "the copies asked for in the dialog are not used";

    // Pieces drawn at one baseline make one printed line.
    std::vector<std::pair<QPointF, QString>> printed;
    for (const RecordingPrintEngine::Drawn &d : engine.drawn) {
        EXPECT_EQ(d.pixelSize, c.printedPixelSize) << d.text.toStdString();
        if (!printed.empty() && printed.back().first.y() == d.baseline.y())
            printed.back().second += d.text;
        else
            printed.emplace_back(d.baseline, d.text);
    }

    std::vector<std::string> expected = {ResultsPage::Prompt};
    if (c.calculate) {
        ASSERT_EQ(Page()->results(), Samples::RectangularReport);
        expected = LinesOf(Samples::RectangularReport);
        ASSERT_EQ(expected.size(), 22u);
        ASSERT_EQ(expected[1], "");
    }

    // Measured independently in a font of the size worked out above.
    QFont font = *Page()->outputFont();
    font.setPixelSize(c.printedPixelSize);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    // A fixed-pitch face: "Indent" is as wide as any six characters.
    const int indent = metrics.horizontalAdvance(QStringLiteral("MMMMMM"));

    // An empty line is printed as one blank, and takes a line's height.
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const auto &[baseline, text] = printed[k];
        EXPECT_EQ(text.toLatin1().toStdString(), expected[k].empty() ? " " : expected[k]);
        EXPECT_EQ(baseline.x(), indent) << "line " << k;
        // The first top edge lies two line heights down.
        EXPECT_EQ(baseline.y(), (int(k) + 2) * lineHeight + metrics.ascent()) << "line " << k;
    }
}

// The 300 and 1200 dpi cases tell truncation from rounding, which would give 41 and 163. The sizes
// are positive although the font heights are negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsPrinterPageTest,
    ::testing::Values(PageCase{"PromptAt600Dpi", false, -13, 600, 81}, // 7800 / 96 = 81.25
                      PageCase{"ReportAt300Dpi", true, -13, 300, 40},  // 3900 / 96 = 40.625
                      PageCase{"ReportAt600Dpi", true, -13, 600, 81},
                      PageCase{"ReportAt1200Dpi", true, -13, 1200, 162},    // 15600 / 96 = 162.5
                      PageCase{"LargerFontAt600Dpi", true, -17, 600, 106}), // 10200 / 96 = 106.25
    CaseTable::Name());

// The handler names a file before it refuses, so a job started in spite of that would leave a file
// to find. The dialog count proves that printing got as far as asking.
TEST_F(ResultsPrinterTest, CancelledDialogPrintsNothingAndSaysNothing)
{
    MakeSheet(Samples::NewTank());
    ShowResults();
    desktop.printers.push_back([this](QPrinter &printer) {
        printer.setOutputFileName(Pdf());
        return false;
    });
    Page()->print();
    EXPECT_EQ(desktop.printDialogs, 1);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(ResultsPrinterTest, JobThatCannotStartIsTold)
{
    MakeSheet(Samples::NewTank());
    ShowResults();
    // The folder does not exist, so the PDF can't be opened for writing and the job fails at its
    // start, after the dialog was accepted.
    ChoosePdf(PathOf(QStringLiteral("no-such-folder/results.pdf")));
    Page()->print();
    // Exactly one message, and an ASSERT because the lines below index into the list.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QString::fromLatin1(ReportPrinter::NotStartedMessage));
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(desktop.messages[0].owner, Page());
}

} // namespace
