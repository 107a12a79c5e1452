#pragma once
// One page of the tank property sheet. A page keeps held values and moves
// them to and from its controls in one pass over its field list
// (UpdateData, through CDataExchange). The sheet creates a page's contents
// the first time it is shown: the controls are filled from the held values,
// then OnInitDialog runs; later showings refill the controls.

#include <QString>
#include <QWidget>

class CDataExchange;
class CSheetHost;
class CTankPropSheet;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

class CTankPage : public QWidget {
    Q_OBJECT
public:
    // `sheet` may be null for a page shown on its own.
    CTankPage(const QString &tabLabel, CSheetHost &host, CTankPropSheet *sheet);

    const QString &TabLabel() const { return m_strTabLabel; }
    bool IsInitialized() const { return m_bInitialized; }

    // The sheet makes this page active: created and initialised the first
    // time, refilled from the held values afterwards.
    void Activate();

    // The sheet is leaving this page: read the fields. False keeps the
    // page active (the message has been shown, the faulty field has the
    // focus with its text selected).
    virtual bool OnKillActive();

    // True while the page moves values between its controls and itself;
    // notifications from its controls at that time are the page's own doing.
    bool IsTransferring() const { return m_bTransferring; }

protected:
    // Held values to controls (saveAndValidate false) or controls to held
    // values (true). A failed read returns false and stops at that field.
    virtual bool UpdateData(bool saveAndValidate) = 0;
    // The page's own initial step, after its controls were first filled;
    // it marks the page initialised.
    virtual void OnInitDialog() { m_bInitialized = true; }

    CTankPropSheet *Sheet() const { return m_pSheet; }
    CSheetHost &Host() const { return m_host; }

    // What the entry pages share: the sunken hint box (its text shown as
    // it is, "&" included) and the buttons that make a fixed position of
    // the sheet active (a negative position gives a disabled button).
    QLabel *CreateHintBox();
    QPushButton *CreatePageButton(const QString &caption, const QString &name, int position);
    // The arrow keys on the group's buttons step through the group in its
    // own order (Down and Right forward, Up and Left back, wrapping at
    // either end) and click the button they reach, as radio groups do on
    // Windows. Qt goes by where the buttons stand, which in a grid of two
    // columns leaves some of them out of reach.
    void MoveInGroupOrder(QButtonGroup *group);
    // Sets the tank's unsaved-changes flag, unless the page itself is
    // writing its controls.
    void MarkModified();
    // True for a focus-in that means the user moved into a field: not one
    // the page's own read caused, nor the window coming back to the front.
    bool IsFieldFocusIn(const QEvent *event) const;
    // The field that stopped the latest read, null when it succeeded.
    QLineEdit *FailedField() const { return m_pFailedField; }

    bool m_bInitialized = false;

private:
    friend class CDataExchange;

    QString m_strTabLabel;
    CTankPropSheet *m_pSheet;
    CSheetHost &m_host;
    bool m_bCreated = false;
    bool m_bTransferring = false;
    QLineEdit *m_pFailedField = nullptr;
};
