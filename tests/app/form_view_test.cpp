// The form view: the File commands and their availability, the save
// question, file names and captions, reading and writing tank files.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <sys/stat.h>

#include "CaseTable.h"
#include "ScopedLanguageLocale.h"
#include "ShellFixture.h"

namespace {

using CaseTable::PrintTo;
using Answer = Desktop::Answer;

class FormViewTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
    }

    // A new tank with unsaved changes, as the pages leave it.
    void ModifiedNewTank()
    {
        form->newTank();
        app->document().setModified(true);
    }

    void OpenFile(const QString &path)
    {
        desktop.openNames.push_back(path);
        form->openTank();
    }

    // The record as the pages leave it: every save question commits them
    // first, and a value shown in inches comes back to the last digit only.
    Tank Committed() const
    {
        form->sheet()->commitPages();
        return app->document().tank();
    }

    // The user types into the Geometry page's width field.
    void TypeWidth(const QString &text) const
    {
        ASSERT_TRUE(form->sheet()->setActivePage(1));
        auto *edit = form->sheet()->findChild<QLineEdit *>(QStringLiteral("editWidth"));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    struct Availability {
        bool save, saveAs, close;
    };
    Availability Available() const
    {
        return {form->saveAction()->isEnabled(), form->saveAsAction()->isEnabled(),
                form->closeAction()->isEnabled()};
    }
};

enum class Step { None, NewTank, NewTankModified, Open, OpenModified, OpenThenClose };

struct StateCase {
    const char *name;
    Step step;
    const char *caption;
    bool sheet, save, saveAsAndClose;
};

class FormStateTest : public FormViewTest, public ::testing::WithParamInterface<StateCase> {
protected:
    void Enter(Step step)
    {
        const QString file = WriteTank(QStringLiteral("Reef.rwk"), SampleTank());
        switch (step) {
        case Step::None:
            break;
        case Step::NewTank:
            form->newTank();
            break;
        case Step::NewTankModified:
            ModifiedNewTank();
            break;
        case Step::Open:
        case Step::OpenModified:
        case Step::OpenThenClose:
            OpenFile(file);
            app->document().setModified(step == Step::OpenModified);
            if (step == Step::OpenThenClose)
                form->closeTank();
            break;
        }
    }
};

const StateCase StateCases[] = {
    {"NoTankAtStart", Step::None, "Reefwick", false, false, false},
    {"NewTank", Step::NewTank, "Reefwick - [Untitled]", true, false, true},
    {"NewTankModified", Step::NewTankModified, "Reefwick - [Untitled]", true, true, true},
    {"TankWithFile", Step::Open, "Reefwick - [Reef]", true, false, true},
    {"TankWithFileModified", Step::OpenModified, "Reefwick - [Reef]", true, true, true},
    {"AfterClose", Step::OpenThenClose, "Reefwick", false, false, false},
};

TEST_P(FormStateTest, CaptionSheetAndCommandsFollowTheState)
{
    const StateCase &c = GetParam();
    Enter(c.step);
    EXPECT_EQ(Caption().toStdString(), c.caption);
    EXPECT_EQ(form->isSheetShown(), c.sheet);
    EXPECT_EQ(form->sheet() != nullptr, c.sheet);
    const Availability available = Available();
    EXPECT_EQ(available.save, c.save);
    EXPECT_EQ(available.saveAs, c.saveAsAndClose);
    EXPECT_EQ(available.close, c.saveAsAndClose);
    EXPECT_TRUE(form->newAction()->isEnabled());
    EXPECT_TRUE(form->openAction()->isEnabled());
    EXPECT_TRUE(form->exitAction()->isEnabled());
    // The File menu holds the very actions whose state the form keeps.
    const QList<QAction *> menu = frame->fileMenu()->actions();
    for (QAction *action : {form->newAction(), form->openAction(), form->saveAction(), form->saveAsAction(),
                            form->closeAction(), form->exitAction()})
        EXPECT_TRUE(menu.contains(action)) << action->text().toStdString();
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, FormStateTest, ::testing::ValuesIn(StateCases), CaseTable::Name());

