#pragma once
// The tank being edited and whether it holds unsaved changes. The pages
// commit into it and mark it modified; the form view reads and writes tank
// files through it. Whatever shows either (the availability of Save) follows
// the signals instead of asking after each key press.

#include <QObject>

#include "core/TankInfo.h"

class CTankDocument : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const CTankInfo &Tank() const { return m_tank; }
    bool IsModified() const { return m_bTankModified; }

    // Each signals only a real change, so a page that commits the values it
    // was shown causes no work downstream.
    void SetTank(const CTankInfo &tank);
    void SetModified(bool modified);

signals:
    void tankChanged();
    void modifiedChanged(bool modified);

private:
    CTankInfo m_tank;
    bool m_bTankModified = false;
};
