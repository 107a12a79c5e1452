// The help window (topics by context number, links) and the About box.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>

#include "UiFixture.h"
#include "app/AboutDialog.h"
#include "app/HelpWindow.h"

namespace {
// Drives a help window through its own browser and buttons, then reads back the page on show and
// the web addresses that reached the desktop object. The fixture makes one window for each test
// from the desktop it inherits and lets go of it before that base is torn down. The About box
// needs neither, so its test stands without the fixture.
class HelpWindowTest : public UiFixture {
protected:
    void TearDown() override
    {
        // As a member the window would otherwise live until the fixture's destructor, after the
        // base TearDown has already run.
        help.reset();
        UiFixture::TearDown();
    }
    QString Shown() const { return help->browser()->source().toString(); }
    std::unique_ptr<HelpWindow> help = std::make_unique<HelpWindow>(desktop);
};

TEST_F(HelpWindowTest, ContextNumbersOpenTheirShippedTopics)
{
    const struct {
        int contextId;
        const char *url;
    } rows[] = {
        {1, "qrc:/help/type-material.html"}, {2, "qrc:/help/geometry.html"},
        {3, "qrc:/help/substrate.html"},     {4, "qrc:/help/temperature.html"},
        {5, "qrc:/help/results.html"},       {6, "qrc:/help/wall-strength.html"},
        {7, "qrc:/help/water.html"},         {10, "qrc:/help/units.html"},
        {8, "qrc:/help/floor-load.html"},    {9, "qrc:/help/log.html"},
        {0, "qrc:/help/contents.html"},      {11, "qrc:/help/contents.html"},
        {-1, "qrc:/help/contents.html"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(HelpWindow::topicUrl(row.contextId).toString().toStdString(), row.url) << row.contextId;
        EXPECT_TRUE(QFile::exists(HelpWindow::topicUrl(row.contextId).toString().mid(3))) << row.url;
    }
    help->showTopic(3);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/substrate.html"));
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
    EXPECT_TRUE(help->windowTitle().startsWith(QStringLiteral("Reefwick Help")));
}

TEST_F(HelpWindowTest, TopicLinksStayInTheWindowAndOnlyWebLinksGoToTheBrowser)
{
    help->showTopic(0);
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("geometry.html")));
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/geometry.html"));
    help->findChild<QToolButton *>(QStringLiteral("btnHelpBack"))->click();
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/contents.html"));
    help->findChild<QToolButton *>(QStringLiteral("btnHelpForward"))->click();
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/geometry.html"));
    help->findChild<QToolButton *>(QStringLiteral("btnHelpContents"))->click();
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/contents.html"));

    // The same rule as the Help menu's web pages: a web address needs a host.
    for (const char *link :
         {"https://reef.example/", "file:///etc/passwd", "mailto:a@reef.example", "http://"})
        emit help->browser()->anchorClicked(QUrl(QString::fromLatin1(link)));
    EXPECT_EQ(desktop.openedUrls, std::vector<QUrl>{QUrl(QStringLiteral("https://reef.example/"))});
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/contents.html"));
}

// The keyboard is in the text, so Page Down reads on at once; the contents
// page, titled as the window is, gives the window its name once.
TEST_F(HelpWindowTest, OpensWithTheKeyboardInTheTextAndNamesTheContentsOnce)
{
    help->showTopic(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.get()));
    EXPECT_EQ(QApplication::focusWidget(), help->browser());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Reefwick Help"));
    // A click on a button took the keyboard; the next topic asked for gives
    // it back to the text.
    help->findChild<QToolButton *>(QStringLiteral("btnHelpContents"))->setFocus();
    help->showTopic(3);
    EXPECT_EQ(QApplication::focusWidget(), help->browser());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Reefwick Help - 3. Substrate"));

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/reefwick_de.qm")));
    QCoreApplication::installTranslator(&german);
    help = std::make_unique<HelpWindow>(desktop, QStringLiteral("de"));
    help->showTopic(0);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Reefwick-Hilfe"));
    help.reset();
    QCoreApplication::removeTranslator(&german);
}

// The topics in the program's language, with the same context numbers and
// links as the English ones; English wherever a translation is missing.
TEST_F(HelpWindowTest, TopicsFollowTheLanguageAndFallBackToEnglish)
{
    const struct {
        int contextId;
        const char *language;
        const char *url;
    } rows[] = {
        {1, "de", "qrc:/help/de/type-material.html"}, {5, "de", "qrc:/help/de/results.html"},
        {6, "de", "qrc:/help/de/wall-strength.html"}, {10, "de", "qrc:/help/de/units.html"},
        {7, "de", "qrc:/help/de/water.html"},         {0, "de", "qrc:/help/de/contents.html"},
        {8, "de", "qrc:/help/de/floor-load.html"},    {9, "de", "qrc:/help/de/log.html"},
        {11, "de", "qrc:/help/de/contents.html"},     {3, "en", "qrc:/help/substrate.html"},
        {3, "fr", "qrc:/help/substrate.html"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(
            HelpWindow::topicUrl(row.contextId, QString::fromLatin1(row.language)).toString().toStdString(),
            row.url)
            << row.contextId << " " << row.language;
    // The German topics link the style sheet beside them.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/de/help.css")));

    help = std::make_unique<HelpWindow>(desktop, QStringLiteral("de"));
    help->showTopic(3);
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/de/substrate.html"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Reefwick Help - 3. Bodengrund"));
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("geometry.html#measuring")));
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/de/geometry.html#measuring"));
    help->findChild<QToolButton *>(QStringLiteral("btnHelpContents"))->click();
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/de/contents.html"));
    // A link to a topic that has no German copy yet shows the English one.
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("english-only.html")));
    EXPECT_EQ(Shown(), QStringLiteral("qrc:/help/english-only.html"));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("no translation")))
        << help->browser()->toPlainText().toStdString();
}

TEST(AboutDialog, ShowsIconNameAndVersionAndClosesWithOK)
{
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Reefwick"));
    EXPECT_EQ(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Reefwick Version 2.0"));
    EXPECT_FALSE(about.findChild<QLabel *>(QStringLiteral("lblIcon"))->pixmap().isNull());
    EXPECT_TRUE(about.findChild<QLabel *>(QStringLiteral("lblContact"))->text().contains(".example"));
    about.show();
    // The dialog is shown without exec(), so the click is handled at once and the local object can
    // still be asked for its result.
    about.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}
} // namespace
