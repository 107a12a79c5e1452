#include "wizard/TankDocument.h"

void CTankDocument::SetTank(const CTankInfo &tank)
{
    const bool changed = !(tank == m_tank);
    // Taken even when equal: 0.0 and -0.0 compare equal, yet the tank file
    // writes them differently.
    m_tank = tank;
    if (changed)
        emit tankChanged();
}

void CTankDocument::SetModified(bool modified)
{
    if (modified == m_bTankModified)
        return;
    m_bTankModified = modified;
    emit modifiedChanged(modified);
}
