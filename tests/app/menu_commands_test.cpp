// Each menu entry and each button of the form, used as the user uses it
// (a click on the menu bar, then on the entry; a click on the button), and
// what the user then sees: the dialog that came up, the help topic, the web
// page, the font dialog, the output window, the file written, the tank
// closed. Reaching each command through its entry, not its slot, is what
// finds an entry wired to the wrong command (Save As that saves).

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>

#include "CaseTable.h"
#include "DialogWatch.h"
#include "ShellFixture.h"
#include "app/OutputWindow.h"

namespace {

using CaseTable::PrintTo;
enum class Before { NoTank, SubstratePage, ResultsPage, NewTankModified, TankWithFile, TankWithFileModified };

struct CommandCase {
    const char *name;
    Before before;
    QStringList menu;   // the captions from the menu bar down to the entry
    const char *button; // or the object name of a button of the form
    QStringList seen;
};

class MenuFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
    }

    void Prepare(Before before)
    {
        switch (before) {
        case Before::NoTank:
            return;
        case Before::SubstratePage:
        case Before::ResultsPage:
            form->newTank();
            ASSERT_TRUE(form->sheet()->setActivePage(before == Before::SubstratePage ? 2 : 4));
            break;
        case Before::NewTankModified:
            form->newTank();
            app->document().setModified(true);
            break;
        case Before::TankWithFile:
        case Before::TankWithFileModified:
            ASSERT_TRUE(form->readTankFile(PathOf(QStringLiteral("Reef.rwk")), QStringLiteral("Reef.rwk"),
                                           QStringLiteral("Reef")));
            app->document().setModified(before == Before::TankWithFileModified);
            break;
        }
        ASSERT_TRUE(desktop.messages.empty());
    }

    // The tank files a command may write, as they stand now.
    std::map<QString, QByteArray> Files() const
    {
        std::map<QString, QByteArray> files;
        for (const QString &name : TankFiles)
            files[name] = ReadAll(PathOf(name));
        return files;
    }

    // Opens the menu bar's menu by a click on its title, then clicks each
    // entry down the path; the last click runs the command.
    void ChooseFromMenu(const QStringList &path)
    {
        QMenuBar *bar = frame->menuBar();
        QAction *title = Find(bar->actions(), path.front());
        ASSERT_NE(title, nullptr) << path.front().toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QMenu *menu = title->menu();
        for (const QString &caption : path.mid(1)) {
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << caption.toStdString();
            QAction *entry = Find(menu->actions(), caption);
            ASSERT_NE(entry, nullptr) << caption.toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            if (entry->menu())
                menu = entry->menu();
        }
    }

    static QAction *Find(const QList<QAction *> &actions, const QString &caption)
    {
        for (QAction *action : actions)
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    bool OutputWindowShown() const
    {
        const auto *wnd = frame->findChild<OutputWindow *>();
        return wnd && wnd->isVisible();
    }

    // What the Desktop double was asked for and what changed on the screen
    // and on the disk.
    QStringList Seen(const QString &captionBefore, bool outputShownBefore,
                     const std::map<QString, QByteArray> &filesBefore, bool sheetBefore) const
    {
        QStringList seen = dialogs;
        if (desktop.openDialogs > 0)
            seen << QStringLiteral("Open dialog");
        for (const QString &initial : desktop.saveInitialNames)
            seen << QStringLiteral("Save As dialog proposing ") +
                        (initial.isEmpty() ? QStringLiteral("no name") : initial);
        for (const QFont &initial : desktop.fontDialogInitials)
            seen << QStringLiteral("font dialog at ") + initial.family();
        for (int topic : desktop.helpTopics)
            seen << (topic == 0 ? QStringLiteral("help contents")
                                : QStringLiteral("help topic %1").arg(topic));
        for (const QUrl &url : desktop.openedUrls)
            seen << QStringLiteral("web page ") + url.toString();
        for (const auto &[name, bytes] : Files()) {
            if (bytes != filesBefore.at(name))
                seen << name + QStringLiteral(" written");
        }
        if (Caption() != captionBefore)
            seen << QStringLiteral("caption ") + Caption();
        if (OutputWindowShown() && !outputShownBefore)
            seen << QStringLiteral("output window shown");
        if (sheetBefore && !form->isSheetShown())
            seen << QStringLiteral("tank closed");
        if (!frame->isVisible())
            seen << QStringLiteral("main window closed");
        return seen;
    }

    static inline const QStringList TankFiles{QStringLiteral("Reef.rwk"), QStringLiteral("Copy.rwk")};
    QStringList dialogs;
};

class MenuCommandTest : public MenuFixture, public ::testing::WithParamInterface<CommandCase> {};