TEST_F(FormViewTest, NewTankWithoutChangesAsksNothingAndStartsOnPageOneWithNewValues)
{
    OpenFile(WriteTank(QStringLiteral("Reef.rwk"), SampleTank()));
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    form->newTank();
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(app->document().tank(), NewTank());
    EXPECT_EQ(form->sheet()->activeIndex(), 0);
    EXPECT_FALSE(form->hasFile());
    EXPECT_FALSE(app->document().isModified());
    EXPECT_EQ(form->pathName(), QStringLiteral("Untitled.rwk"));
}

struct QuestionCase {
    const char *name;
    bool fromFile; // the tank came from a file (else a new tank)
    Answer answer;
    const char *saveAsName; // nullptr: no Save As dialog expected; "" the user cancels
    bool writable;          // the file can be written
    bool closed;            // Close went ahead
    bool written;
};

class SaveQuestionTest : public FormViewTest, public ::testing::WithParamInterface<QuestionCase> {};

const QuestionCase QuestionCases[] = {
    {"CancelKeepsTheTank", false, Answer::Cancel, nullptr, true, false, false},
    {"NoDropsTheChanges", false, Answer::No, nullptr, true, true, false},
    {"YesOnNewTankSavesAsThenCloses", false, Answer::Yes, "Kept.rwk", true, true, true},
    // "Yes means save": without the save the tank stays open.
    {"YesButSaveAsCancelledKeepsTheTank", false, Answer::Yes, "", true, false, false},
    {"YesOnFileTankWritesAtOnceThenCloses", true, Answer::Yes, nullptr, true, true, true},
    {"YesButWriteFailsKeepsTheTank", true, Answer::Yes, nullptr, false, false, false},
};

