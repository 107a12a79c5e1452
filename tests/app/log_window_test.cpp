// Tools > Log over real log files: the tank is saved first where it has no
// file, entries are added through the dialog (and refused there when they
// are in the future, out of range or cannot be written), deleted and
// brought back, exported and imported, and Save As takes the log along.

#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <optional>

#include "DialogWatch.h"
#include "SampleTanks.h"
#include "ScopedFileSizeLimit.h"
#include "ScopedLanguageLocale.h"
#include "ShellFixture.h"
#include "app/LogChart.h"
#include "app/LogText.h"
#include "app/LogWindow.h"
#include "core/Consumption.h"
#include "core/TankCalc.h"
#include "log/LogStore.h"
#include "storage/LogCsv.h"

namespace {

using namespace TankLog;

Entry alkalinity(std::int64_t time, double dkh)
{
    Entry e;
    e.time = time;
    e.kind = Kind::Reading;
    e.quantity = Quantity::Alkalinity;
    e.value = dkh;
    return e;
}

class LogWindowTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
        now = QDateTime::currentSecsSinceEpoch();
    }

    // A saved tank "Reef.rwk" whose log holds `entries`.
    void OpenTankWithLog(std::vector<Entry> entries)
    {
        const QString tank = WriteTank(QStringLiteral("Reef.rwk"), Samples::Rectangular());
        if (!entries.empty()) {
            LogStore store(LogStore::pathFor(tank));
            ASSERT_TRUE(store.open());
            ASSERT_TRUE(store.addAll(entries));
        }
        desktop.openNames.push_back(tank);
        form->openTank();
        ASSERT_TRUE(form->hasFile());
    }

    LogWindow *ShowLog()
    {
        frame->showLog();
        return frame->logWindow();
    }

    QString LogPath() const { return PathOf(QStringLiteral("Reef.rwlog")); }

    std::int64_t now = 0;
};

// The window's numbers take the language's decimal mark, as its spin boxes
// and the other windows do.
TEST(LogText, NumbersTakeTheLanguagesDecimalMark)
{
    EXPECT_EQ(LogText::number(7.8, 2), QStringLiteral("7.80"));
    const ScopedLanguageLocale german(QLocale::German);
    EXPECT_EQ(LogText::number(7.8, 2), QStringLiteral("7,80"));
    EXPECT_EQ(LogText::number(1234.5, 1), QStringLiteral("1234,5")) << "no group marks";
}

TEST_F(LogWindowTest, ToolsLogSavesANewTankFirstAndOpensBesideTheWindow)
{
    auto *action = frame->findChild<QAction *>(QStringLiteral("actLog"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("&Log..."));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(action->statusTip(),
              QStringLiteral("Readings, doses and water changes of this tank over time."));

    form->newTank();
    desktop.saveNames.push_back(PathOf(QStringLiteral("Reef.rwk")));
    LogWindow *window = ShowLog();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("Reef.rwk"))));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Log - Reef"));
    EXPECT_FALSE(QFile::exists(LogPath())) << "the log comes with its first entry";

    // Cancelling Save As opens nothing.
    window->close();
    QCoreApplication::processEvents();
    form->newTank();
    desktop.saveNames.push_back(QString());
    EXPECT_EQ(ShowLog(), nullptr);
}

TEST_F(LogWindowTest, DialogRefusesFutureAndOutOfRangeAndKeepsWhatWasTyped)
{
    OpenTankWithLog({});
    LogWindow *window = ShowLog();
    ASSERT_NE(window, nullptr);
    ExpectDialog entry(QStringLiteral("logEntryDialog"), [&](QDialog &dialog) {
        auto *value = dialog.findChild<QLineEdit *>(QStringLiteral("value"));
        auto *when = dialog.findChild<QDateTimeEdit *>(QStringLiteral("when"));
        value->setText(QStringLiteral("80"));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        when->setDateTime(QDateTime::currentDateTime().addDays(2));
        value->setText(QStringLiteral("8,3"));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        when->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
        dialog.accept();
        EXPECT_FALSE(dialog.isVisible());
    });
    window->addEntry();
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Enter a value from 0.00 to 30.00 dKH."));
    EXPECT_EQ(desktop.messages[1].text,
              QStringLiteral("The time lies in the future. Enter when it was measured or done."));
    ASSERT_EQ(window->entries().size(), 1u);
    EXPECT_DOUBLE_EQ(window->entries()[0].value, 8.3);
    auto *table = window->findChild<QTableView *>(QStringLiteral("logTable"));
    EXPECT_EQ(table->model()->index(0, 3).data().toString(), QStringLiteral("8.30 dKH"));

    LogStore again(LogPath());
    ASSERT_TRUE(again.open());
    EXPECT_EQ(again.entries().size(), 1u);
}

