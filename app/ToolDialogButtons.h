#pragma once
// The button row of the Tools dialogs (Wall Strength, Water): Copy at the
// left, Help and Close at the right, with F1 for Help as well. Close is the
// default button, so Enter in an entry box closes the dialog; Copy and Help
// never become the default.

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
