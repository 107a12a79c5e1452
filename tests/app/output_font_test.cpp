/*
 * Checks how the output font travels between the stored profile, a FontChoice and a QFont. The
 * profile keeps a face and a size in tenths of a point; a load turns these into a pixel height at
 * the display's dpi, negative for a character height and positive for a whole cell. Some tests
 * call the conversions by themselves, others go through the preferences with dialog answers queued
 * in desktop.fonts, and the last runs the whole shell across a restart. Profile values and
 * screenDpi have to be in place before the load, because the height is computed there and not
 * again when they change.
 */
#include <QFontMetrics>
#include <QTextEdit>

#include "CaseTable.h"
#include "SettingsNames.h"
#include "ShellFixture.h"
#include "UiFixture.h"
#include "platform/FontChoice.h"
#include "platform/OutputFont.h"

using namespace SettingsKey;

namespace {

using CaseTable::PrintTo;

struct HeightCase {
    const char *name;
    // The size is in tenths of a point and the height in pixels. The sign flips on the way: a
    // positive size gives a negative height, a negative size a positive one.
    int sizeTenths, dpi, height;
};

class OutputFontHeightTest : public ::testing::TestWithParam<HeightCase> {};

// The tenths go first, then the pixels are cut toward zero: 105 becomes 10 points, and 96 * -10 /
// 72 = -13.33 gives -13. A size of 5 is already 0 after the first step, hence height 0. The
// largest int leaves 214748364 points, and 600 times that is far past 32 bits, so the product
// needs a wider type before the division by 72 brings it back into range.
TEST_P(OutputFontHeightTest, TruncatesAtEveryStep)
{
    EXPECT_EQ(outputFontHeight(GetParam().sizeTenths, GetParam().dpi), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputFontHeightTest,
    ::testing::Values(HeightCase{"TenPointsAt96", 100, 96, -13}, HeightCase{"TenPointsAt120", 100, 120, -16},
                      HeightCase{"TenthsAreDroppedFirst", 105, 96, -13},
                      HeightCase{"UnderOnePointIsTheDefaultHeight", 5, 96, 0},
                      HeightCase{"NegativeSizeGivesACellHeight", -10, 96, 1},
                      HeightCase{"NegativeTenPointsAt96", -100, 96, 13},
                      HeightCase{"HugeSizeDoesNotOverflow", 2147483647, 600, -1789569700}),
    CaseTable::Name());

using OutputFontTest = UiFixture;

// With nothing stored, the load supplies the defaults and also writes them to the profile. The
// fallbacks of the two reads below, an empty face and size 0, differ from the defaults, so a
// missing write fails.
TEST_F(OutputFontTest, DefaultsAreCourierNewTenPointsWrittenBack)
{
    desktop.screenDpi = 96;
    app->preferences().loadOutputFont(app->displayDpi());
    EXPECT_EQ(app->preferences().outputFontChoice().face, "Courier New");
    EXPECT_EQ(app->preferences().outputFontChoice().height, -13);
    EXPECT_EQ(app->preferences().outputFontChoice().weight, 0);
    EXPECT_FALSE(app->preferences().outputFontChoice().italic);
    EXPECT_EQ(profile.readString(Section, FontFace, ""), "Courier New");
    EXPECT_EQ(profile.readInt(Section, FontSize, 0), 100);
}

// The height comes from 10 whole points, 120 * -10 / 72 = -16.67 cut to -16, yet the profile must
// still say 105. Writing back the cut size would lose the user's half point at each such start.
TEST_F(OutputFontTest, StoredSizeIsWrittenBackAsRead)
{
    profile.writeInt(Section, FontSize, 105);
    profile.writeString(Section, FontFace, "DejaVu Sans Mono");
    desktop.screenDpi = 120;
    app->preferences().loadOutputFont(app->displayDpi());
    EXPECT_EQ(app->preferences().outputFontChoice().height, -16);
    EXPECT_EQ(app->preferences().outputFontChoice().face, "DejaVu Sans Mono");
    EXPECT_EQ(profile.readInt(Section, FontSize, 0), 105);
}

// A stored size can be any int, so the load limits it to 1638 points either way before computing
// the height. One step below, 16370 is 1637 points and 2182.67 pixels, cut to 2182.
struct StoredSizeCase {
    const char *name;
    int stored, height; // at 96 dpi
};

class OutputFontStoredSizeTest : public UiFixture, public ::testing::WithParamInterface<StoredSizeCase> {};

TEST_P(OutputFontStoredSizeTest, SizeIsUsedUpToWhatAFontCanDrawAndKeptAsStored)
{
    profile.writeInt(Section, FontSize, GetParam().stored);
    profile.writeString(Section, FontFace, "DejaVu Sans Mono");
    desktop.screenDpi = 96;
    app->preferences().loadOutputFont(app->displayDpi());
    EXPECT_EQ(app->preferences().outputFontChoice().height, GetParam().height);
    // The limit applies to the height in use and leaves the profile's number alone, even when it
    // is out of range.
    EXPECT_EQ(profile.readInt(Section, FontSize, 0), GetParam().stored);
    // The font engine really measures the characters (past its limits the
    // measures wrap round or fall back to a box of a few pixels).
    const int cell = QFontMetrics(toQFont(app->preferences().outputFontChoice())).height();
    // A font's cell is seldom exactly the height asked for, so a band is accepted: for 2184
    // pixels, from 1965 to 3276. The absolute value lets one check serve both negative character
    // heights and positive cell heights.
    EXPECT_GE(cell, std::abs(GetParam().height) * 9 / 10);
    EXPECT_LE(cell, std::abs(GetParam().height) * 3 / 2);
}

// 1638 points at 96 dpi: 1638 * 96 / 72 = 2184 pixels.
INSTANTIATE_TEST_SUITE_P(Cases, OutputFontStoredSizeTest,
                         ::testing::Values(StoredSizeCase{"LargestInt", 2147483647, -2184},
                                           StoredSizeCase{"JustPastTheLimit", 16390, -2184},
                                           StoredSizeCase{"TheLimitItself", 16380, -2184},
                                           StoredSizeCase{"JustBelowTheLimit", 16370, -2182},
                                           StoredSizeCase{"SmallestIntIsACellHeight", -2147483647 - 1, 2184}),
                         CaseTable::Name());

// The cut name replaces the long one in the profile too, so later loads read a face that already
// fits.
TEST_F(OutputFontTest, LongStoredFaceIsCutTo31Characters)
{
    profile.writeString(Section, FontFace, "An Extraordinarily Long Face Name For Testing");
    app->preferences().loadOutputFont(app->displayDpi());
    EXPECT_EQ(app->preferences().outputFontChoice().face, "An Extraordinarily Long Face Na");
    EXPECT_EQ(profile.readString(Section, FontFace, ""), "An Extraordinarily Long Face Na");
}

TEST_F(OutputFontTest, CancelledDialogChangesAndWritesNothing)
{
    app->preferences().loadOutputFont(app->displayDpi());
    const FontChoice before = app->preferences().outputFontChoice();
    // Counted after the load, since loading writes to the profile itself; what is compared is the
    // dialog's part alone.
    const int writes = profile.WriteCount();
    // An empty optional is the queued answer of a user who cancels the dialog.
    desktop.fonts.push_back(std::nullopt);
    app->chooseOutputFont();
    EXPECT_EQ(app->preferences().outputFontChoice(), before);
    EXPECT_EQ(profile.WriteCount(), writes);
}

TEST_F(OutputFontTest, ChosenFontIsTakenWithoutEffectsAndOnlyFaceAndSizeSurvive)
{
    desktop.screenDpi = 96;
    app->preferences().loadOutputFont(app->displayDpi());
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSizeF(10.5);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    desktop.fonts.push_back(chosen);
    app->chooseOutputFont();

    ASSERT_EQ(desktop.fontDialogInitials.size(), 1u);
    EXPECT_EQ(desktop.fontDialogInitials[0].family(), QStringLiteral("Courier New"));
    // 13 pixels at 96 dpi are 9.75 points, but the dialog has to open at the 10 points the user
    // knows.
    EXPECT_EQ(desktop.fontDialogInitials[0].pointSizeF(), 10.0) << "-13 pixels at 96 dpi";
    EXPECT_EQ(app->preferences().outputFontChoice().face, "DejaVu Sans Mono");
    // The chosen size keeps its half point for this session: 10.5 * 96 / 72 is exactly 14. After
    // the reload below, the same stored 105 counts as 10 points and gives 13.
    EXPECT_EQ(app->preferences().outputFontChoice().height, -14);
    EXPECT_EQ(app->preferences().outputFontChoice().weight, 700);
    EXPECT_TRUE(app->preferences().outputFontChoice().italic);
    EXPECT_EQ(profile.readString(Section, FontFace, ""), "DejaVu Sans Mono");
    EXPECT_EQ(profile.readInt(Section, FontSize, 0), 105);

    // The next start: the same face and whole points, in regular weight.
    app->preferences().loadOutputFont(app->displayDpi());
    EXPECT_EQ(app->preferences().outputFontChoice().height, -13);
    EXPECT_EQ(app->preferences().outputFontChoice().weight, 0);
    EXPECT_FALSE(app->preferences().outputFontChoice().italic);
}

struct ToQFontCase {
    const char *name;
    FontChoice description;
    // Compared with QFont::pixelSize(), which returns -1 for a font whose size was not set in
    // pixels.
    int pixelSize; // -1: no size of its own
    QFont::Weight weight;
    bool italic;
};

class ToQFontTest : public ::testing::TestWithParam<ToQFontCase> {};

// Builds a description with a fixed face, which the family check in the test relies on.
FontChoice Described(int height, int weight, bool italic)
{
    FontChoice font;
    font.height = height;
    font.weight = weight;
    font.italic = italic;
    font.face = "DejaVu Sans Mono";
    return font;
}

TEST_P(ToQFontTest, AsksForWhatTheDescriptionSaysAndDescribesItBack)
{
    const ToQFontCase &c = GetParam();
    const QFont font = toQFont(c.description);
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.weight(), c.weight);
    EXPECT_EQ(font.italic(), c.italic);
    // The way back must restore the description exactly: a normal weight returns as 0, not 400,
    // and a font without a size of its own returns as height 0, not as the default font's pixels.
    EXPECT_EQ(fromQFont(font, 96), c.description);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToQFontTest,
                         ::testing::Values(ToQFontCase{"NegativeHeightIsAPixelHeight",
                                                       Described(-13, 0, false), 13, QFont::Normal, false},
                                           ToQFontCase{"ZeroHeightIsTheDefaultSize", Described(0, 0, false),
                                                       -1, QFont::Normal, false},
                                           ToQFontCase{"BoldItalic", Described(-20, 700, true), 20,
                                                       QFont::Bold, true}),
                         CaseTable::Name());

// A positive height covers ascent and descent together, so the character size must come out
// smaller than a plain 30 pixels would give. One pixel of excess is allowed for rounding in the
// metrics.
TEST(FontChoiceTest, PositiveHeightFitsTheWholeCellIntoIt)
{
    const QFont font = toQFont(Described(30, 0, false));
    EXPECT_GT(font.pixelSize(), 0);
    EXPECT_LE(QFontMetrics(font).height(), 31);
}

TEST(FontChoiceTest, PointSizedFontIsDescribedAtTheGivenResolution)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(10);
    EXPECT_EQ(fromQFont(font, 96).height, -13);
    // fromQFont rounds to the nearest pixel: 10 points at 120 dpi are 16.67 pixels, hence -17.
    // outputFontHeight cuts the same size to -16, so the two can differ by a pixel and are not
    // interchangeable.
    EXPECT_EQ(fromQFont(font, 120).height, -17);
    EXPECT_EQ(fontSizeTenths(font, 96), 100);
}

