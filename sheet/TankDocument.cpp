#include "sheet/TankDocument.h"

void TankDocument::setTank(const Tank &tank)
{
    const bool changed = !(tank == m_tank);
    // Taken even when equal: 0.0 and -0.0 compare equal, yet the tank file
    // writes them differently.
    m_tank = tank;
    if (changed)
        emit tankChanged();
}

void TankDocument::setModified(bool modified)
{
    if (modified == m_tankModified)
        return;
    m_tankModified = modified;
    emit modifiedChanged(modified);
}

void TankDocument::load(const Tank &tank)
{
    setTank(tank);
    emit tankLoaded();
}
