#include "platform/WindowPlacement.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

void waitUntilPlaced(QWidget *owner)
{
    QWidget *window = owner ? owner->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    const QWindow *handle = window->windowHandle();
    const QDeadlineTimer deadline(1000);
    while (handle && !handle->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(2);
    }
}
