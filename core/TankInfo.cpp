#include "core/TankInfo.h"

void CTankInfo::Reset()
{
    m_nShape = -1;
    m_nWaterType = -1;
    m_nMaterial = -1;
    m_dLength = -1.0;
    m_dWidth = -1.0;
    m_dHeight = -1.0;
    m_dWallThickness = -1.0;
    m_nSubstrate = -1;
    m_dSubstrateDepth = -1.0;
    m_dAirTemp = -1.0;
    m_dWaterTemp = -1.0;
}

bool CTankInfo::SetAll(int waterType, int material, int shape, double length, double width, double height,
                       double wallThickness, int substrate, double substrateDepth, double airTemp,
                       double waterTemp)
{
    m_nWaterType = waterType;
    m_nMaterial = material;
    m_nShape = shape;
    m_dLength = length;
    m_dWidth = width;
    m_dHeight = height;
    m_dWallThickness = wallThickness;
    m_nSubstrate = substrate;
    m_dSubstrateDepth = substrateDepth;
    m_dAirTemp = airTemp;
    m_dWaterTemp = waterTemp;
    return true;
}

void CTankInfo::SetNewTank()
{
    SetAll(TankCode::Fresh, TankCode::Glass, TankCode::Rectangular, 0.0, 0.0, 0.0, 0.00635,
           TankCode::LargeRock, 0.0, 21.0, 25.0);
}

bool operator==(const CTankInfo &a, const CTankInfo &b)
{
    return a.m_nShape == b.m_nShape && a.m_nWaterType == b.m_nWaterType && a.m_nMaterial == b.m_nMaterial &&
           a.m_dLength == b.m_dLength && a.m_dWidth == b.m_dWidth && a.m_dHeight == b.m_dHeight &&
           a.m_dWallThickness == b.m_dWallThickness && a.m_nSubstrate == b.m_nSubstrate &&
           a.m_dSubstrateDepth == b.m_dSubstrateDepth && a.m_dAirTemp == b.m_dAirTemp &&
           a.m_dWaterTemp == b.m_dWaterTemp;
}