const QString MenuFile = QStringLiteral("&File"), MenuSettings = QStringLiteral("&Settings"),
              MenuTools = QStringLiteral("&Tools"), MenuHelp = QStringLiteral("&Help"),
              MenuWeb = QStringLiteral("Marrowdale on the &Web");

const CommandCase CommandCases[] = {
    {"UnitsEntry", Before::NoTank, {MenuSettings, "&Units..."}, nullptr, {"dialog Select Units"}},
    {"OutputFontEntry",
     Before::NoTank,
     {MenuSettings, "Output &Font..."},
     nullptr,
     {"font dialog at Courier New"}},
    {"FloatingOutputWindowEntry",
     Before::ResultsPage,
     {MenuSettings, "&Floating Output Window"},
     nullptr,
     {"output window shown"}},
    {"WallStrengthEntry",
     Before::SubstratePage,
     {MenuTools, "&Wall Strength..."},
     nullptr,
     {"dialog Wall Strength"}},
    {"WaterEntry", Before::SubstratePage, {MenuTools, "W&ater..."}, nullptr, {"dialog Water"}},
    {"FloorLoadEntry", Before::SubstratePage, {MenuTools, "&Floor Load..."}, nullptr, {"dialog Floor Load"}},
    {"TipOfTheDayEntry",
     Before::NoTank,
     {MenuHelp, "Ti&p of the Day..."},
     nullptr,
     {"dialog Tip of the Day"}},
    {"HelpTopicsEntry", Before::NoTank, {MenuHelp, "&Help Topics"}, nullptr, {"help contents"}},
    {"ProductWebPageEntry",
     Before::NoTank,
     {MenuHelp, MenuWeb, "&Reefwick Home Page"},
     nullptr,
     {"web page https://marrowdale.example/reefwick/"}},
    {"MakerWebPageEntry",
     Before::NoTank,
     {MenuHelp, MenuWeb, "&Marrowdale Software"},
     nullptr,
     {"web page https://marrowdale.example/"}},
    {"AboutEntry", Before::NoTank, {MenuHelp, "&About Reefwick..."}, nullptr, {"dialog About Reefwick"}},
    {"NewEntry", Before::NoTank, {MenuFile, "&New\tCtrl+N"}, nullptr, {"caption Reefwick - [Untitled]"}},
    {"OpenEntry",
     Before::NoTank,
     {MenuFile, "&Open...\tCtrl+O"},
     nullptr,
     {"Open dialog", "caption Reefwick - [Reef]"}},
    {"SaveEntryWritesATankWithAFileAtOnce",
     Before::TankWithFileModified,
     {MenuFile, "&Save\tCtrl+S"},
     nullptr,
     {"Reef.rwk written"}},
    {"SaveEntryAsksANewTankForAName",
     Before::NewTankModified,
     {MenuFile, "&Save\tCtrl+S"},
     nullptr,
     {"Save As dialog proposing Untitled.rwk", "Copy.rwk written", "caption Reefwick - [Copy]"}},
    {"SaveAsEntryAsksATankWithAFileForAName",
     Before::TankWithFile,
     {MenuFile, "Save &As..."},
     nullptr,
     {"Save As dialog proposing no name", "Copy.rwk written", "caption Reefwick - [Copy]"}},
    {"CloseEntry", Before::TankWithFile, {MenuFile, "&Close"}, nullptr, {"caption Reefwick", "tank closed"}},
    {"ExitEntry", Before::NoTank, {MenuFile, "E&xit"}, nullptr, {"main window closed"}},
    {"NewTankButton", Before::NoTank, {}, "btnNewTank", {"caption Reefwick - [Untitled]"}},
    {"OpenTankButton", Before::NoTank, {}, "btnOpenTank", {"Open dialog", "caption Reefwick - [Reef]"}},
    {"HelpButtonWithoutATank", Before::NoTank, {}, "btnHelp", {"help contents"}},
    {"HelpButtonOnTheSubstratePage", Before::SubstratePage, {}, "btnHelp", {"help topic 3"}},
    {"AboutButton", Before::NoTank, {}, "btnAbout", {"dialog About Reefwick"}},
};