TEST_F(LogWindowTest, EntryTheDiskRefusesStaysInTheDialog)
{
    OpenTankWithLog({alkalinity(now - 86400, 8.0)});
    LogWindow *window = ShowLog();
    ASSERT_NE(window, nullptr);
    ExpectDialog entry(QStringLiteral("logEntryDialog"), [&](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("value"))->setText(QStringLiteral("8.1"));
        ScopedFileSizeLimit limit(100);
        ASSERT_TRUE(limit.limited());
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("value"))->text(), QStringLiteral("8.1"));
    });
    window->addEntry();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith(LogPath() + QStringLiteral(" could not be written (")))
        << desktop.messages[0].text.toStdString();
    EXPECT_EQ(window->entries().size(), 1u);
}

TEST_F(LogWindowTest, DeleteCanBeUndoneWhileTheWindowIsOpen)
{
    OpenTankWithLog({alkalinity(now - 2 * 86400, 8.0), alkalinity(now - 86400, 7.8)});
    LogWindow *window = ShowLog();
    ASSERT_NE(window, nullptr);
    const Entry newest = window->entries().back();
    window->findChild<QTableView *>(QStringLiteral("logTable"))->selectRow(0);
    window->deleteEntry();
    ASSERT_EQ(window->entries().size(), 1u);
    EXPECT_DOUBLE_EQ(window->entries()[0].value, 8.0) << "the newest row went";
    window->undoDelete();
    ASSERT_EQ(window->entries().size(), 2u);
    EXPECT_EQ(window->entries().back(), newest) << "back under its own id";
    LogStore again(LogPath());
    ASSERT_TRUE(again.open());
    EXPECT_EQ(again.entries().size(), 2u);
}

TEST_F(LogWindowTest, ForeignLogIsRefusedWithAMessageAndNoWindow)
{
    OpenTankWithLog({});
    WriteFile(QStringLiteral("Reef.rwlog"), "not a database");
    EXPECT_EQ(ShowLog(), nullptr);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              LogPath() + QStringLiteral(" is not a log of Reefwick. It was left as it is."));
    QFile file(LogPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
}

TEST_F(LogWindowTest, SaveAsTakesTheLogAlongAndSaysSo)
{
    OpenTankWithLog({alkalinity(now - 86400, 8.0)});
    QPointer<LogWindow> window = ShowLog();
    ASSERT_NE(window, nullptr);
    const QString other = PathOf(QStringLiteral("Other.rwk"));
    desktop.saveNames.push_back(other);
    ASSERT_TRUE(form->saveTankAs());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the window of the old log closes";
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("The log went along to %1.").arg(PathOf(QStringLiteral("Other.rwlog"))));
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Information);
    LogStore copied(PathOf(QStringLiteral("Other.rwlog")));
    ASSERT_TRUE(copied.open()) << copied.message().toStdString();
    EXPECT_EQ(copied.entries().size(), 1u);
    EXPECT_TRUE(QFile::exists(LogPath())) << "the old log stays";

    // A log already under the new name is not overwritten.
    desktop.saveNames.push_back(PathOf(QStringLiteral("Reef.rwk")));
    ASSERT_TRUE(form->saveTankAs());
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text,
              QStringLiteral("The log did not go along: %1 is there already.").arg(LogPath()));
}

TEST_F(LogWindowTest, FileCloseClosesTheWindowOnceTheTankIsClosed)
{
    OpenTankWithLog({alkalinity(now - 86400, 8.0)});
    QPointer<LogWindow> window = ShowLog();
    ASSERT_NE(window, nullptr);

    // Close cancelled at the save question: the tank, and its log, stay.
    app->document().setModified(true);
    desktop.answers.push_back(Desktop::Answer::Cancel);
    form->closeTank();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->isSheetShown());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());

    desktop.answers.push_back(Desktop::Answer::No);
    form->closeTank();
    QCoreApplication::processEvents();
    ASSERT_FALSE(form->isSheetShown());
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the log of a closed tank stays open";
}

