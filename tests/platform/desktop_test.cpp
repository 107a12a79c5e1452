// The real Desktop's set-up of its dialogs, checked without running them.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/QtDesktop.h"

namespace {
// Each row pairs an icon and button set, as the program asks for them, with what the finished box
// must report. The box is built but never shown, so only its set-up is read and no one has to
// answer it. The row's name is added to each failure message, since one test body runs all the
// rows.
TEST(QtDesktop, MessageBoxesCarryCaptionIconAndButtons)
{
    using Icon = Desktop::Icon;
    using Buttons = Desktop::Buttons;
    const struct {
        const char *name;
        Icon icon;
        Buttons buttons;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButtons shownButtons;
        // The default button is the one Enter presses, the escape button the one Escape stands
        // for. In the save question these are Yes and Cancel, so dismissing the question must
        // count as Cancel and not as No.
        QMessageBox::StandardButton defaultButton, escapeButton;
    } rows[] = {
        {"Error", Icon::Exclamation, Buttons::Ok, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Ok},
        {"SaveQuestion", Icon::Question, Buttons::YesNoCancel, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel},
        {"Notice", Icon::Information, Buttons::Ok, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Ok},
    };
    for (const auto &row : rows) {
        const auto box =
            QtDesktop::makeMessageBox(nullptr, QStringLiteral("Error opening file!"), row.icon, row.buttons);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Reefwick")) << row.name;
        EXPECT_EQ(box->text(), QStringLiteral("Error opening file!")) << row.name;
        EXPECT_EQ(box->icon(), row.shownIcon) << row.name;
        EXPECT_EQ(box->standardButtons(), row.shownButtons) << row.name;
        // The box reports its default button as a pointer, while the row holds a standard button
        // code. box->button() turns the code into this box's own button, so the two can be
        // compared as pointers.
        EXPECT_EQ(box->defaultButton(), box->button(row.defaultButton)) << row.name;
        EXPECT_EQ(box->escapeButton(), box->button(row.escapeButton)) << row.name;
    }
    // A text with markup characters is shown as written.
    const auto box = QtDesktop::makeMessageBox(nullptr, QStringLiteral("Save changes to <b>?"),
                                               Icon::Question, Buttons::YesNoCancel);
    // Under Qt's automatic format the <b> could be taken for a tag and vanish from the question.
    // Plain text keeps a file name readable whatever characters it has.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

// The names a shown file dialog lists in the folder it shows.
QStringList Listed(QFileDialog &dialog)
{
    // The view is found by the object name it has in Qt's own file dialog. Where that view is not
    // there, the list comes back empty and the caller's comparison fails.
    QListView *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!view)
        return {};
    QStringList names;
    QElapsedTimer timer;
    timer.start();
    // The folder is read in the background.
    while (timer.elapsed() < 5000) {
        // No event loop runs in a test, so the folder's contents reach the model only while events
        // are handled here, for at most 50 ms a turn.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QAbstractItemModel *model = view->model();
        // The names are gathered afresh on each turn, because the model fills up between turns and
        // would otherwise give the same file twice.
        names.clear();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            names << model->index(row, 0, view->rootIndex()).data().toString();
        // Three is the number of matching files the calling test creates. If fewer ever arrive,
        // the loop ends after five seconds and returns what is there, so the test fails by
        // comparison and does not hang.
        if (names.size() >= 3)
            break;
    }
    // The sort goes by character code, which puts capitals first: B.RWK comes before a.rwk. The
    // result therefore does not depend on the order the view shows.
    names.sort();
    return names;
}

// Three of the five files end in the extension, each in a different letter case. The other two
// must stay hidden: d.txt has another extension, and e.rwk.bak has the right one but not at its
// end.
TEST(QtDesktop, TankFileDialogsMatchTheExtensionInAnyCase)
{
    QTemporaryDir folder;
    for (const char *name : {"a.rwk", "B.RWK", "c.Rwk", "d.txt", "e.rwk.bak"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const bool save : {false, true}) {
        auto dialog =
            QtDesktop::makeTankFileDialog(nullptr, save, save ? QStringLiteral("Untitled.rwk") : QString());
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Reefwick Files (*.rwk)"});
        // The suffix is added to a name typed without one, so "reef" becomes "reef.RWK". The
        // filter is written in small letters, which is why it has to match in any case for such a
        // file to be listed again.
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("RWK"));
        EXPECT_EQ(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving must accept a name that does not exist yet, while opening must insist on a file
        // that does.
        EXPECT_EQ(dialog->fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // With this option off, the save dialog asks before an existing file is replaced.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        dialog->setDirectory(folder.path());
        dialog->show();
        EXPECT_EQ(Listed(*dialog), (QStringList{"B.RWK", "a.rwk", "c.Rwk"})) << (save ? "save" : "open");
        // The dialog was shown without being run, so it is closed here before the next turn builds
        // another.
        dialog->reject();
    }
}

// The desktop's own dialogs are used where the platform has them: the
// options that would force Qt's widgets are not set.
TEST(QtDesktop, DialogsAreTheDesktopsOwnWhereItHasThem)
{
    for (const bool save : {false, true}) {
        const auto dialog = QtDesktop::makeTankFileDialog(nullptr, save);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog)) << (save ? "save" : "open");
    }
    // The font dialog is only built, not shown, so this check holds whether or not the named face
    // is installed.
    const auto font = QtDesktop::makeFontDialog(nullptr, QFont(QStringLiteral("Courier New"), 10));
    EXPECT_FALSE(font->testOption(QFontDialog::DontUseNativeDialog));
}

// The report's columns need letters of one width: where Qt's own dialog is
// shown (as here), it lists monospaced families only, shows its sample in
// the face chosen, and hides the effects the output font does not keep.
TEST(QtDesktop, FontDialogOffersMonospacedFacesWithASample)
{
    const auto dialog = QtDesktop::makeFontDialog(nullptr, QFont(QStringLiteral("Courier New"), 10));
    EXPECT_TRUE(dialog->testOption(QFontDialog::MonospacedFonts));
    dialog->show();
    // Handling the events once lets the shown dialog settle before its lists and its visible parts
    // are read.
    QApplication::processEvents();

    // The family is taken from the dialog and not from the font passed in, because Qt may settle
    // on another face where Courier New is not installed.
    const QString family = dialog->currentFont().family();
    QStringList families;
    // The dialog has several list views, such as those for styles and sizes. The family list is
    // recognised as the one that contains the current family.
    for (const QListView *list : dialog->findChildren<QListView *>()) {
        QStringList items;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            items << list->model()->index(row, 0).data().toString();
        if (items.contains(family))
            families = items;
    }
    // An empty list would let the loop below pass without checking a single family.
    ASSERT_FALSE(families.isEmpty()) << family.toStdString();
    for (const QString &listed : families)
        EXPECT_TRUE(QFontDatabase::isFixedPitch(listed)) << listed.toStdString();
    // Proportional faces are installed, and none of them is offered.
    const QStringList proportional = [] {
        // Private families are left out because Qt keeps them from users anyway, so their absence
        // from the dialog would say nothing about the monospaced filter.
        QStringList names;
        for (const QString &name : QFontDatabase::families())
            if (!QFontDatabase::isFixedPitch(name) && !QFontDatabase::isPrivateFamily(name))
                names << name;
        return names;
    }();
    // Without a proportional face there is nothing the dialog could have filtered out, and
    // constFirst() below needs a list that is not empty.
    ASSERT_FALSE(proportional.isEmpty());
    EXPECT_FALSE(families.contains(proportional.constFirst())) << proportional.constFirst().toStdString();

    const auto *sample = dialog->findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit"));
    ASSERT_NE(sample, nullptr);
    // A child counts as visible only if its parents are too. This check therefore also gives
    // meaning to the one on the effects below, which would pass for any dialog that is not shown.
    EXPECT_TRUE(sample->isVisible());
    EXPECT_FALSE(sample->text().isEmpty());
    EXPECT_EQ(sample->font().family(), family);
    for (const QCheckBox *effect : dialog->findChildren<QCheckBox *>())
        EXPECT_FALSE(effect->isVisible()) << effect->text().toStdString();
    dialog->reject();
}

// The function under test answers with an empty string when the name can be used, and with a
// message for the user when it cannot.
TEST(QtDesktop, SaveAsRefusesAMissingFolderAndAReadOnlyFile)
{
    QTemporaryDir folder;
    for (const char *name : {"kept.rwk", "locked.rwk", "plain.txt"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The permission is taken away only after the loop has created and closed the file, since
    // creating it needs write access.
    QFile::setPermissions(folder.filePath(QStringLiteral("locked.rwk")), QFileDevice::ReadOwner);
    // A privileged user may write any file: then nothing is read-only.
    const bool readOnlyHolds = !QFileInfo(folder.filePath(QStringLiteral("locked.rwk"))).isWritable();
    const struct {
        const char *name;
        const char *path;      // in the temporary folder
        const char *refusedAs; // nullptr: taken
    } rows[] = {
        {"NewFileInAFolderThatIsThere", "Reef.rwk", nullptr},
        {"WritableFileToBeReplaced", "kept.rwk", nullptr},
        {"FolderThatIsNotThere", "no/such/Reef.rwk", "This folder does not exist."},
        {"FolderThatIsAFile", "plain.txt/Reef.rwk", "This folder does not exist."},
        {"ReadOnlyFile", "locked.rwk", readOnlyHolds ? "This file is read-only." : nullptr},
    };
    for (const auto &row : rows) {
        // The path is joined to the temporary folder, so "plain.txt/Reef.rwk" names a file inside
        // something that exists but is no folder. It must be refused just like a path whose
        // folders are missing.
        const QString refusal = QtDesktop::saveNameRefusal(folder.filePath(QLatin1String(row.path)));
        // The message is searched for the expected sentence and not compared whole, so it may also
        // carry other text, such as the file's name.
        if (row.refusedAs)
            EXPECT_TRUE(refusal.contains(QLatin1String(row.refusedAs)))
                << row.name << ": " << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.isEmpty()) << row.name << ": " << refusal.toStdString();
    }
}

TEST(Desktop, OnlyWebAddressesAreOpened)
{
    const struct {
        const char *url;
        bool web;
    } rows[] = {
        {"https://marrowdale.example/", true},
        {"http://marrowdale.example/reefwick/", true},
        {"HTTPS://marrowdale.example/", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"mailto:reefwick@marrowdale.example", false},
        {"http://", false},
        {"", false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Desktop::isWebAddress(QUrl(QString::fromLatin1(row.url))), row.web) << row.url;
}

TEST(QtDesktop, HelpGoesToTheHandlerAndScreenResolutionIsKnown)
{
    QtDesktop desktop;
    desktop.showHelpTopic(HelpTopic::Substrate); // no handler yet: nothing happens
    std::vector<int> asked;
    desktop.setHelpHandler([&asked](int contextId) { asked.push_back(contextId); });
    desktop.showHelpTopic(HelpTopic::Substrate);
    desktop.showHelpContents();
    EXPECT_EQ(asked, (std::vector<int>{3, QtDesktop::HelpContents}));
    EXPECT_GT(desktop.screenDpiY(), 0);
}
} // namespace
