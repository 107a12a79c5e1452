// The wait for a window to stand on the screen before a dialog is centred
// over it.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>

#include "platform/WindowPlacement.h"

namespace {

TEST(WaitUntilPlaced, ReturnsOnceTheOwnersWindowIsExposed)
{
    QWidget window;
    QWidget *child = new QWidget(&window);
    window.resize(200, 100);
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    // The platform tells of the expose later, as a window manager would.
    ASSERT_FALSE(window.windowHandle()->isExposed());
    QElapsedTimer clock;
    clock.start();
    waitUntilPlaced(child);
    EXPECT_TRUE(window.windowHandle()->isExposed());
    // At the expose itself, well before the one-second bound.
    EXPECT_LT(clock.elapsed(), 500);
}

// Visible to Qt, never put on the screen: no expose comes, and the wait
// ends at its bound.
TEST(WaitUntilPlaced, EndsWhenNoExposeComes)
{
    // A wait without its bound fails here instead of hanging the suite
    // (exit() ends every event loop running, the nested one too).
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the wait did not end";
        QCoreApplication::exit(1);
    });
    watchdog.start(std::chrono::seconds(20));
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(window.isVisible());
    waitUntilPlaced(&window);
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(window.windowHandle()->isExposed());
}

TEST(WaitUntilPlaced, ReturnsAtOnceWithoutAShownWindow)
{
    waitUntilPlaced(nullptr);
    QWidget hidden;
    waitUntilPlaced(&hidden);
    EXPECT_EQ(hidden.windowHandle(), nullptr) << "the wait must not create the window";
}

} // namespace