struct FaceCase {
    const char *name;
    std::string face;
    std::string shortened;
};

class ShortenFaceNameTest : public ::testing::TestWithParam<FaceCase> {};

// The limit counts characters, not bytes. Thirty letters and a two-byte character make 32 bytes
// but 31 characters, and all of them stay; a cut at 31 bytes would leave broken UTF-8.
TEST_P(ShortenFaceNameTest, KeepsTheFirst31Characters)
{
    EXPECT_EQ(shortenFaceName(GetParam().face), GetParam().shortened);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenFaceNameTest,
    ::testing::Values(FaceCase{"ShortNameStays", "Courier New", "Courier New"},
                      FaceCase{"ExactlyThirtyOneStays", std::string(31, 'x'), std::string(31, 'x')},
                      FaceCase{"LongerIsCut", std::string(40, 'x'), std::string(31, 'x')},
                      // 30 letters and then "é" (two bytes) and more: the
                      // cut falls after the whole "é".
                      FaceCase{"MultiByteCharacterIsNotSplit", std::string(30, 'a') + "\xC3\xA9" + "bcd",
                               std::string(30, 'a') + "\xC3\xA9"}),
    CaseTable::Name());

// A cut name is matched as the beginning of an installed family, which undoes the cut made for
// storage. A name that is installed as it stands is kept, and one that matches nothing comes back
// unchanged instead of empty.
TEST(FontChoiceTest, CutFaceNameFindsTheFamilyItWasCutFrom)
{
    const QStringList families{QStringLiteral("Sans"),
                               QStringLiteral("A Family Whose Name Runs Past The Limit")};
    const QString cut = QStringLiteral("A Family Whose Name Runs Past T");
    EXPECT_EQ(resolveFaceName(cut, families), families[1]);
    EXPECT_EQ(resolveFaceName(QStringLiteral("Sans"), families), QStringLiteral("Sans"));
    EXPECT_EQ(resolveFaceName(QStringLiteral("Nothing Installed Starts With This"), families),
              QStringLiteral("Nothing Installed Starts With This"));
}

