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
#include "app/MainWindow.h"
#include "app/OutputWindow.h"
#include "app/TankFormView.h"
#include "sheet/TankSheet.h"
#include "storage/TankFile.h"

class ShellFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // 1 is "do not show at start-up".
        profile.writeInt(SettingsKey::TipSection, SettingsKey::TipStartUp, 1);
        WriteDataFile(QStringLiteral("quickpick.csv"), {});
    }

    void Start(const QStringList &arguments = {})
    {
        ASSERT_TRUE(app->start(arguments));
        frame = app->mainWindow();
        ASSERT_NE(frame, nullptr);
        form = frame->form();
    }

    // The program as the user starts it again, over the same settings.
    void Restart(const QStringList &arguments = {})
    {
        app.reset();
        app = std::make_unique<ReefwickApp>(profile, desktop);
        Start(arguments);
    }

    // A new tank at the Results page, which makes the output window.
    OutputWindow *OpenResults()
    {
        form->newTank();
        EXPECT_TRUE(form->sheet()->setActivePage(4));
        return frame->findChild<OutputWindow *>();
    }

    // A tank file of `tank` in the working directory; returns its path.
    QString WriteTank(const QString &name, const Tank &tank) const
    {
        const std::string text = TankFile::format(tank);
        WriteFile(name, QByteArray::fromStdString(text));
        return PathOf(name);
    }

    static Tank NewTank()
    {
        Tank tank;
        tank = Tank::newTank();
        return tank;
    }

    static Tank SampleTank()
    {
        return Tank{.shape = Shape::Rectangular,
                    .waterType = WaterType::Salt,
                    .material = Material::Acrylic,
                    .length = 0.9144,
                    .width = 0.3048,
                    .height = 0.4572,
                    .wallThickness = 0.00635,
                    .substrate = Substrate::Sand,
                    .substrateDepth = 0.0508,
                    .airTemp = 22.0,
                    .waterTemp = 25.5};
    }

    QByteArray ReadAll(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Caption() const { return frame->windowTitle(); }

    MainWindow *frame = nullptr;
    TankFormView *form = nullptr;
};
