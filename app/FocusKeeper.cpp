#include "app/FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>

FocusKeeper::FocusKeeper(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { remember(now); });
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
