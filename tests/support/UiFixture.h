#pragma once
// A fixture for widget tests: an application object over an in-memory
// settings store and the Desktop double, in a temporary working directory
// (so "quickpick.csv" and "tips.txt" are whatever the test puts there).

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "FakeDesktop.h"
#include "MemoryProfileStore.h"
#include "QtPrinters.h"
#include "app/OutputWindow.h"
#include "app/ReefwickApp.h"
#include "sheet/ResultsPage.h"
#include "storage/ProfileStore.h"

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
inline OutputWindow *OutputWndOf(const ResultsPage *page)
{
    return dynamic_cast<OutputWindow *>(page->outputView());
}
