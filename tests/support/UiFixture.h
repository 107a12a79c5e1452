#pragma once
// A fixture for widget tests: an application object over an in-memory
// settings store and the Desktop double, in a temporary working directory
// (so "quickpick.csv" and "tips.txt" are whatever the test puts there).

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "FakeDesktop.h"
#include "MemoryProfileStore.h"
#include "QtPrinters.h"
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
    QString m_previousDir;
};

// The Results page's output window as the application made it, null before
// the page's first display.
// Whether a floating output window exists anywhere in the program.
inline bool OutputWindowExists()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (dynamic_cast<OutputWindow *>(widget))
            return true;
    }
    return false;
}

inline void AppendQuickPick(ReefwickApp &app, const QuickPick &pick)
{
    QuickPickList picks = app.quickPicks();
    picks.push_back(pick);
    app.setQuickPicks(std::move(picks));
}

// The output font at another pixel height, as if chosen; the size setting
// keeps what it held.
inline void SetOutputFontHeight(ReefwickApp &app, int height)
{
    FontChoice font = app.preferences().outputFontChoice();
    font.height = height;
    app.preferences().setOutputFont(font, Settings::readInt(app.profile(), Settings::Key::FontSize));
}

inline OutputWindow *OutputWndOf(const ResultsPage *page)
{
    return dynamic_cast<OutputWindow *>(page->outputView());
}