// The font as the user meets it: the stored face and size at start, the
// report box and the output window drawn in it, the font dialog's choice,
// and what the next start makes of that.
class OutputFontRoundTripTest : public ShellFixture {
protected:
    // Groups what is compared on the screen, so one EXPECT_EQ covers family, size and slant, and
    // PrintTo makes a mismatch readable.
    struct Shown {
        QString family;
        int pixelSize;
        bool italic;
        bool operator==(const Shown &) const = default;
        friend void PrintTo(const Shown &s, std::ostream *os)
        {
            *os << s.family.toStdString() << " " << s.pixelSize << "px" << (s.italic ? " italic" : "");
        }
    };

    // The report box's font and the output window's, which must agree.
    Shown ShownFont(const OutputWindow *wnd) const
    {
        const QFont box = form->sheet()->findChild<QWidget *>(QStringLiteral("editResults"))->font();
        // A window without a report font counts as an empty family, which fails the comparison
        // instead of dereferencing null.
        EXPECT_EQ(wnd->reportFont() ? wnd->reportFont()->family() : QString(), box.family());
        return {box.family(), box.pixelSize(), box.italic()};
    }

    std::pair<std::string, int> Stored() const
    {
        // The fallbacks "?" and -7 are values no test here stores, so a missing key cannot pass
        // for a right one.
        return {profile.readString("Settings", "FontFace", "?"), profile.readInt("Settings", "FontSize", -7)};
    }
};

