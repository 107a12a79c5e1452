#pragma once
// The button row of the Tools dialogs (Wall Strength, Water): Copy at the
// left, Help and Close at the right, with F1 for Help as well. None is the
// dialog's default button: Enter in an entry box takes what was typed and
// the dialog stays, so that the figures just typed for can be read; Esc
// and Close close it (Space presses the button that has the focus).

#include <QCoreApplication>
#include <functional>

class QDialog;
class QHBoxLayout;

class ToolDialogButtons {
    Q_DECLARE_TR_FUNCTIONS(ToolDialogButtons)

public:
    // Makes the row in `dialog` and wires it: Copy calls `copy`, Help and
    // F1 call `help`, Close accepts the dialog. The caller places the row.
    static QHBoxLayout *make(QDialog &dialog, std::function<void()> copy, std::function<void()> help);
};
