#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CaseTable.h"
#include "DialogWatch.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/TipDialog.h"

using namespace SettingsKey;

namespace {

using CaseTable::PrintTo;

// The first three lines are no tips: a comment, an empty line and one that starts with a blank.
// They take 9, 1 and 10 bytes, so "A tip" starts at offset 20 and "B tip" at 26, in a file of 32
// bytes.
const QByteArray FiveLines = ";comment\n\n indented\nA tip\nB tip\n";

class TipDialogTest : public UiFixture {
protected:
    std::unique_ptr<TipDialog> Open()
    {
        return std::make_unique<TipDialog>(app->preferences(), desktop, nullptr);
    }
    // The stored time stamp of the file as it is now, so that a stored
    // position is not reset.
    void KeepStamp()
    {
        profile.writeString(TipSection, TipTimeStamp, TipDialog::fileTimeStamp(DataPathOf("tips.txt")));
    }
    static QString Shown(const TipDialog &dialog) { return dialog.findChild<QLabel *>("tipText")->text(); }
    static QPushButton *Button(const TipDialog &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(name);
    }
};

TEST_F(TipDialogTest, SkipsCommentsAndWrapsAtTheEnd)
{
    WriteDataFile("tips.txt", FiveLines);
    auto dialog = Open();
    EXPECT_EQ(dialog->tipText(), "A tip\n");
    EXPECT_EQ(Shown(*dialog), QStringLiteral("A tip"));
    Button(*dialog, "btnNextTip")->click();
    EXPECT_EQ(dialog->tipText(), "B tip\n");
    // B is the last line, so the search goes back to the top and passes over the three lines that
    // are no tips once more.
    Button(*dialog, "btnNextTip")->click();
    EXPECT_EQ(dialog->tipText(), "A tip\n");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TipDialogTest, WindowsLineEndsAreLineEnds)
{
    // CR LF reaches tipText as a single "\n", and a line holding nothing else counts as empty.
    WriteDataFile("tips.txt", "; note\r\n\r\nFirst\r\nSecond\r\n");
    auto dialog = Open();
    EXPECT_EQ(dialog->tipText(), "First\n");
    dialog->showNextTip();
    EXPECT_EQ(dialog->tipText(), "Second\n");
}

TEST_F(TipDialogTest, PositionIsStoredOnDestructionAndTheNextShowingGoesOn)
{
    WriteDataFile("tips.txt", FiveLines);
    // Destroys the dialog at once. It has read "A tip", so the stored position is the start of the
    // following line, 26.
    Open().reset();
    EXPECT_EQ(profile.readInt(TipSection, TipFilePos, -1), FiveLines.indexOf("B tip"));
    // The file has not changed in between, so its stamp still matches and the position is kept.
    EXPECT_EQ(Open()->tipText(), "B tip\n");
}

TEST_F(TipDialogTest, StartUpOffSkipsTheDialogButStillMovesOn)
{
    WriteDataFile("tips.txt", FiveLines);
    profile.writeInt(TipSection, TipStartUp, 1);
    // Nothing of the dialog is built: no control is ever added to one.
    struct BuildWatch : QObject {
        bool built = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            built = built || (event->type() == QEvent::ChildAdded && qobject_cast<TipDialog *>(watched));
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    app->showStartupTip(); // would block on a modal dialog if it showed one
    qApp->removeEventFilter(&watch);
    EXPECT_FALSE(watch.built);
    EXPECT_EQ(profile.readInt(TipSection, TipFilePos, -1), FiveLines.indexOf("B tip"));
}

TEST_F(TipDialogTest, StartUpOnShowsTheDialog)
{
    WriteDataFile("tips.txt", FiveLines);
    QString shownTip;
    {
        // The watch has to exist before the call, which does not return while the modal dialog is
        // open. The text is copied out in the handler because the dialog is at hand only there.
        ExpectDialog tip(QStringLiteral("tipDialog"), [&shownTip](QDialog &dialog) {
            shownTip = Shown(static_cast<TipDialog &>(dialog));
        });
        app->showStartupTip();
    }
    EXPECT_EQ(shownTip, QStringLiteral("A tip"));
}

struct CloseCase {
    const char *name;
    bool uncheck;
    bool viaClose;     // false: Esc
    // What is stored is the opposite of the check box: 1 for cleared, 0 for checked.
    int storedStartUp; // -1: not stored
};

class TipDialogCloseTest : public TipDialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TipDialogCloseTest, OnlyCloseStoresTheCheckBox)
{
    const CloseCase &c = GetParam();
    WriteDataFile("tips.txt", FiveLines);
    auto dialog = Open();
    auto *check = dialog->findChild<QCheckBox *>("chkStartup");
    // With nothing stored yet the box starts checked.
    EXPECT_TRUE(check->isChecked());
    // The Esc case clears the box too, so a value stored by mistake would show up.
    if (c.uncheck)
        check->setChecked(false);
    dialog->show();
    if (c.viaClose)
        Button(*dialog, "btnClose")->click();
    else
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // The fallback of -1 is what the Esc case expects, as it tells a missing key from a stored 0
    // or 1.
    EXPECT_EQ(profile.readInt(TipSection, TipStartUp, -1), c.storedStartUp);
}

INSTANTIATE_TEST_SUITE_P(Cases, TipDialogCloseTest,
                         ::testing::Values(CloseCase{"ClearedAndClosedStoresOne", true, true, 1},
                                           CloseCase{"CheckedAndClosedStoresZero", false, true, 0},
                                           CloseCase{"EscapeStoresNothing", true, false, -1}),
                         CaseTable::Name());

TEST_F(TipDialogTest, CheckBoxClickedBeforeNextTipIsKept)
{
    WriteDataFile("tips.txt", FiveLines);
    auto dialog = Open();
    auto *check = dialog->findChild<QCheckBox *>("chkStartup");
    // The change lives only in the box until Close, so loading another tip must not set the box
    // from the profile again.
    check->setChecked(false);
    dialog->showNextTip();
    EXPECT_FALSE(check->isChecked());
}

TEST_F(TipDialogTest, ReplacedFileStartsAgainAtItsTop)
{
    WriteDataFile("tips.txt", FiveLines);
    // Any stamp other than the file's own will do. The stored position is a good one, so only the
    // stamp can be the reason for starting at the top.
    profile.writeString(TipSection, TipTimeStamp, "Mon Jan  1 00:00:00 2001");
    profile.writeInt(TipSection, TipFilePos, int(FiveLines.indexOf("B tip")));
    auto dialog = Open();
    EXPECT_EQ(dialog->tipText(), "A tip\n");
    // The new stamp is already stored while the dialog is open, not first on destruction.
    EXPECT_EQ(profile.readString(TipSection, TipTimeStamp, ""),
              TipDialog::fileTimeStamp(DataPathOf("tips.txt")));
}

TEST_F(TipDialogTest, LongLineIsReadInPiecesOf999)
{
    // The line is 1501 bytes with its line end. The first piece takes 999 of them and has no "\n",
    // and the second takes the other 501 letters and the line end.
    WriteDataFile("tips.txt", QByteArray(1500, 'x') + "\n");
    auto dialog = Open();
    EXPECT_EQ(dialog->tipText(), std::string(999, 'x'));
    dialog->showNextTip();
    EXPECT_EQ(dialog->tipText(), std::string(501, 'x') + "\n");
}

TEST_F(TipDialogTest, PositionBeyondTheEndGivesTheFirstTip)
{
    WriteDataFile("tips.txt", FiveLines);
    // Without the matching stamp the position would be reset before it is used, and the test would
    // pass for the wrong reason.
    KeepStamp();
    // Far past the 32 bytes of the file; this counts as the end, from where the search wraps
    // without a message.
    profile.writeInt(TipSection, TipFilePos, 100000);
    EXPECT_EQ(Open()->tipText(), "A tip\n");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TipDialogTest, PositionThatCannotBeReachedIsTold)
{
    WriteDataFile("tips.txt", FiveLines);
    KeepStamp();
    // A negative offset cannot be sought to, which is an error and not a wrap.
    profile.writeInt(TipSection, TipFilePos, -5);
    auto dialog = Open();
    // Fatal on a wrong count, since the lines below read the first message.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Trouble reading the tips file"));
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(dialog->tipText(), "");
    // Still usable: the next tip is read from the top.
    EXPECT_TRUE(Button(*dialog, "btnNextTip")->isEnabled());
    dialog->showNextTip();
    EXPECT_EQ(dialog->tipText(), "A tip\n");
}

TEST_F(TipDialogTest, NoFileShowsTheNoticeAndStoresNoPosition)
{
    // No tips file is written in this test.
    auto dialog = Open();
    EXPECT_FALSE(dialog->hasFile());
    EXPECT_EQ(Shown(*dialog), QStringLiteral("Tips file does not exist in the prescribed directory"));
    EXPECT_FALSE(Button(*dialog, "btnNextTip")->isEnabled());
    // The position would be stored by the destructor, so the dialog has to go before the check.
    dialog.reset();
    EXPECT_FALSE(profile.Has(TipSection, TipFilePos));
    EXPECT_TRUE(desktop.messages.empty());
}

struct NoTipCase {
    const char *name;
    QByteArray contents;
    // Where the search starts; 4 is the start of the second line of "; a\n\tb\n\n c\n", so that
    // search has to wrap to cover the file.
    int storedPos;
};

class TipDialogNoTipTest : public TipDialogTest, public ::testing::WithParamInterface<NoTipCase> {};

TEST_P(TipDialogNoTipTest, OnePassEndsTheSearch)
{
    WriteDataFile("tips.txt", GetParam().contents);
    // Keeps the stored position in force; otherwise the cases would begin at the top alike.
    KeepStamp();
    profile.writeInt(TipSection, TipFilePos, GetParam().storedPos);
    // The search runs during construction. If it did not stop after one pass, a file without tips
    // would keep this line from returning.
    auto dialog = Open();
    EXPECT_EQ(Shown(*dialog), QStringLiteral("The tips file holds no tips."));
    EXPECT_FALSE(Button(*dialog, "btnNextTip")->isEnabled());
    EXPECT_TRUE(desktop.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TipDialogNoTipTest,
                         ::testing::Values(NoTipCase{"EmptyFile", "", 0},
                                           NoTipCase{"OnlyCommentsFromTheTop", "; a\n\tb\n\n c\n", 0},
                                           NoTipCase{"OnlyCommentsFromTheMiddle", "; a\n\tb\n\n c\n", 4},
                                           NoTipCase{"OnlyCommentsFromBeyondTheEnd", "; a\n\n", 500}),
                         CaseTable::Name());

struct StampCase {
    const char *name;
    QDateTime time;
    const char *text;
};

class TimeTextTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(TimeTextTest, HasTheCTimeLayout)
{
    const std::string text = TipDialog::ctimeText(GetParam().time);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(text.size(), 24u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTextTest,
    ::testing::Values(StampCase{"SingleDigitDayIsBlankPadded", QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)),
                                "Tue Mar  5 07:08:09 2024"},
                      StampCase{"TwoDigitDay", QDateTime(QDate(2023, 12, 31), QTime(23, 59, 0)),
                                "Sun Dec 31 23:59:00 2023"}),
    CaseTable::Name());

TEST(CTimeText, InvalidTimeGivesNoText)
{
    EXPECT_EQ(TipDialog::ctimeText(QDateTime()), "");
}

// The smallest rectangle of `area` holding every pixel darker than the
// white around it (anti-aliased edges included).
QRect InkBox(const QImage &image, const QRect &area)
{
    // Starts as a null rectangle, which leaves the other one unchanged in a union. The result is
    // therefore empty when no pixel has a grey value below 224.
    QRect box;
    // bottom() and right() are the last row and column inside the rectangle, hence "<=". The area
    // must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 224)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(TipDialogTest, HeadingIsPaintedBesideTheBulbInTheTipArea)
{
    WriteDataFile("tips.txt", FiveLines);
    auto dialog = Open();
    dialog->show();
    QWidget *area = dialog->findChild<QWidget *>("tipArea");
    ASSERT_NE(area, nullptr);
    // Taken from the painted widget, so frame, bulb, heading and tip text are in it together.
    const QImage image = area->grab().toImage();

    // The white area inside the black frame: found from its middle row and
    // from a column near its right edge, clear of the bulb and the texts.
    const QRgb white = qRgb(255, 255, 255);
    int left = 0, right = image.width() - 1, top = 0;
    // The bounds are tested before the pixel is read, so an image without white ends the loop and
    // fails the check below.
    while (left < image.width() && image.pixel(left, image.height() / 2) != white)
        ++left;
    while (right > left && image.pixel(right, image.height() / 2) != white)
        --right;
    // Runs down a column four pixels inside the right edge that was just found, so left and right
    // have to be known first.
    while (top < image.height() && image.pixel(right - 4, top) != white)
        ++top;
    ASSERT_LT(left + TipDialog::PictureWidth, right) << "no white tip area";

    // The band right of the 40 x 53 bulb, as tall as the bulb.
    const QRect band(left + TipDialog::PictureWidth, top, right - left - TipDialog::PictureWidth + 1,
                     TipDialog::PictureHeight);
    const QRect ink = InkBox(image, band);
    ASSERT_FALSE(ink.isEmpty()) << "nothing painted beside the bulb";

    // The heading on one line, vertically centred in a band of that
    // height, in the area's own font: drawn alone on white for comparison.
    QImage expected(band.size(), QImage::Format_RGB32);
    // A font sized in points gets its pixel size from the resolution, so both images need the same
    // one to give letters of equal size.
    expected.setDotsPerMeterX(image.dotsPerMeterX());
    expected.setDotsPerMeterY(image.dotsPerMeterY());
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    expected.fill(white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&expected);
        painter.setFont(area->font());
        painter.setPen(Qt::black);
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QStringLiteral("Reefwick Tips..."));
    }
    const QRect expectedInk = InkBox(expected, expected.rect());
    ASSERT_FALSE(expectedInk.isEmpty());