TEST_P(SaveQuestionTest, CloseOfAModifiedTank)
{
    const QuestionCase &c = GetParam();
    QString path = PathOf(QStringLiteral("Kept.rwk"));
    if (c.fromFile) {
        QDir().mkpath(PathOf(QStringLiteral("folder")));
        path = WriteTank(QStringLiteral("folder/Reef.rwk"), SampleTank());
        OpenFile(path);
        // The file's folder goes away: the write cannot be made.
        if (!c.writable)
            QDir(PathOf(QStringLiteral("folder"))).removeRecursively();
    } else {
        form->newTank();
    }
    TypeWidth(QStringLiteral("20"));
    ASSERT_TRUE(app->document().isModified());
    if (c.saveAsName)
        desktop.saveNames.push_back(*c.saveAsName ? PathOf(QString::fromLatin1(c.saveAsName)) : QString());
    desktop.answers.push_back(c.answer);

    form->closeTank();

    ASSERT_FALSE(desktop.messages.empty());
    const auto &question = desktop.messages.front();
    EXPECT_EQ(question.text, c.fromFile ? QStringLiteral("Save changes to Reef?")
                                        : QStringLiteral("Save changes to Untitled?"));
    EXPECT_EQ(question.icon, Desktop::Icon::Question);
    EXPECT_EQ(question.buttons, Desktop::Buttons::YesNoCancel);
    EXPECT_EQ(question.owner, form);
    EXPECT_EQ(form->isSheetShown(), !c.closed);
    EXPECT_EQ(ReadAll(path) == QByteArray::fromStdString(TankFile::format(app->document().tank())),
              c.written);
    if (!c.writable) {
        EXPECT_EQ(desktop.MessageTexts().last(), QStringLiteral("Error saving file!"));
    }
    // Only a save clears the changes.
    EXPECT_EQ(app->document().isModified(), !c.written);
    EXPECT_TRUE(desktop.saveNames.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestionTest, ::testing::ValuesIn(QuestionCases), CaseTable::Name());

// The question commits the pages first: a field that does not read shows
// its message before the question is asked, and the record keeps what it
// held for it (or takes the out-of-range number that was just read). Yes
// then saves nothing until the field reads; No drops the tank. A value
// that fails to read without any edit asks nothing.
enum class Start { NewTank, FileTank, MetreTankShownInMillimetres };

struct UnreadCase {
    const char *name;
    Start start;
    std::vector<std::pair<const char *, const char *>> typed; // on the Geometry page, in order
    std::optional<Answer> answer;                             // none: no question expected
    QStringList messages;
    bool closed;
    double Tank::*field; // in the record when the question comes (else after Close)
    double metres;
};

class UnreadableSaveQuestionTest : public FormViewTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadableSaveQuestionTest, PageMessageComesFirstAndOnlyNoDropsTheTank)
{
    const UnreadCase &c = GetParam();
    Tank tank = SampleTank();
    QString path;
    if (c.start == Start::NewTank) {
        form->newTank();
    } else {
        if (c.start == Start::MetreTankShownInMillimetres) {
            tank.length = 10.5;
            app->preferences().setUnits({3, 5, 2, 2, 1, 1});
        }
        path = WriteTank(QStringLiteral("Reef.rwk"), tank);
        OpenFile(path);
    }
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    if (c.start == Start::MetreTankShownInMillimetres)
        app->preferences().setUnits({4, 5, 2, 2, 1, 1});
    for (const auto &[name, text] : c.typed) {
        auto *edit = form->sheet()->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    ASSERT_TRUE(desktop.messages.empty());
    // The page's message is an OK box; the question comes after it.
    for (int i = 1; i < c.messages.size(); ++i)
        desktop.answers.push_back(Answer::Ok);
    if (c.answer)
        desktop.answers.push_back(*c.answer);
    std::optional<Tank> atQuestion;
    desktop.onMessage = [&](const FakeDesktop::Message &message) {
        if (message.text.startsWith(QStringLiteral("Save changes")))
            atQuestion = app->document().tank();
    };

    form->closeTank();

    EXPECT_EQ(desktop.MessageTexts(), c.messages);
    EXPECT_EQ(atQuestion.has_value(), c.answer.has_value());
    const Tank committed = atQuestion.value_or(app->document().tank());
    EXPECT_NEAR(committed.*c.field, c.metres, 1e-12);
    EXPECT_EQ(form->isSheetShown(), !c.closed);
    if (!c.closed) {
        // The text that did not read stays for the user to correct.
        auto *width = form->sheet()->findChild<QLineEdit *>(QStringLiteral("editWidth"));
        EXPECT_EQ(width->text(), QStringLiteral("12x"));
    }
    if (c.answer == Answer::Yes) {
        // A field that does not read stops the save: the file is as it was.
        EXPECT_TRUE(ReadAll(path).contains("\r\n0.304800\r\n")) << ReadAll(path).toStdString();
        EXPECT_TRUE(app->document().isModified());
    }
}

const UnreadCase UnreadCases[] = {
    {"UnreadableWidthThenCancel",
     Start::NewTank,
     {{"editHeight", "20"}, {"editWidth", "12x"}},
     Answer::Cancel,
     {"Please enter a number.", "Save changes to Untitled?"},
     false,
     &Tank::height,
     0.5079999999994513}, // 20 x 0.02539999999997257: read before the width stopped the read
    {"UnreadableWidthKeepsTheHeldWidth",
     Start::NewTank,
     {{"editWidth", "12x"}},
     Answer::Cancel,
     {"Please enter a number.", "Save changes to Untitled?"},
     false,
     &Tank::width,
     0.0},
    {"WallOutOfRangeIsCommittedThenNo",
     Start::NewTank,
     {{"editWall", "0"}},
     Answer::No,
     {"Please enter a number between 0.0001 and 10000.", "Save changes to Untitled?"},
     true,
     &Tank::wallThickness,
     0.0},
    {"FileTankYesSavesNothingAndStays",
     Start::FileTank,
     {{"editWidth", "12x"}},
     Answer::Yes,
     {"Please enter a number.", "Save changes to Reef?"},
     false,
     &Tank::width,
     0.3048},
    {"OutOfRangeAfterAUnitChangeIsNoEditAndAsksNothing",
     Start::MetreTankShownInMillimetres,
     {},
     std::nullopt,
     {"Please enter a number between 0 and 10000."},
     true,
     &Tank::length,
     10.5},
};

INSTANTIATE_TEST_SUITE_P(Pages, UnreadableSaveQuestionTest, ::testing::ValuesIn(UnreadCases),
                         CaseTable::Name());

TEST_F(FormViewTest, CommandsAfterACancelledQuestionChangeNothing)
{
    ModifiedNewTank();
    const Tank before = Committed();
    desktop.answers = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    form->newTank();
    form->openTank(); // no Open dialog: the question stopped it
    form->exitApplication();
    EXPECT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.openDialogs, 0);
    EXPECT_EQ(app->document().tank(), before);
    EXPECT_TRUE(form->isSheetShown());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(profile.Has(SettingsKey::Section, SettingsKey::OutputWindowKey));
}

