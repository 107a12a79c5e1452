// Start-up: the order of its steps, the command line, the first run's
// settings and the quick-pick catalogue.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTest>
#include <optional>

#include "CaseTable.h"
#include "DialogWatch.h"
#include "ShellFixture.h"
#include "app/ReefwickStyle.h"

namespace {

using CaseTable::PrintTo;
// Held as QString so that they compare directly with the texts the fake desktop records.
const QString CommandLineMessage = QString::fromLatin1(ReefwickApp::CommandLineMessage);
const QString QuickPickMessage = QString::fromLatin1(ReefwickApp::QuickPickMessage);

// What is under test happens inside Start, so a test sets its files, settings and handlers first
// and calls Start last.
class StartupTest : public ShellFixture {
protected:
    // Records what start-up shows, in order: each message, and the Tip of
    // the Day (closed as Esc would), each marked when the output font had
    // been built by then.
    void RecordEvents()
    {
        // Messages and the tip go into the same list, so their order relative to each other can be
        // checked. A test that assigns onMessage again replaces this handler and has to append to
        // events itself; the watch for the tip stays in place.
        desktop.onMessage = [this](const FakeDesktop::Message &message) { events << Marked(message.text); };
        m_tip.emplace(QStringLiteral("tipDialog"),
                      [this](QDialog &) { events << Marked(QStringLiteral("dialog TipDialog")); });
    }

    QString Marked(const QString &event) const
    {
        // The font's face stays empty until the font is built, so it serves as the mark. Before
        // that "dialog TipDialog" is recorded as it is, later it would read "dialog TipDialog
        // (output font built)". The handlers run during Start, when app must already be set.
        return app->preferences().outputFontChoice().face.empty() ? event : event + FontBuilt;
    }

    void TearDown() override
    {
        // The watch goes before the fixture is taken down, because its handler reads app through
        // Marked.
        m_tip.reset();
        ShellFixture::TearDown();
    }

    void WithStartupTip()
    {
        // 0 lets the tip come up at start-up and 1 would suppress it. The line in the file starts
        // with a letter, as a line starting with a blank or a semicolon is no tip.
        profile.writeInt(SettingsKey::TipSection, SettingsKey::TipStartUp, 0);
        WriteDataFile(QStringLiteral("tips.txt"), "Measure the tank on the inside.\r\n");
    }

    static inline const QString FontBuilt = QStringLiteral(" (output font built)");
    QStringList events;

private:
    // Empty unless RecordEvents was called, so a test without that call expects no tip at all.
    std::optional<ExpectDialog> m_tip;
};

TEST_F(StartupTest, StepsComeInTheirOrder)
{
    WithStartupTip();
    QFile::remove(DataPathOf(QStringLiteral("quickpick.csv")));
    RecordEvents();
    bool frameAtCommandLineMessage = true;
    QWidget *quickPickOwner = nullptr;
    desktop.onMessage = [&](const FakeDesktop::Message &message) {
        events << Marked(message.text);
        if (message.text == CommandLineMessage)
            frameAtCommandLineMessage = app->mainWindow() != nullptr || message.owner != nullptr;
        if (message.text == QuickPickMessage)
            quickPickOwner = message.owner;
    };
    Start({QStringLiteral("-x")});
    // The output font is built after the tip and before the quick picks.
    EXPECT_EQ(events, (QStringList{CommandLineMessage, QStringLiteral("dialog TipDialog"),
                                   QuickPickMessage + FontBuilt}));
    EXPECT_FALSE(frameAtCommandLineMessage);
    EXPECT_EQ(quickPickOwner, frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral("Reefwick"));
    EXPECT_FALSE(form->isSheetShown());
    EXPECT_TRUE(app->quickPicks().empty());
}

#ifdef Q_OS_LINUX
// The libraries the process has loaded, one path a line.
QString LoadedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

// The first frame (the title picture of a start without a tank) is drawn
// without Qt's image-format plugins, and the window icon, which loads the
// SVG engine, waits until that frame is drawn.
TEST_F(StartupTest, FirstFrameLoadsNoImagePluginAndTheIconComesAfterIt)
{
    // The program's own style, as main() sets it.
    QApplication::setStyle(new ReefwickStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(QIcon());
    Start();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "the icon was drawn before the first frame";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    frame->grab();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(LoadedLibraries().contains(QStringLiteral("/imageformats/")))
        << LoadedLibraries().toStdString();
}
#endif

TEST_F(StartupTest, CommandLineFileIsReadInsideTheShownWindowBeforeTheTip)
{
    WithStartupTip();
    RecordEvents();
    QWidget *owner = nullptr;
    bool shown = false;
    // Replaces the recording handler again, and keeps the owner and visibility as they are at the
    // moment of the message.
    desktop.onMessage = [&](const FakeDesktop::Message &message) {
        events << Marked(message.text);
        owner = message.owner;
        // The window is tested for null first, so a message that came too early gives false and
        // not a crash.
        shown = app->mainWindow() && app->mainWindow()->isVisible();
    };
    // The file does not exist, and the error message marks the moment at which start-up tries to
    // read it. Neither event carries the font mark, as the font is built only after the tip.
    Start({QStringLiteral("missing.rwk")});
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("Error opening file!"), QStringLiteral("dialog TipDialog")}));
    // A failed read is reported by the form, where the missing quick picks are reported by the
    // frame.
    EXPECT_EQ(owner, form);
    EXPECT_TRUE(shown);
}

