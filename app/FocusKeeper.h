#pragma once
// Gives the keyboard focus back to the control of a window that last had
// it, when the window becomes active again after a menu, a dialog or the
// help window. Qt does so by itself, except when the menu bar held the
// focus as the window lost it: F1 or a command chosen with the keyboard
// while a menu title is highlighted (after Alt+F and Esc) leaves the menu
// bar as the window's focus, and then the sheet's Ctrl+Page Down and the
// like go nowhere until the user clicks into a field.
//
// It also hands the keyboard back when one of the program's windows that
// had it goes away (a dialog, a message box, the file dialog, the Tip of the
// Day): to the window it stood over, else to the watched window. A window
// manager does that for its transient windows; on an X server without one
// the keyboard would stay with nobody, and the next key (Ctrl+N, say) would
// do nothing until a click. Under a window manager the window asked for is
// the one the manager activates anyway.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class FocusKeeper : public QObject {
public:
    // Watches `window`, which owns it.
    explicit FocusKeeper(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember(QWidget *now);
    void watch(QWindow *focusWindow);
    void handBack(QWindow *gone);

    QWidget *m_window;
    QPointer<QWidget> m_control;
    QMetaObject::Connection m_watching;
};