TEST_F(LogWindowTest, CsvExportWritesTheLogAndABadImportTakesNothing)
{
    OpenTankWithLog({alkalinity(now - 2 * 86400, 8.0), alkalinity(now - 86400, 7.8)});
    LogWindow *window = ShowLog();
    ASSERT_NE(window, nullptr);
    const QString csv = PathOf(QStringLiteral("Reef.csv"));
    desktop.csvNames.push_back(csv);
    window->exportCsv();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), LogCsv::write(window->entries()));

    WriteFile(QStringLiteral("bad.csv"), QByteArray::fromStdString(LogCsv::header()) +
                                             "\r\n2026-12-01T08:00:00Z,reading,ph,8.1,,,,,,,,,,\r\n"
                                             "2026-13-01T08:00:00Z,reading,ph,8.1,,,,,,,,,,\r\n");
    desktop.csvNames.push_back(PathOf(QStringLiteral("bad.csv")));
    window->importCsv();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Nothing was imported from bad.csv. These lines could not be read:\n"
                             "line 3: time (UTC) \"2026-13-01T08:00:00Z\" is not an ISO 8601 time"));
    EXPECT_EQ(window->entries().size(), 2u);

    // The export read back into the log of another tank: every entry.
    desktop.csvNames.push_back(csv);
    const std::vector<Entry> before = window->entries();
    window->importCsv();
    ASSERT_EQ(window->entries().size(), 4u);
    EXPECT_EQ(desktop.messages.back().text, QStringLiteral("Entries imported from Reef.csv: 2."));
}

TEST_F(LogWindowTest, ChartCursorFollowsTheKeysAndConsumptionReadsAsTheReport)
{
    OpenTankWithLog(
        {alkalinity(now - 10 * 86400, 8.6), alkalinity(now - 5 * 86400, 8.2), alkalinity(now - 3600, 7.6)});
    LogWindow *window = ShowLog();
    ASSERT_NE(window, nullptr);
    LogChart *chart = window->chart();
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(chart->cursor(), 0);
    EXPECT_TRUE(chart->cursorText().endsWith(QStringLiteral(": 8.60 dKH")))
        << chart->cursorText().toStdString();
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_TRUE(chart->cursorText().endsWith(QStringLiteral(": 8.20 dKH")));
    EXPECT_EQ(chart->accessibleDescription(), chart->cursorText());

    const QStringList lines = window->consumptionLines();
    ASSERT_FALSE(lines.isEmpty());
    const auto result = Consumption::consumption(window->entries(), Quantity::Alkalinity, now, 14,
                                                 calculateTank(Samples::Rectangular()).waterVolume, 0.7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Alkalinity: the tank uses 0.10 dKH a day (")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[0].toStdString(),
              Consumption::line(
                  result, LogText::volumeText(result.volume, app->preferences().units()).toStdString()));
}

} // namespace

// Renders the window with a chart to the PNG that REEFWICK_LOG_SCREENSHOT
// names (docs/screenshots/log-window.png is made so); skipped otherwise.
// With REEFWICK_LOG_SCREENSHOT_LANGUAGE=de the window is in German, as the
// program shows it there (docs/screenshots/de/log-window.png).
TEST_F(LogWindowTest, Screenshot)
{
    const QString target = qEnvironmentVariable("REEFWICK_LOG_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "REEFWICK_LOG_SCREENSHOT names no file";
    QTranslator translator, qtTranslator;
    std::optional<ScopedLanguageLocale> locale;
    if (qEnvironmentVariable("REEFWICK_LOG_SCREENSHOT_LANGUAGE") == QLatin1String("de")) {
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/reefwick_de.qm")));
        ASSERT_TRUE(qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qtTranslator);
        QCoreApplication::installTranslator(&translator);
        locale.emplace(QLocale::German);
    }
    profile.writeString("Settings", "LogTargets", "alkalinity=7.5:9");
    std::vector<Entry> entries;
    for (int day = 41; day >= 0; day -= 3) {
        const std::int64_t t = now - day * 86400 - 3600 * (day % 5);
        entries.push_back(alkalinity(t, 8.6 - 0.2 * ((41 - day) % 9) / 3.0 - (day < 12 ? 0.6 : 0.0)));
        if (day % 9 == 2) {
            Entry dose;
            dose.time = t + 7200;
            dose.kind = Kind::Dose;
            dose.chemical = Chemical::SodiumBicarbonate;
            dose.grams = 6.0;
            entries.push_back(dose);
        }
    }
    Entry change;
    change.time = now - 20 * 86400;
    change.kind = Kind::WaterChange;
    change.fraction = 0.1;
    change.newAlkalinity = 7.5;
    change.note = "monthly change";
    entries.push_back(change);
    OpenTankWithLog(entries);
    LogWindow *window = ShowLog();
    ASSERT_NE(window, nullptr);
    window->resize(900, 700);
    QTest::qWait(50);
    ASSERT_TRUE(window->grab().save(target));
}