TEST_F(StartupTest, OutputFontIsBuiltForTheSheetThatTheCommandLineOpened)
{
    // The desktop's resolution differs from the sheet's, so the height
    // tells which one the font was built for: the sheet exists by then.
    desktop.screenDpi = 144;
    // The size is stored in tenths of a point, so 120 is the 12 points used in the sum below.
    profile.writeInt(SettingsKey::Section, "FontSize", 120);
    Start({WriteTank(QStringLiteral("Reef.rwk"), SampleTank())});
    // Fatal if it fails, because the next line uses the sheet.
    ASSERT_TRUE(form->isSheetShown());
    ASSERT_EQ(form->sheet()->logicalDpiY(), 96);
    // 12 points at 96 dpi: 96 * -12 / 72 = -16 (at 144 dpi it would be -24).
    EXPECT_EQ(app->preferences().outputFontChoice().height, -16);
}

struct CommandLineCase {
    const char *name;
    QStringList arguments; // "%1" stands for the working directory
    // Null when the case starts without a file.
    const char *file;      // made in the working directory before the start
    // The bare "Reefwick" means that nothing was opened; the test derives its other expectations
    // from that.
    const char *caption;
    QStringList messages;
};

class CommandLineTest : public StartupTest, public ::testing::WithParamInterface<CommandLineCase> {};

// Arguments are joined with a blank before they are taken as a name: "tank.rwk" and "-x" give the
// single file "tank.rwk -x". A first argument with a leading "-" is refused instead, even if a
// file name follows.
const CommandLineCase CommandLineCases[] = {
    {"QuotedPathFromTheDesktop", {"\"%1/Reef.rwk\""}, "Reef.rwk", "Reefwick - [Reef]", {}},
    {"AbsolutePathIsNoSwitch", {"%1/Reef.rwk"}, "Reef.rwk", "Reefwick - [Reef]", {}},
    {"OtherExtensionStaysInTheCaption", {"Reef.txt"}, "Reef.txt", "Reefwick - [Reef.txt]", {}},
    {"ExtensionInCapitals", {"reef.RWK"}, "reef.RWK", "Reefwick - [reef]", {}},
    {"LaterWordsBelongToTheName", {"tank.rwk", "-x"}, "tank.rwk -x", "Reefwick - [tank.rwk -x]", {}},
    {"OneCharacterIsTriedAsAFile", {"x"}, nullptr, "Reefwick", {"Error opening file!"}},
    {"TwoQuotesAreTriedAsAFile", {"\"\""}, nullptr, "Reefwick", {"Error opening file!"}},
    {"SwitchIsRefused", {"-p", "Reef.rwk"}, "Reef.rwk", "Reefwick", {CommandLineMessage}},
    {"EmbeddingIsRefusedToo", {"-Embedding"}, nullptr, "Reefwick", {CommandLineMessage}},
};

TEST_P(CommandLineTest, OpensTheFileOrTellsWhy)
{
    const CommandLineCase &c = GetParam();
    // Also made for the refused "-p", which shows that the switch keeps Reef.rwk closed and not a
    // lack of the file.
    if (c.file)
        WriteTank(QString::fromLatin1(c.file), SampleTank());
    QStringList arguments;
    // replace changes the string in place, so it works on a copy of the constant table's entry.
    for (const QString &argument : c.arguments)
        arguments << QString(argument).replace(QStringLiteral("%1"), QDir::currentPath());
    Start(arguments);
    EXPECT_EQ(Caption().toStdString(), c.caption);
    EXPECT_EQ(desktop.MessageTexts(), c.messages);
    for (const auto &message : desktop.messages)
        EXPECT_EQ(message.icon, Desktop::Icon::Exclamation);
    const bool opened = QString::fromLatin1(c.caption) != QStringLiteral("Reefwick");
    EXPECT_EQ(form->isSheetShown(), opened);
    if (opened) {
        EXPECT_EQ(app->document().tank(), SampleTank());
        EXPECT_TRUE(form->hasFile());
    }
    // Reading a file must not count as an edit, and neither must a failed or refused one.
    EXPECT_FALSE(app->document().isModified());
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineTest, ::testing::ValuesIn(CommandLineCases), CaseTable::Name());