struct SaveAsCase {
    const char *name;
    const char *typed; // as the dialog returns it, relative to the working directory
    const char *savedAs;
    const char *caption;
};

class SaveAsNameTest : public FormViewTest, public ::testing::WithParamInterface<SaveAsCase> {};

const SaveAsCase SaveAsCases[] = {
    {"NameWithoutExtensionGetsRWK", "Reef", "Reef.RWK", "Reefwick - [Reef]"},
    {"NameWithExtensionIsKept", "Reef.rwk", "Reef.rwk", "Reefwick - [Reef]"},
    {"OtherExtensionIsKeptAndDropsFromTheTitle", "Reef.tank", "Reef.tank", "Reefwick - [Reef]"},
    {"TitleLosesOnlyTheLastExtension", "my.reef.rwk", "my.reef.rwk", "Reefwick - [my.reef]"},
};

TEST_P(SaveAsNameTest, SavesUnderTheChosenName)
{
    const SaveAsCase &c = GetParam();
    form->newTank();
    desktop.saveNames.push_back(PathOf(QString::fromLatin1(c.typed)));
    EXPECT_TRUE(form->saveTankAs());
    const QString saved = PathOf(QString::fromLatin1(c.savedAs));
    EXPECT_EQ(form->pathName(), saved);
    EXPECT_EQ(form->fileName().toStdString(), c.savedAs);
    EXPECT_EQ(Caption().toStdString(), c.caption);
    // A new tank saved at once: exactly the new-tank lines.
    EXPECT_EQ(ReadAll(saved), QByteArray::fromStdString(TankFile::format(NewTank())));
    EXPECT_TRUE(form->hasFile());
    EXPECT_FALSE(app->document().isModified());
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsNameTest, ::testing::ValuesIn(SaveAsCases), CaseTable::Name());

// Qt reads "[*]" in a caption as the place of its modified marker; the
// window manager must still be given the tank's name as it is.
TEST_F(FormViewTest, CaptionShowsANameWithTheModifiedMarkerAsItIs)
{
    const struct {
        const char *file;
        const char *shown;
    } rows[] = {
        {"Reef.rwk", "Reefwick - [Reef]"},     {"a[*]b.rwk", "Reefwick - [a[*]b]"},
        {"*.rwk", "Reefwick - [*]"},           {"[*].rwk", "Reefwick - [[*]]"},
        {"[*][*].rwk", "Reefwick - [[*][*]]"}, {"[*.rwk", "Reefwick - [[*]"},
    };
    ASSERT_NE(frame->windowHandle(), nullptr);
    for (const auto &row : rows) {
        OpenFile(WriteTank(QString::fromLatin1(row.file), SampleTank()));
        ASSERT_EQ(form->fileName().toStdString(), row.file);
        EXPECT_EQ(frame->windowHandle()->title().toStdString(), row.shown);
    }
}

