#include "app/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {
// Watches one window for its first expose and goes with it.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWindow *window, std::function<void()> job) : QObject(window), m_job(std::move(job))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the expose before the window paints for it; the
        // job is queued behind that paint and the flush to the screen.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(m_job));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_job;
};
} // namespace

void runAfterFirstFrame(QWidget *window, std::function<void()> job)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return;
    if (handle->isExposed())
        QTimer::singleShot(0, window, std::move(job));
    else
        new FirstFrameWatch(handle, std::move(job));
}
