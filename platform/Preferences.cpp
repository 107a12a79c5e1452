#include "platform/Preferences.h"

#include "platform/OutputFont.h"
#include "storage/Settings.h"
#include "storage/UnitSettings.h"

using Settings::Key;

Preferences::Preferences(ProfileStore &profile, QObject *parent) : QObject(parent), m_profile(profile) {}

void Preferences::loadUnits()
{
    const StoredUnits stored = readUnitSettings(m_profile);
    if (stored.firstRun) {
        setUnits(UnitChoice{}, true);
        return;
    }
    m_units = stored.units;
}

void Preferences::setUnits(const UnitChoice &units, bool save)
{
    m_units = units;
    emit unitsChanged();
    if (save)
        writeUnitSettings(m_profile, m_units);
}

void Preferences::loadOutputWindow()
{
    m_outputWindowWanted = Settings::readInt(m_profile, Key::OutputWindow) == 1;
    m_outputWindowEdges = {Settings::readInt(m_profile, Key::OWX1), Settings::readInt(m_profile, Key::OWY1),
                           Settings::readInt(m_profile, Key::OWX2), Settings::readInt(m_profile, Key::OWY2)};
}

void Preferences::setOutputWindowWanted(bool wanted)
{
    if (wanted == m_outputWindowWanted)
        return;
    m_outputWindowWanted = wanted;
    emit outputWindowWantedChanged(wanted);
}

void Preferences::saveOutputWindow()
{
    Settings::writeInt(m_profile, Key::OutputWindow, m_outputWindowWanted ? 1 : 0);
    Settings::writeInt(m_profile, Key::OWX1, m_outputWindowEdges.left);
    Settings::writeInt(m_profile, Key::OWY1, m_outputWindowEdges.top);
    Settings::writeInt(m_profile, Key::OWX2, m_outputWindowEdges.right);
    Settings::writeInt(m_profile, Key::OWY2, m_outputWindowEdges.bottom);
}

void Preferences::loadOutputFont(int dpi)
{
    const int size = Settings::readInt(m_profile, Key::FontSize);
    const std::string face = Settings::readString(m_profile, Key::FontFace);
    m_font = outputFontDescription(face, size, dpi);
    // Both are written back every time, so that they can be found and
    // edited after the first start; the size as read, not recomputed.
    Settings::writeString(m_profile, Key::FontFace, m_font.face);
    Settings::writeInt(m_profile, Key::FontSize, size);
    emit outputFontChanged();
}

void Preferences::setOutputFont(const FontChoice &font, int sizeTenths)
{
    m_font = font;
    Settings::writeString(m_profile, Key::FontFace, m_font.face);
    Settings::writeInt(m_profile, Key::FontSize, sizeTenths);
    emit outputFontChanged();
}

double Preferences::wallSafety() const
{
    return Settings::readWallSafety(m_profile);
}

void Preferences::setWallSafety(double target)
{
    Settings::writeWallSafety(m_profile, target);
    emit wallSafetyChanged(target);
}