TEST_F(FormViewTest, SaveAsProposesUntitledForANewTankAndNothingForAFileTank)
{
    form->newTank();
    desktop.saveNames = {QString(), QString()};
    EXPECT_FALSE(form->saveTankAs());
    OpenFile(WriteTank(QStringLiteral("Reef.rwk"), SampleTank()));
    EXPECT_FALSE(form->saveTankAs());
    EXPECT_EQ(desktop.saveInitialNames, (QStringList{QStringLiteral("Untitled.rwk"), QString()}));
    // Cancelling the dialog changed nothing.
    EXPECT_EQ(form->pathName(), PathOf(QStringLiteral("Reef.rwk")));
}

TEST_F(FormViewTest, SaveOfAFileTankWritesAtOnce)
{
    const QString path = WriteTank(QStringLiteral("Reef.rwk"), NewTank());
    OpenFile(path);
    TypeWidth(QStringLiteral("12"));
    EXPECT_TRUE(form->saveTank());
    EXPECT_TRUE(desktop.saveInitialNames.isEmpty());
    EXPECT_TRUE(ReadAll(path).contains("\r\n0.304800\r\n"));
    EXPECT_FALSE(app->document().isModified());
}

// A German program shows and reads its fields with a decimal comma; the
// tank file and the report keep the point all the same.
TEST_F(FormViewTest, GermanFieldsTakeACommaWhileTheFileAndTheReportKeepThePoint)
{
    const ScopedLanguageLocale german(QLocale::German);
    const QString path = WriteTank(QStringLiteral("Reef.rwk"), NewTank());
    OpenFile(path);
    TypeWidth(QStringLiteral("12,5"));
    EXPECT_EQ(form->sheet()->findChild<QLineEdit *>(QStringLiteral("editWall"))->text(),
              QStringLiteral("0,25000000000027"));
    EXPECT_TRUE(form->saveTank());
    // 12.5 inches are 0.3175 m.
    EXPECT_TRUE(ReadAll(path).contains("\r\n0.317500\r\n")) << ReadAll(path).toStdString();

    ASSERT_TRUE(form->sheet()->setActivePage(4));
    form->sheet()->findChild<QPushButton *>(QStringLiteral("btnCalculate"))->click();
    const QString report =
        form->sheet()->findChild<QPlainTextEdit *>(QStringLiteral("editResults"))->toPlainText();
    EXPECT_TRUE(report.contains(QStringLiteral("\nWidth..........................12.50 in\n")))
        << report.toStdString();
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FormViewTest, FailedSaveAsKeepsTheNewNamesAndTheChanges)
{
    ModifiedNewTank();
    desktop.saveNames.push_back(PathOf(QStringLiteral("no/such/folder/Reef.rwk")));
    EXPECT_FALSE(form->saveTankAs());
    EXPECT_EQ(desktop.MessageTexts(), QStringList{QStringLiteral("Error saving file!")});
    EXPECT_EQ(desktop.messages.front().icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(desktop.messages.front().owner, form);
    EXPECT_EQ(Caption(), QStringLiteral("Reefwick - [Reef]"));
    EXPECT_TRUE(app->document().isModified());
    EXPECT_FALSE(form->hasFile());
    EXPECT_TRUE(Available().save);
}

// Save As onto a FIFO (a link to one alike) is no save: the message, and
// the FIFO stays where it was.
TEST_F(FormViewTest, SaveAsOntoAFifoIsRefusedAndLeavesIt)
{
    ModifiedNewTank();
    const QString fifo = PathOf(QStringLiteral("pipe.rwk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    desktop.saveNames.push_back(fifo);
    EXPECT_FALSE(form->saveTankAs());
    EXPECT_EQ(desktop.MessageTexts(), QStringList{QStringLiteral("Error saving file!")});
    EXPECT_TRUE(app->document().isModified());
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

struct BadFileCase {
    const char *name;
    QByteArray contents; // empty name: no file at all
};

class FailedOpenTest : public FormViewTest, public ::testing::WithParamInterface<BadFileCase> {};

const BadFileCase BadFiles[] = {
    {"MissingFile", {}},
    {"ElevenLines", "Reefwick 2.0 File\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0.1\r\n0\r\n0\r\n21\r\n"},
};

TEST_P(FailedOpenTest, LeavesTheOpenTankAsItWas)
{
    const BadFileCase &c = GetParam();
    const QString good = WriteTank(QStringLiteral("Reef.rwk"), SampleTank());
    OpenFile(good);
    TypeWidth(QStringLiteral("20"));
    const Tank before = Committed();
    desktop.answers.push_back(Answer::No);

    if (!c.contents.isEmpty())
        WriteFile(QStringLiteral("Bad.rwk"), c.contents);
    OpenFile(PathOf(QStringLiteral("Bad.rwk")));

    EXPECT_EQ(desktop.MessageTexts().last(), QStringLiteral("Error opening file!"));
    EXPECT_EQ(desktop.messages.back().icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(app->document().tank(), before);
    EXPECT_TRUE(app->document().isModified());
    EXPECT_TRUE(form->hasFile());
    EXPECT_EQ(form->pathName(), good);
    EXPECT_EQ(form->fileName(), QStringLiteral("Reef.rwk"));
    EXPECT_EQ(Caption(), QStringLiteral("Reefwick - [Reef]"));
    EXPECT_EQ(form->sheet()->activeIndex(), 1);
    // A later Save still writes the tank's own file.
    EXPECT_TRUE(form->saveTank());
    EXPECT_EQ(ReadAll(good), QByteArray::fromStdString(TankFile::format(before)));
}

INSTANTIATE_TEST_SUITE_P(Files, FailedOpenTest, ::testing::ValuesIn(BadFiles), CaseTable::Name());

TEST_F(FormViewTest, OpenKeepsTheActivePageAndLoadsTheRecord)
{
    form->newTank();
    ASSERT_TRUE(form->sheet()->setActivePage(3));
    OpenFile(WriteTank(QStringLiteral("Reef.rwk"), SampleTank()));
    EXPECT_EQ(app->document().tank(), SampleTank());
    EXPECT_EQ(form->sheet()->activeIndex(), 3);
    EXPECT_FALSE(app->document().isModified());
}

TEST_F(FormViewTest, HelpOpensTheActivePagesTopicOrTheContents)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_F1);
    form->newTank();
    ASSERT_TRUE(form->sheet()->setActivePage(2));
    QTest::keyClick(frame, Qt::Key_F1);
    form->findChild<QPushButton *>(QStringLiteral("btnHelp"))->click();
    EXPECT_EQ(desktop.helpTopics, (std::vector<int>{0, 3, 3}));
}

TEST_F(FormViewTest, CtrlSSavesAChangeThePagesMarkedInTheDocument)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    form->newTank();
    ASSERT_FALSE(form->saveAction()->isEnabled());
    // A page marks the tank modified in the document, not through the form.
    app->document().setModified(true);
    EXPECT_TRUE(form->saveAction()->isEnabled());
    desktop.saveNames.push_back(PathOf(QStringLiteral("Reef.rwk")));
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(desktop.saveNames.empty());
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("Reef.rwk"))));
}

