#pragma once
// Gives the keyboard focus back to the control of a window that last had
// it, when the window becomes active again after a menu, a dialog or the
// help window. Qt does so by itself, except when the menu bar held the
// focus as the window lost it: F1 or a command chosen with the keyboard
// while a menu title is highlighted (after Alt+F and Esc) leaves the menu
// bar as the window's focus, and then the sheet's Ctrl+Page Down and the
// like go nowhere until the user clicks into a field.

#include <QObject>
#include <QPointer>

class QWidget;

class FocusKeeper : public QObject {
public:
    // Watches `window`, which owns it.
    explicit FocusKeeper(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember(QWidget *now);

    QWidget *m_window;
    QPointer<QWidget> m_control;
};
