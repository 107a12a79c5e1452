#include "platform/Preferences.h"

#include "platform/OutputFont.h"
#include "storage/Settings.h"
#include "storage/UnitSettings.h"

using Settings::Key;

Preferences::Preferences(ProfileStore &profile, QObject *parent) : QObject(parent), m_profile(profile) {}

Preferences::~Preferences()
{
    // No one is left to be told that it failed.
    m_profile.sync();
}

Preferences::SyncHold::SyncHold(Preferences &preferences) : m_preferences(preferences)
{
    ++m_preferences.m_holds;
}

Preferences::SyncHold::~SyncHold()
{
    if (--m_preferences.m_holds == 0)
        m_preferences.sync();
}

void Preferences::sync()
{
    if (m_profile.sync() == ProfileStore::SyncResult::GivenUp)
        emit settingsGivenUp();
}

void Preferences::syncSoon()
{
    if (m_syncAsked || m_holds > 0)
        return;
    m_syncAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_syncAsked = false;
            if (m_holds == 0)
                sync();
        },
        Qt::QueuedConnection);
}

void Preferences::loadUnits()
{
    const StoredUnits stored = readUnitSettings(m_profile);
    if (stored.firstRun) {
        // Written even when the defaults are the units held, so that the
        // next start is no first run.
        writeUnitSettings(m_profile, UnitChoice{});
        syncSoon();
        takeUnits(UnitChoice{});
        return;
    }
    takeUnits(stored.units);
}

void Preferences::setUnits(const UnitChoice &units)
{
    if (units == m_units)
        return;
    writeUnitSettings(m_profile, units);
    syncSoon();
    takeUnits(units);
}

void Preferences::takeUnits(const UnitChoice &units)
{
    if (units == m_units)
        return;
    m_units = units;
    emit unitsChanged(m_units);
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
    // The program is on its way out: the event loop may not come back.
    sync();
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
    syncSoon();
    emit outputFontChanged();
}

void Preferences::setOutputFont(const FontChoice &font, int sizeTenths)
{
    m_font = font;
    Settings::writeString(m_profile, Key::FontFace, m_font.face);
    Settings::writeInt(m_profile, Key::FontSize, sizeTenths);
    syncSoon();
    emit outputFontChanged();
}

double Preferences::wallSafety() const
{
    return Settings::readWallSafety(m_profile);
}

void Preferences::setWallSafety(double target)
{
    Settings::writeWallSafety(m_profile, target);
    syncSoon();
    emit wallSafetyChanged(target);
}

WaterSettings::Entries Preferences::waterEntries(WaterType waterType) const
{
    return WaterSettings::read(m_profile, waterType);
}

void Preferences::setWaterEntries(WaterType waterType, const WaterSettings::Entries &entries)
{
    WaterSettings::write(m_profile, waterType, entries);
    syncSoon();
    emit waterEntriesChanged(waterType);
}

FloorLoadSettings::Entries Preferences::floorLoadEntries() const
{
    return FloorLoadSettings::read(m_profile);
}

void Preferences::setFloorLoadEntries(const FloorLoadSettings::Entries &entries)
{
    FloorLoadSettings::write(m_profile, entries);
    syncSoon();
    emit floorLoadEntriesChanged();
}

LogSettings::Entries Preferences::logEntries() const
{
    return LogSettings::read(m_profile);
}

void Preferences::setLogEntries(const LogSettings::Entries &entries)
{
    LogSettings::write(m_profile, entries);
    syncSoon();
    emit logEntriesChanged();
}

QString Preferences::lastFolder() const
{
    return QString::fromStdString(Settings::readString(m_profile, Key::LastFolder));
}

void Preferences::setLastFolder(const QString &folder)
{
    // Written even when it is the same, as the key is then in the file for
    // anyone to find; the store keeps the file as it is when it already
    // holds the value.
    const bool changed = folder != lastFolder();
    Settings::writeString(m_profile, Key::LastFolder, folder.toStdString());
    syncSoon();
    if (changed)
        emit lastFolderChanged(folder);
}

QString Preferences::makerWebPage() const
{
    return QString::fromStdString(Settings::readString(m_profile, Key::MakerWebPage));
}

QString Preferences::productWebPage() const
{
    return QString::fromStdString(Settings::readString(m_profile, Key::ProductWebPage));
}

bool Preferences::tipsAtStartUp() const
{
    // The key holds 0 for "show" and 1 for "do not show".
    return Settings::readInt(m_profile, Key::TipStartUp) == 0;
}

void Preferences::setTipsAtStartUp(bool show)
{
    const bool before = tipsAtStartUp();
    Settings::writeInt(m_profile, Key::TipStartUp, show ? 0 : 1);
    syncSoon();
    if (show != before)
        emit tipsAtStartUpChanged(show);
}

int Preferences::tipFilePosition() const
{
    return Settings::readInt(m_profile, Key::TipFilePos);
}

void Preferences::setTipFilePosition(int position)
{
    const bool changed = position != tipFilePosition();
    Settings::writeInt(m_profile, Key::TipFilePos, position);
    syncSoon();
    if (changed)
        emit tipPlaceChanged();
}

std::string Preferences::tipTimeStamp() const
{
    return Settings::readString(m_profile, Key::TipTimeStamp);
}

void Preferences::setTipTimeStamp(const std::string &stamp)
{
    const bool changed = stamp != tipTimeStamp();
    Settings::writeString(m_profile, Key::TipTimeStamp, stamp);
    syncSoon();
    if (changed)
        emit tipPlaceChanged();
}