TEST_F(StartupTest, EmbeddingAndAutomationKeepTheTipAway)
{
    const struct {
        const char *name;
        QStringList arguments;
        bool tip;
    } rows[] = {
        {"Embedding", {"-Embedding"}, false},
        {"AutomationInAnyCase", {"-aUtOmAtIoN"}, false},
        {"SwitchAfterAName", {"tank.rwk", "-embedding"}, false},
        {"OtherSwitch", {"-x"}, true},
        {"NoArguments", {}, true},
#ifndef Q_OS_WIN
        {"SlashIsAPathHere", {"/Embedding"}, true},
#else
        {"SlashSwitch", {"/Embedding"}, false},
#endif
    };
    // The switch is found in any position and in any mix of capitals: "tank.rwk" followed by
    // "-embedding" counts. The column tells whether the tip may come up, so it is the opposite of
    // the result.
    for (const auto &row : rows)
        EXPECT_EQ(ReefwickApp::hasEmbeddingSwitch(row.arguments), !row.tip) << row.name;

    // The watch over dialogs fails the test if the tip comes up.
    WithStartupTip();
    // The stored setting and the tips file would bring up the tip, so only the switch can hold it
    // back. The switch is still refused with the usual message.
    Start({QStringLiteral("-Embedding")});
    EXPECT_EQ(desktop.MessageTexts(), QStringList{CommandLineMessage});
}

TEST_F(StartupTest, FirstRunWritesTheUnitDefaultsAndTheFontButNotTheOutputWindowUntilClosed)
{
    Start();
    // The names as they stand in the settings file.
    const struct {
        const char *key;
        int value;
    } stored[] = {
        {"Unit_Length", 2}, {"Unit_Volume", 5},      {"Unit_Mass", 2},  {"Unit_Weight", 2},
        {"Unit_Heat", 1},   {"Unit_Temperature", 1}, {"FontSize", 100},
    };
    // -7 is none of the expected values, so a key that was never written fails here and cannot
    // pass as a default.
    for (const auto &value : stored)
        EXPECT_EQ(profile.readInt("Settings", value.key, -7), value.value) << value.key;
    EXPECT_EQ(profile.readString("Settings", "FontFace", {}), "Courier New");
    // Checked before the window closes, as closing writes these keys.
    for (const char *key : {"OutputWindow", "OWX1", "OWY1", "OWX2", "OWY2"})
        EXPECT_FALSE(profile.Has("Settings", key)) << key;

    // Fatal if the close is refused, since the values below are written by it.
    ASSERT_TRUE(frame->close());
    const struct {
        const char *key;
        int value;
    } closed[] = {
        {"OutputWindow", 0}, {"OWX1", 500}, {"OWY1", 100}, {"OWX2", 1000}, {"OWY2", 500},
    };
    for (const auto &value : closed)
        EXPECT_EQ(profile.readInt("Settings", value.key, -7), value.value) << value.key;
}

TEST_F(StartupTest, QuickPicksAreReadFromTheWorkingFolder)
{
    WriteDataFile(QStringLiteral("quickpick.csv"),
                  "0,10 gallon,0.5,0.25,0.3,0.005\r\n0,20 long,0.75,0.3,0.3,0.006\r\n");
    Start();
    EXPECT_EQ(app->quickPicks().size(), 2u);
    EXPECT_TRUE(desktop.messages.empty());
}

// A catalogue past its bounds gives its start, and says so once, over the
// window.
TEST_F(StartupTest, QuickPicksPastTheBoundAreSkippedAndSaidOnce)
{
    QByteArray catalogue;
    for (int i = 1; i <= 10001; ++i)
        catalogue += "0,Tank " + QByteArray::number(i) + ",1,0.5,0.5,0.01\r\n";
    WriteDataFile(QStringLiteral("quickpick.csv"), catalogue);
    Start();
    EXPECT_EQ(desktop.MessageTexts(),
              QStringList{QStringLiteral("QUICKPICK.CSV is too large. Only the Quick Picks "
                                         "at its start are available; the rest was skipped.")});
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].owner, frame);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
    ASSERT_EQ(app->quickPicks().size(), 10000u);
    EXPECT_EQ(app->quickPicks().back().name(), "Tank 10000");
}
} // namespace
