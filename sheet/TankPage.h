#pragma once
// One page of the tank property sheet. A page edits the tank in the
// document directly: it shows the document's tank in its controls
// (showValues) and reads its fields back into the document in its fixed
// order (readFields, through the program's number rule in FieldReader). A
// number field bound to a figure of the tank is a TankField (see
// TankField.h for adding one); the page keeps no copy of a tank value. The
// sheet fills a page's controls the first time it is shown, then
// setUpPage runs; later showings fill them again.
//
// What the entry pages have in common lives here, once: the hint box and
// the hints of fields, the read that comes before a radio click (and may
// refuse it), and the change of units. A page brings only its controls,
// its fields and its rules.

#include <QButtonGroup>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Tank.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankField.h"

class FieldReader;
struct UnitChoice;
class TankSheet;
class QLabel;
class QLineEdit;
class QPushButton;

class TankPage : public QWidget {
    Q_OBJECT
public:
    // `sheet` may be null for a page shown on its own.
    TankPage(const QString &tabLabel, SheetHost &host, TankSheet *sheet);

    const QString &tabLabel() const { return m_tabLabel; }
    bool isInitialized() const { return m_initialized; }

    // The sheet makes this page active: created and initialised the first
    // time, filled from the document afterwards.
    void activate();

    // The sheet is leaving this page: read the fields. False keeps the
    // page active (the message has been shown, the faulty field has the
    // focus with its text selected).
    virtual bool mayLeave();

    // The document's tank to the controls.
    void showValues();
    // The controls to the document's tank. A field that does not read stops
    // the read and returns false: its message has been shown, it has the
    // focus with its text selected, and the figures of the fields after it
    // stay as the document held them.
    bool readFields();

    // True while the page moves values between its controls and the
    // document; notifications from its controls at that time are the page's
    // own doing.
    bool isTransferring() const { return m_transferring; }

    // A tank begun or opened: the controls show it, once the page has been
    // shown.
    virtual void showTank();
    // Reads the fields into the document when the page has been shown
    // (an unshown page's controls hold nothing of the user's). False when
    // a field did not read: its message has been shown.
    bool commit();

protected:
    // A number field bound to the tank's `figure`, shown in the user's
    // length or temperature unit; the page owns it. See TankField.h.
    TankField *addLengthField(QLineEdit *edit, QLabel *unitLabel, double Tank::*figure, FieldLimits limits);
    TankField *addTemperatureField(QLineEdit *edit, QLabel *unitLabel, double Tank::*figure,
                                   FieldLimits celsius, FieldLimits other);
    // Reads `field` into `tank` and tests its range.
    static void readField(FieldReader &reader, Tank &tank, const TankField &field);
    // The checked button of `group` into `code` (-1 for none), as the
    // reader takes choices.
    template <typename Code>
    static void readChoice(FieldReader &reader, const QButtonGroup *group, Code &code)
    {
        int id = codeOf(code);
        readChoiceId(reader, group, id);
        code = Code{id};
    }

    // The page's own halves of showValues and readFields. The bound fields
    // are shown before fillControls runs (it shows the choices); readControls
    // reads the fields and the choices into `tank`, in the page's order.
    virtual void fillControls() {}
    virtual void readControls(FieldReader & /*reader*/, Tank & /*tank*/) {}
    // The page's own initial step, after its controls were first filled
    // and the page was marked initialised.
    virtual void setUpPage() {}

    TankSheet *sheet() const { return m_sheet; }
    SheetHost &host() const { return m_host; }

    // What the entry pages share: the sunken hint box (its text shown as
    // it is, "&" included, set through setHint) and the buttons that make a
    // fixed position of the sheet active (a negative position gives a
    // disabled button).
    QLabel *createHintBox();
    void setHint(const QString &hint);
    // `field` shows `hint` in the hint box whenever the user moves into it.
    // The page is read first, so nothing typed is lost when the hint is
    // written; a read that fails leaves the focus on the faulty field, and
    // the hint shown is then that field's.
    void showHintOnFocus(QLineEdit *field, const QString &hint);
    // Shift+F1 and a click on `control` show `hint`: the hint box explains
    // a field only once the user is in it, What's This before.
    static void setWhatsThisHint(QWidget *control, const QString &hint);
    // A radio click is about to rewrite the page: what was typed since the
    // last read is taken in first. A read that fails refuses the click (the
    // message has been shown, the text stays for the user to correct, and
    // `group` shows the document's `choice` again, as it was before the
    // read) and returns false, unless `goAhead`, given the field that
    // failed, lets the click through.
    template <typename Code>
    bool readBeforeClick(QButtonGroup *group, Code Tank::*choice,
                         const std::function<bool(QLineEdit *failed)> &goAhead = {})
    {
        const Code before = host().document().tank().*choice;
        if (readsBeforeClick(goAhead))
            return true;
        // The failed read may have taken the clicked button in before it
        // stopped.
        Tank tank = host().document().tank();
        tank.*choice = before;
        host().document().setTank(tank);
        showRefusedChoice(group, codeOf(before));
        return false;
    }
    // Writes `code` as the document's `choice`.
    template <typename Code> void setChoice(Code Tank::*choice, Code code)
    {
        Tank tank = host().document().tank();
        tank.*choice = code;
        host().document().setTank(tank);
    }
    QPushButton *createPageButton(const QString &caption, const QString &name, int position);
    // The arrow keys on the group's buttons step through the group in its
    // own order (Down and Right forward, Up and Left back, wrapping at
    // either end) and click the button they reach, as radio groups do on
    // Windows. Qt goes by where the buttons stand, which in a grid of two
    // columns leaves some of them out of reach.
    void moveInGroupOrder(QButtonGroup *group);
    // Sets the tank's unsaved-changes flag, unless the page itself is
    // writing its controls.
    void markModified();
    // The field that stopped the latest read, null when it succeeded.
    QLineEdit *failedField() const { return m_failedField; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    bool m_initialized = false;

private:
    static void readChoiceId(FieldReader &reader, const QButtonGroup *group, int &id);
    bool readsBeforeClick(const std::function<bool(QLineEdit *failed)> &goAhead);
    void showRefusedChoice(QButtonGroup *group, int code);
    // Reads what the fields show, in the units they show it in, and shows
    // it again under `units`.
    void onUnitsChanged(const UnitChoice &units);
    const QString *hintFor(const QLineEdit *field) const;
    // True for a focus-in that means the user moved into a field: not one
    // the page's own read caused, nor the window coming back to the front.
    bool isFieldFocusIn(const QEvent *event) const;

    friend class FieldReader;

    QString m_tabLabel;
    TankSheet *m_sheet;
    SheetHost &m_host;
    bool m_created = false;
    bool m_transferring = false;
    QLineEdit *m_failedField = nullptr;
    QLabel *m_hintLabel = nullptr;
    std::vector<std::pair<const QLineEdit *, QString>> m_fieldHints;
    std::vector<std::unique_ptr<TankField>> m_fields;
};
