#include "app/FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FocusKeeper::FocusKeeper(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { remember(now); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FocusKeeper::watch);
}

void FocusKeeper::watch(QWindow *focusWindow)
{
    // One window has the keyboard at a time, so one is watched: the one
    // that has it now.
    if (!focusWindow || focusWindow == m_window->windowHandle())
        return;
    disconnect(m_watching);
    m_watching = connect(focusWindow, &QWindow::visibleChanged, this, [this, focusWindow](bool visible) {
        if (!visible)
            handBack(focusWindow);
    });
}

void FocusKeeper::handBack(QWindow *gone)
{
    disconnect(m_watching);
    // Asked once the window is gone for good (a modal dialog no longer
    // blocks the window under it), and only when nobody else took the
    // keyboard meanwhile.
    QTimer::singleShot(
        0, this, [this, gone = QPointer<QWindow>(gone), under = QPointer<QWindow>(gone->transientParent())] {
            const QWindow *focus = QGuiApplication::focusWindow();
            if (focus && focus != gone && focus->isVisible())
                return;
            if (under && under->isVisible() && under != m_window->windowHandle())
                under->requestActivate();
            else if (m_window->isVisible())
                m_window->activateWindow();
        });
}

void FocusKeeper::remember(QWidget *now)
{
    if (now && now->window() == m_window && !qobject_cast<QMenuBar *>(now))
        m_control = now;
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The window is told it is active before Qt hands the focus to the
    // window's focus widget; setting that widget here is what Qt then uses.
    // The reason tells the pages that the user did not move into the field,
    // so they do not read it again.
    if (watched == m_window && event->type() == QEvent::WindowActivate && m_control &&
        m_control->isVisible() && m_control->isEnabled()) {
        QWidget *focus = m_window->focusWidget();
        if (!focus || qobject_cast<QMenuBar *>(focus))
            m_control->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QObject::eventFilter(watched, event);
}
