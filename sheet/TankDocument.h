#pragma once
// The tank being edited and whether it holds unsaved changes. The pages
// commit into it and mark it modified; the form view reads and writes tank
// files through it. Whatever shows either (the availability of Save) follows
// the signals instead of asking after each key press.

#include <QObject>

#include "core/Tank.h"

class TankDocument : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const Tank &tank() const { return m_tank; }
    bool isModified() const { return m_tankModified; }

    // Each signals only a real change, so a page that commits the values it
    // was shown causes no work downstream.
    void setTank(const Tank &tank);
    // A tank begun or opened: tankLoaded follows even when it equals the
    // one held, since the pages may show entries that were never committed.
    void load(const Tank &tank);
    void setModified(bool modified);

signals:
    void tankChanged();
    void tankLoaded();
    void modifiedChanged(bool modified);

private:
    Tank m_tank;
    bool m_tankModified = false;
};