TEST_P(MenuCommandTest, ReachesItsCommand)
{
    const CommandCase &c = GetParam();
    desktop.openNames.push_back(WriteTank(QStringLiteral("Reef.rwk"), SampleTank()));
    desktop.saveNames.push_back(PathOf(QStringLiteral("Copy.rwk")));
    desktop.fonts.push_back(std::nullopt);
    Prepare(c.before);
    // The open tank's file no longer holds the tank: a write shows. Its
    // length, its time and the file itself stay, so that Save finds no
    // change on disk to ask about.
    if (form->hasFile()) {
        const std::string path = PathOf(QStringLiteral("Reef.rwk")).toStdString();
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(info.st_size, '#'));
        file.close();
        const timespec times[2] = {info.st_atim, info.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    // Each dialog the row expects is announced; any other fails the test.
    std::vector<std::unique_ptr<ExpectDialog>> expected;
    for (const QString &seen : c.seen) {
        if (!seen.startsWith(QStringLiteral("dialog ")))
            continue;
        expected.push_back(std::make_unique<ExpectDialog>(seen.mid(7), [this](QDialog &dialog) {
            dialogs << QStringLiteral("dialog ") + dialog.windowTitle() +
                           (dialog.parentWidget() == frame ? QString()
                                                           : QStringLiteral(" (not over the main window)"));
        }));
    }
    const QString captionBefore = Caption();
    const bool outputShownBefore = OutputWindowShown();
    const std::map<QString, QByteArray> filesBefore = Files();
    const bool sheetBefore = form->isSheetShown();

    if (c.button) {
        auto *button = form->findChild<QPushButton *>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        ChooseFromMenu(c.menu);
    }
    expected.clear();
    EXPECT_EQ(Seen(captionBefore, outputShownBefore, filesBefore, sheetBefore), c.seen);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, MenuCommandTest, ::testing::ValuesIn(CommandCases), CaseTable::Name());
} // namespace

namespace {
// The Tools entries work for the tank on the pages, read as Calculate
// reads them.
struct ToolCase {
    const char *name;
    const char *action;
    const char *caption;
    const char *statusTip;
    const char *title;
    // What the dialog shows of the tank as read: a label and how its text
    // begins.
    const char *label;
    const char *begins;
};

class ToolCommandCases : public MenuFixture, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolCommandCases, NeedsAnOpenTankAndPagesThatRead)
{
    const ToolCase &c = GetParam();
    // No tank: nothing to work for, and the entry says so before it is
    // chosen.
    ChooseFromMenu({MenuTools});
    QAction *entry = frame->findChild<QAction *>(QLatin1String(c.action));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->statusTip().toStdString(), c.statusTip);
    frame->toolsMenu()->hide();

    // A length that does not read: the page's own message, and no dialog
    // (the watch fails the test on any).
    form->newTank();
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    auto *wall = form->sheet()->findChild<QLineEdit *>(QStringLiteral("editWall"));
    ASSERT_NE(wall, nullptr);
    wall->setText(QStringLiteral("7x"));
    desktop.answers.push_back(Desktop::Answer::Ok);
    ChooseFromMenu({MenuTools, QLatin1String(c.caption)});
    EXPECT_EQ(desktop.MessageTexts(), QStringList{QStringLiteral("Please enter a number.")});

    // Put right, the same entry opens the dialog on the tank as read: the
    // new tank with half-inch walls, 24 x 12 x 12 in inside.
    wall->setText(QStringLiteral("0.5"));
    for (const auto &[field, inches] :
         {std::pair{"editLength", "24"}, {"editWidth", "12"}, {"editHeight", "12"}})
        form->sheet()->findChild<QLineEdit *>(QLatin1String(field))->setText(QLatin1String(inches));
    QString shown;
    {
        ExpectDialog dialog(QLatin1String(c.title), [&](QDialog &dialog) {
            shown = dialog.findChild<QLabel *>(QLatin1String(c.label))->text();
        });
        ChooseFromMenu({MenuTools, QLatin1String(c.caption)});
    }
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.begins))) << shown.toStdString();
}

const ToolCase ToolCases[] = {
    {"WallStrength", "actWallStrength", "&Wall Strength...", "Checks whether the walls are thick enough.",
     "Wall Strength", "wallSummary", "Annealed glass walls 0.500 in thick"},
    // 24 x 12 x 12 in inside, no substrate: 3456 in^3, at 231 in^3 to the
    // US gallon 14.96 gallons, at the new tank's 77 F.
    {"Water", "actWater", "W&ater...", "Salinity, dosing and water changes for this tank.", "Water",
     "waterSummary", "Water in the tank, once the substrate is in: 14.96 gal (US) at 77.00 \u00B0F."},
    // The same water, 124.49 lbf, and walls of 56.97 lbf: 0.5 in glass at
    // 2600 kg/m^3 around 24 x 12 x 12 in.
    {"FloorLoad", "actFloorLoad", "&Floor Load...", "What the tank puts on the floor.", "Floor Load",
     "tankWeight", "The tank with its water and substrate, as the report weighs it: 181.46 lbf."},
};

INSTANTIATE_TEST_SUITE_P(Tools, ToolCommandCases, ::testing::ValuesIn(ToolCases), CaseTable::Name());
} // namespace
