#pragma once
// What the tank sheet and its pages need from the program that shows them.
//
// How the pieces of sheet/ meet: the form view (in app/) creates a
// TankSheet over a SheetHost, which ReefwickApp implements. The
// sheet registers itself with the host, so that the unit, font and
// output-window notifications reach its pages, and builds the five pages;
// each page reaches the host through its sheet. The pages read and commit
// the tank through the host's TankDocument, read the unit choice and the
// quick picks, and show messages through Desktop. The Results page drives
// the floating output window only through OutputView, which the host
// creates. Nothing here includes app/: the dependency points one way.

#include <QFont>

#include "core/Units.h"
#include "storage/QuickPick.h"

class OutputView;
class TankDocument;
class TankSheet;
class Desktop;
class QWidget;

class SheetHost {
public:
    virtual TankDocument &document() = 0;
    virtual UnitChoice units() const = 0;
    virtual const QuickPickList &quickPicks() const = 0;
    // The font of the report, as the user last chose it.
    virtual QFont outputFont() const = 0;
    virtual Desktop &desktop() = 0;

    // A new floating output window, hidden, whose Qt parent (and so its one
    // owner) is `owner`.
    virtual OutputView *createOutputView(QWidget *owner) = 0;
    // Whether the user wants the output window on the screen.
    virtual bool wantsOutputView() const = 0;

    // The sheet registers itself when it is created and clears the
    // registration when it is destroyed.
    virtual void registerSheet(TankSheet *sheet) = 0;
    virtual TankSheet *registeredSheet() const = 0;

protected:
    ~SheetHost() = default;
};