    EXPECT_EQ(ink.size(), expectedInk.size());
    EXPECT_EQ(ink.top() - band.top(), expectedInk.top()) << "vertically centred beside the bulb";
    // The letters may start a little inside their own rectangle, and that share is taken off. Ink
    // 4 pixels into the band, against 1 in the comparison image, is a gap of 3.
    const int gap = (ink.left() - band.left()) - expectedInk.left();
    EXPECT_GE(gap, 0) << "the heading keeps clear of the bulb";
    EXPECT_LE(gap, 12) << "the heading stands next to the bulb";
    // The checks above do not stop the test, and with unequal sizes the loop would read outside
    // the smaller picture.
    if (ink.size() != expectedInk.size())
        return;
    // Pixels are paired from the corners of the two ink boxes, so the gap plays no part. Grey
    // values may differ by up to 48 before a pixel counts.
    int differing = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (std::abs(qGray(image.pixel(ink.left() + x, ink.top() + y)) -
                         qGray(expected.pixel(expectedInk.left() + x, expectedInk.top() + y))) > 48)
                ++differing;
    EXPECT_EQ(differing, 0) << "the painted heading differs from \"Reefwick Tips...\"";
}

TEST_F(TipDialogTest, TimeStampOfAFileIsItsCTimeText)
{
    WriteDataFile("tips.txt", FiveLines);
    // The time of writing is not known beforehand, so only the length is checked; a missing file
    // gives an empty stamp.
    const std::string stamp = TipDialog::fileTimeStamp(DataPathOf("tips.txt"));
    EXPECT_EQ(stamp.size(), 24u);
    EXPECT_EQ(TipDialog::fileTimeStamp(PathOf("missing.txt")), "");
}

} // namespace