TEST_F(FormViewTest, SheetIsCentredAndEndsAsFarAboveTheButtonsAsTheyStandAboveTheBottom)
{
    form->newTank();
    const QRect sheet = form->sheet()->geometry();
    const QRect about = form->findChild<QPushButton *>(QStringLiteral("btnAbout"))->geometry();
    EXPECT_EQ(sheet.top(), 0);
    EXPECT_LE(std::abs(sheet.left() - (form->width() - (sheet.x() + sheet.width()))), 1);
    EXPECT_GE(sheet.left(), 0);
    EXPECT_EQ(about.top() - (sheet.y() + sheet.height()), form->height() - (about.y() + about.height()));
    // The picture keeps the button's right and bottom margins on three sides.
    form->closeTank();
    const QRect picture = form->pictureRect();
    const int m = form->width() - (about.x() + about.width());
    const int b = form->height() - (about.y() + about.height());
    EXPECT_EQ(picture.left(), m);
    EXPECT_EQ(picture.top(), b);
    EXPECT_EQ(picture.x() + picture.width(), about.x() + about.width());
    EXPECT_EQ(about.top() - (picture.y() + picture.height()), b);
}

// The sheet's room is kept from the start, so the fixed-size window does not
// jump when the first tank opens; the sheet gets at least the size it asks.
TEST_F(FormViewTest, WindowKeepsItsSizeWhenTheFirstSheetAppears)
{
    frame->show();
    const QSize before = frame->size();
    form->newTank();
    const QSize hint = form->sheet()->sizeHint();
    const QRect sheet = form->sheet()->geometry();
    EXPECT_EQ(frame->size(), before);
    EXPECT_EQ(sheet.width(), hint.width());
    EXPECT_GE(sheet.height(), hint.height());
}

