#pragma once
// One page of the tank property sheet. A page keeps held values and moves
// them to and from its controls in one pass over its field list
// (UpdateData). The sheet creates a page's contents the first time it is
// shown: the controls are filled from the held values, then OnInitDialog
// runs; later showings refill the controls.

#include <QString>
#include <QWidget>

class CReefwickApp;
class CTankPropSheet;

class CTankPage : public QWidget {
    Q_OBJECT
public:
    CTankPage(const QString &tabLabel, CTankPropSheet *sheet);

    const QString &TabLabel() const { return m_strTabLabel; }
    bool IsInitialized() const { return m_bInitialized; }

    // The sheet makes this page active: created and initialised the first
    // time, refilled from the held values afterwards.
    void Activate();

    // The sheet is leaving this page: read the fields. False keeps the
    // page active (the message has been shown, the faulty field has the
    // focus with its text selected).
    virtual bool OnKillActive();

protected:
    // Held values to controls (saveAndValidate false) or controls to held
    // values (true). A failed read returns false and stops at that field.
    virtual bool UpdateData(bool saveAndValidate) = 0;
    // The page's own initial step, after its controls were first filled;
    // it marks the page initialised.
    virtual void OnInitDialog() { m_bInitialized = true; }

    CTankPropSheet *Sheet() const { return m_pSheet; }
    CReefwickApp *App() const { return m_pApp; }

    bool m_bInitialized = false;

private:
    QString m_strTabLabel;
    CTankPropSheet *m_pSheet;
    CReefwickApp *m_pApp;
    bool m_bCreated = false;
};
