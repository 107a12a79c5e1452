#pragma once
// One page of the tank property sheet. A page keeps held values; it shows
// them in its controls (showValues) and reads its fields back in its fixed
// order (readFields, through the program's number rule in FieldReader). The
// sheet fills a page's controls from the held values the first time it is
// shown, then setUpPage runs; later showings refill the controls.
//
// What the entry pages have in common lives here, once: the hint box and
// the hints of fields, the read that comes before a radio click (and may
// refuse it), and the change of units in its one order. A page brings only
// its fields, its rules and its conversion.

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class FieldReader;
class SheetHost;
class TankSheet;
class QButtonGroup;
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
    // time, refilled from the held values afterwards.
    void activate();

    // The sheet is leaving this page: read the fields. False keeps the
    // page active (the message has been shown, the faulty field has the
    // focus with its text selected).
    virtual bool mayLeave();

    // The held values to the controls.
    void showValues();
    // The controls to the held values. A field that does not read stops the
    // read and returns false: its message has been shown, it has the focus
    // with its text selected, and the fields after it keep their held values.
    bool readFields();

    // True while the page moves values between its controls and itself;
    // notifications from its controls at that time are the page's own doing.
    bool isTransferring() const { return m_transferring; }

    // The user picked other units. A page whose numbers follow one of them
    // reads its fields first, while they still show the old unit, so that
    // the old unit's ranges apply; then converts what it holds and shows it
    // under the new labels. With `refresh` false (or before the page is
    // first shown) only the held values change. Pages without such numbers
    // are left alone.
    void convertUnits(bool refresh);

    // The open tank's record to the page: held values, and the controls once
    // the page has been shown.
    virtual void loadFromTank() {}
    // The page's values to the record, read from its controls first when it
    // has been shown. False when a field did not read: its message has been
    // shown, and the record takes the values held before it.
    virtual bool commitToTank() { return true; }

protected:
    static constexpr int NoUnit = -1;
    // For a page whose numbers are shown in one of the user's units: the
    // code they are to be shown in now, and the conversion of the held
    // numbers and unit labels from one code to another.
    virtual int wantedUnit() const { return NoUnit; }
    virtual void convertHeldValues(int /*from*/, int /*to*/) {}
    // Called once by such a page's constructor, with the code its initial
    // held numbers are in; they are converted to the wanted unit.
    void holdValuesIn(int unit);
    // The code the held numbers are in now.
    int displayUnit() const { return m_displayUnit; }

    // The page's own halves of showValues and readFields: its controls and
    // its fields, in the page's order.
    virtual void fillControls() = 0;
    virtual void readControls(FieldReader &reader) = 0;
    // The page's own initial step, after its controls were first filled
    // and the page was marked initialised.
    virtual void setUpPage() {}

    TankSheet *sheet() const { return m_sheet; }
    SheetHost &host() const { return m_host; }

    // What the entry pages share: the sunken hint box (its text shown as
    // it is, "&" included, set through setHint) and the buttons that make a fixed position of
    // the sheet active (a negative position gives a disabled button).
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
    // `group` shows `held` again) and returns false, unless `goAhead`, given
    // the field that failed, lets the click through.
    bool readBeforeClick(QButtonGroup *group, int &held,
                         const std::function<bool(QLineEdit *failed)> &goAhead = {});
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
    int m_displayUnit = NoUnit;
};
