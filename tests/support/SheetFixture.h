#pragma once
// A fixture for the sheet's widget tests: the sheet's test host over an
// in-memory settings store and the Desktop double, in a temporary working
// directory. No application is made; UiFixture is the one for tests of the
// program around the sheet.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

#include "FakeDesktop.h"
#include "MemoryProfileStore.h"
#include "QtPrinters.h"
#include "SheetTestHost.h"
#include "core/Tank.h"
#include "platform/FontChoice.h"
#include "storage/QuickPick.h"
#include "storage/Settings.h"

class SheetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_workDir.isValid());
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_workDir.path());
    }
    void TearDown() override
    {
        // Widgets handed to deleteLater go before the next test begins.
        QCoreApplication::processEvents();
        QDir::setCurrent(m_previousDir);
    }

    QString PathOf(const QString &name) const { return m_workDir.filePath(name); }
    // Changes the document's tank as a page's commit does.
    template <class Edit> void EditTank(Edit edit)
    {
        Tank tank = host.document().tank();
        edit(tank);
        host.document().setTank(tank);
    }
    void AppendQuickPick(const QuickPick &pick)
    {
        QuickPickList picks = host.quickPicks();
        picks.push_back(pick);
        host.setQuickPicks(std::move(picks));
    }
    // The output font at another pixel height, as if chosen; the size
    // setting keeps what it held.
    void SetOutputFontHeight(int height)
    {
        FontChoice font = host.preferences().outputFontChoice();
        font.height = height;
        host.preferences().setOutputFont(font, Settings::readInt(profile, Settings::Key::FontSize));
    }

    MemoryProfileStore profile;
    FakeDesktop desktop;
    SheetTestHost host{profile, desktop};

private:
    QTemporaryDir m_workDir;
    QString m_previousDir;
};