class FormRoomTest : public ShellFixture {
protected:
    void TearDown() override
    {
        ShellFixture::TearDown();
        QApplication::setFont(m_tabFont, "QTabBar");
    }
    const QFont m_tabFont = QApplication::font("QTabBar");
};

// Tabs in a larger font than the form's (as a desktop theme may set them)
// widen the sheet beyond the room the form keeps in its own dialog units:
// the window grows, stays fixed in size, and keeps that size for the
// picture after Close.
TEST_F(FormRoomTest, SheetThatWantsMoreRoomGrowsTheWindow)
{
    QFont large = m_tabFont;
    large.setPointSizeF(large.pointSizeF() * 1.5);
    QApplication::setFont(large, "QTabBar");
    Start();
    frame->show();
    const QSize before = frame->size();
    const int roomWidth = form->width();
    form->newTank();
    const QSize hint = form->sheet()->sizeHint();
    ASSERT_GT(hint.width(), roomWidth) << "the tabs do not widen the sheet";
    const QRect sheet = form->sheet()->geometry();
    EXPECT_GT(frame->width(), before.width());
    EXPECT_EQ(frame->minimumSize(), frame->size());
    EXPECT_EQ(frame->maximumSize(), frame->size());
    EXPECT_EQ(sheet.width(), hint.width());
    EXPECT_GE(sheet.height(), hint.height());
    EXPECT_TRUE(form->rect().contains(sheet));
    EXPECT_TRUE(frame->rect().contains(form->geometry()));
    const QRect about = form->findChild<QPushButton *>(QStringLiteral("btnAbout"))->geometry();
    EXPECT_EQ(about.top() - (sheet.y() + sheet.height()), form->height() - (about.y() + about.height()));
    EXPECT_GE(sheet.left(), form->width() - (about.x() + about.width()));

    const QSize grown = frame->size();
    form->closeTank();
    EXPECT_EQ(frame->size(), grown);
    EXPECT_EQ(form->pictureRect().x() + form->pictureRect().width(), about.x() + about.width());
}

TEST_F(FormViewTest, ExitStoresTheOutputWindowSettingsAndClosesWithoutAskingTwice)
{
    ModifiedNewTank();
    desktop.answers.push_back(Answer::No);
    form->exitApplication();
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(profile.readInt(SettingsKey::Section, SettingsKey::OWX2, -7), SettingsKey::DefaultOWX2);
}
} // namespace
