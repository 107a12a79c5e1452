#pragma once
// The desktop program started as main() starts it, over the test
// application: no Tip of the Day and an empty quick-pick catalogue unless a
// test asks otherwise, so that start-up shows nothing unasked.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/MainFrame.h"
#include "app/OutputWnd.h"
#include "app/RWForm.h"
#include "storage/TankFile.h"
#include "wizard/TankPropSheet.h"

class ShellFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // 1 is "do not show at start-up".
        profile.WriteInt(SettingsKey::TipSection, SettingsKey::TipStartUp, 1);
        WriteFile(QStringLiteral("quickpick.csv"), {});
    }

    void Start(const QStringList &arguments = {})
    {
        ASSERT_TRUE(app->InitInstance(arguments));
        frame = app->MainFrame();
        ASSERT_NE(frame, nullptr);
        form = frame->Form();
    }

    // The program as the user starts it again, over the same settings.
    void Restart(const QStringList &arguments = {})
    {
        app.reset();
        app = std::make_unique<CReefwickApp>(profile, desktop);
        Start(arguments);
    }

    // A new tank at the Results page, which makes the output window.
    COutputWnd *OpenResults()
    {
        form->OnNewTank();
        EXPECT_TRUE(form->Sheet()->SetActivePage(4));
        return frame->findChild<COutputWnd *>();
    }

    // A tank file of `tank` in the working directory; returns its path.
    QString WriteTank(const QString &name, const CTankInfo &tank) const
    {
        const std::string text = TankFile::Format(tank);
        WriteFile(name, QByteArray::fromStdString(text));
        return PathOf(name);
    }

    static CTankInfo NewTank()
    {
        CTankInfo tank;
        tank.SetNewTank();
        return tank;
    }

    static CTankInfo SampleTank()
    {
        CTankInfo tank;
        tank.SetAll(2, 1, 0, 0.9144, 0.3048, 0.4572, 0.00635, 3, 0.0508, 22.0, 25.5);
        return tank;
    }

    QByteArray ReadAll(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Caption() const { return frame->windowTitle(); }

    CMainFrame *frame = nullptr;
    CRWForm *form = nullptr;
};