TEST_F(OutputFontRoundTripTest, StoredFontIsShownChangedAndRebuiltAtTheNextStart)
{
    // A face and size unlike the defaults (Courier New, 100).
    profile.writeString("Settings", "FontFace", "DejaVu Sans Mono");
    // Both values go in before Start(), which is when the shell reads them.
    profile.writeInt("Settings", "FontSize", 140);
    desktop.screenDpi = 96;
    Start();
    // 14 points at 96 dpi: 96 * -14 / 72 = -18.67, cut to -18.
    EXPECT_EQ(app->preferences().outputFontChoice().face, "DejaVu Sans Mono");
    EXPECT_EQ(app->preferences().outputFontChoice().height, -18);
    EXPECT_EQ(Stored(), std::make_pair(std::string("DejaVu Sans Mono"), 140));
    const OutputWindow *wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(ShownFont(wnd), (Shown{"DejaVu Sans Mono", 18, false}));

    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSizeF(11.5);
    chosen.setItalic(true);
    desktop.fonts.push_back(chosen);
    frame->findChild<QAction *>(QStringLiteral("actOutputFont"))->trigger();
    ASSERT_EQ(desktop.fontDialogInitials.size(), 1u);
    // The dialog opens at the font in use: 18 pixels at 96 dpi are 13.5 points.
    EXPECT_EQ(desktop.fontDialogInitials[0].family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(desktop.fontDialogInitials[0].pointSizeF(), 13.5);
    EXPECT_EQ(Stored(), std::make_pair(std::string("DejaVu Serif"), 115));
    // Taken from the same window as before, so the new font has to reach what is already open. The
    // pixel size is left out of the checks; the stored 115 stands for it.
    const Shown changed = ShownFont(wnd);
    EXPECT_EQ(changed.family, QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(changed.italic);

    // Face and size survive; the tenths and the italic do not.
    ASSERT_TRUE(frame->close());
    Restart();
    // 11 whole points: 96 * -11 / 72 = -14.67, cut to -14.
    EXPECT_EQ(app->preferences().outputFontChoice().height, -14);
    EXPECT_EQ(Stored(), std::make_pair(std::string("DejaVu Serif"), 115));
    // The pointer is fetched again because the earlier window belonged to the run that was closed.
    wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(ShownFont(wnd), (Shown{"DejaVu Serif", 14, false}));
}

} // namespace
