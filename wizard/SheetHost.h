#pragma once
// What the tank sheet and its pages need from the program that shows them.
//
// How the pieces of wizard/ meet: the form view (in app/) creates a
// CTankPropSheet over a CSheetHost, which CReefwickApp implements. The
// sheet registers itself with the host, so that the unit, font and
// output-window notifications reach its pages, and builds the five pages;
// each page reaches the host through its sheet. The pages read and commit
// the tank through the host's CTankDocument, read the unit choice and the
// quick picks, and show messages through Desktop. The Results page drives
// the floating output window only through COutputView, which the host
// creates. Nothing here includes app/: the dependency points one way.

#include <QFont>

#include "core/Units.h"
#include "storage/QuickPick.h"

class COutputView;
class CTankDocument;
class CTankPropSheet;
class Desktop;
class QWidget;

class CSheetHost {
public:
    virtual CTankDocument &Document() = 0;
    virtual UnitChoice Units() const = 0;
    virtual const CQuickPickArray &QuickPicks() const = 0;
    // The font of the report, as the user last chose it.
    virtual QFont OutputFont() const = 0;
    virtual Desktop &GetDesktop() = 0;

    // A new floating output window, hidden, whose Qt parent (and so its one
    // owner) is `owner`.
    virtual COutputView *CreateOutputView(QWidget *owner) = 0;
    // Whether the user wants the output window on the screen.
    virtual bool WantsOutputView() const = 0;

    // The sheet registers itself when it is created and clears the
    // registration when it is destroyed.
    virtual void RegisterSheet(CTankPropSheet *sheet) = 0;
    virtual CTankPropSheet *RegisteredSheet() const = 0;

protected:
    ~CSheetHost() = default;
};
