#pragma once
// What the tank sheet and its pages need from the program that shows them.
//
// How the pieces of sheet/ meet: the form view (in app/) creates a
// TankSheet over a SheetHost, which ReefwickApp implements, and the sheet
// builds the five pages; each page reaches the host through its sheet. The
// pages read and commit the tank through the host's TankDocument, follow
// its tankLoaded signal, read the units and the output font from the
// host's Preferences and follow its signals, read the quick picks, and show
// messages through Desktop. The Results page drives the floating output
// window only through OutputView, which the host creates. Nothing here
// includes app/: the dependency points one way.

#include "storage/QuickPick.h"

class Desktop;
class OutputView;
class Preferences;
class TankDocument;
class QWidget;

class SheetHost {
public:
    virtual TankDocument &document() = 0;
    virtual Preferences &preferences() = 0;
    virtual const QuickPickList &quickPicks() const = 0;
    virtual Desktop &desktop() = 0;

    // A new floating output window, hidden, whose Qt parent (and so its one
    // owner) is `owner`.
    virtual OutputView *createOutputView(QWidget *owner) = 0;

protected:
    ~SheetHost() = default;
};
