#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace {

// Ends the wait at the first expose event that leaves the window exposed
// (one may also tell that it was covered).
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

// A window manager that never maps the window must not hold the dialog
// back for long.
constexpr std::chrono::milliseconds MaxWait(1000);

} // namespace

void waitUntilPlaced(QWidget *owner)
{
    QWidget *window = owner ? owner->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    const QPointer<QWindow> handle = window->windowHandle();
    if (!handle || handle->isExposed())
        return;
    QEventLoop loop;
    ExposeWatch watch(loop);
    handle->installEventFilter(&watch);
    QObject::connect(handle, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(MaxWait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (handle)
        handle->removeEventFilter(&watch);
}
