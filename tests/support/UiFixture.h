#pragma once
// A fixture for widget tests of the program around the sheet: an
// application object over an in-memory settings store and the Desktop
// double, in a temporary working directory, with a home and the desktop's
// data folders of the test's own. So "quickpick.csv" and "tips.txt" are
// whatever the test puts in the user's data folder (WriteDataFile), and a
// package installed on the machine, under /usr/share/reefwick, never reaches
// a test. The sheet's own tests use SheetFixture, which makes no application.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "FakeDesktop.h"
#include "MemoryProfileStore.h"
#include "QtPrinters.h"
#include "ScopedEnv.h"
#include "app/OutputWindow.h"
#include "app/ReefwickApp.h"
#include "platform/Preferences.h"
#include "sheet/ResultsPage.h"
#include "storage/ProfileStore.h"
#include "storage/Settings.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `contents` to `name` in the working directory.
    void WriteFile(const QString &name, const QByteArray &contents) const;
    QString PathOf(const QString &name) const { return m_workDir.filePath(name); }
    // The same in the user's own data folder, where the program looks for
    // "quickpick.csv" and "tips.txt" first.
    void WriteDataFile(const QString &name, const QByteArray &contents) const;
    QString DataPathOf(const QString &name) const;
    // The home folder of this test.
    QString HomePath() const { return m_homeDir.path(); }
    // Changes the document's tank as a page's commit does.
    template <class Edit> void EditTank(Edit edit) const
    {
        Tank tank = app->document().tank();
        edit(tank);
        app->document().setTank(tank);
    }

    MemoryProfileStore profile;
    FakeDesktop desktop;
    std::unique_ptr<ReefwickApp> app;

private:
    QTemporaryDir m_workDir;
    QTemporaryDir m_homeDir;
    QString m_previousDir;
    std::optional<ScopedEnv> m_home, m_dataHome, m_dataDirs;
};

// Whether a floating output window exists anywhere in the program.
inline bool OutputWindowExists()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (dynamic_cast<OutputWindow *>(widget))
            return true;
    }
    return false;
}

// The Results page's output window as the application made it, null before
// the page's first display.
inline OutputWindow *OutputWndOf(const ResultsPage *page)
{
    return dynamic_cast<OutputWindow *>(page->outputView());
}
