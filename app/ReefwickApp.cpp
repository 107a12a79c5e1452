#include "app/ReefwickApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/MainWindow.h"
#include "app/OutputWindow.h"
#include "platform/Desktop.h"
#include "platform/FileText.h"
#include "sheet/TankSheet.h"
#include "storage/Settings.h"
#include "storage/UnitSettings.h"

using Settings::Key;

ReefwickApp::ReefwickApp(ProfileStore &profile, Desktop &desktop) : m_profile(profile), m_desktop(desktop) {}

ReefwickApp::~ReefwickApp()
{
    // The main frame owns the form view, which owns the sheet and with it
    // the output window; all of them still reach this object while they go,
    // so the frame goes first, while every member is whole.
    m_mainWindow.reset();
}

MainWindow *ReefwickApp::mainWindow() const
{
    return m_mainWindow.get();
}

QWidget *ReefwickApp::dialogOwner() const
{
    return m_mainWindow.get();
}

void ReefwickApp::registerSheet(TankSheet *sheet)
{
    m_sheet = sheet;
}

TankSheet *ReefwickApp::registeredSheet() const
{
    return m_sheet.data();
}

OutputView *ReefwickApp::createOutputView(QWidget *owner)
{
    return new OutputWindow(this, owner);
}

UnitChoice ReefwickApp::units() const
{
    return {m_lengthUnit, m_volumeUnit, m_massUnit, m_weightUnit, m_heatUnit, m_temperatureUnit};
}

void ReefwickApp::loadUnitSettings()
{
    const StoredUnits stored = readUnitSettings(m_profile);
    if (stored.firstRun) {
        setUnits(UnitCode::DefaultLength, UnitCode::DefaultVolume, UnitCode::DefaultMass,
                 UnitCode::DefaultWeight, UnitCode::DefaultHeat, UnitCode::DefaultTemperature, true);
        return;
    }
    m_lengthUnit = stored.units.length;
    m_volumeUnit = stored.units.volume;
    m_massUnit = stored.units.mass;
    m_weightUnit = stored.units.weight;
    m_heatUnit = stored.units.heat;
    m_temperatureUnit = stored.units.temperature;
}

void ReefwickApp::saveUnitSettings()
{
    writeUnitSettings(m_profile, units());
}

void ReefwickApp::setUnits(int length, int volume, int mass, int weight, int heat, int temperature, bool save)
{
    m_lengthUnit = length;
    m_volumeUnit = volume;
    m_massUnit = mass;
    m_weightUnit = weight;
    m_heatUnit = heat;
    m_temperatureUnit = temperature;
    if (TankSheet *sheet = registeredSheet())
        sheet->convertUnits();
    if (save)
        saveUnitSettings();
}

void ReefwickApp::loadOutputWindowSettings()
{
    m_outputWindowWanted = Settings::readInt(m_profile, Key::OutputWindow) == 1;
    m_outputLeft = Settings::readInt(m_profile, Key::OWX1);
    m_outputTop = Settings::readInt(m_profile, Key::OWY1);
    m_outputRight = Settings::readInt(m_profile, Key::OWX2);
    m_outputBottom = Settings::readInt(m_profile, Key::OWY2);
}

void ReefwickApp::saveOutputWindowSettings()
{
    Settings::writeInt(m_profile, Key::OutputWindow, m_outputWindowWanted ? 1 : 0);
    Settings::writeInt(m_profile, Key::OWX1, m_outputLeft);
    Settings::writeInt(m_profile, Key::OWY1, m_outputTop);
    Settings::writeInt(m_profile, Key::OWX2, m_outputRight);
    Settings::writeInt(m_profile, Key::OWY2, m_outputBottom);
}

void ReefwickApp::toggleOutputWindow()
{
    // Only the wish changes here; it reaches the settings when the program
    // closes.
    m_outputWindowWanted = !m_outputWindowWanted;
    if (TankSheet *sheet = registeredSheet())
        sheet->followOutputWindowWish();
}

void ReefwickApp::updateToggleOutputAction(QAction *action) const
{
    action->setEnabled(true);
    action->setCheckable(true);
    action->setChecked(m_outputWindowWanted);
}

QString ReefwickApp::dataFilePath(const QString &name)
{
    return dataFilePath(name, QCoreApplication::applicationDirPath());
}

QString ReefwickApp::dataFilePath(const QString &name, const QString &programDir)
{
    // Anything under the name counts as the user's copy, even a file that
    // cannot be read: it is refused with the usual message rather than
    // silently passed over for another catalogue.
    if (QFileInfo(name).exists() || QFileInfo(name).isSymLink())
        return name;
    const QString installed =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("reefwick/") + name);
    if (!installed.isEmpty())
        return installed;
    // res/CMakeLists.txt copies the data files to <build>/data, and the
    // program is built in <build>/app.
    if (!programDir.isEmpty()) {
        const QString built = QDir::cleanPath(programDir + QStringLiteral("/../data/") + name);
        if (QFileInfo(built).isFile())
            return built;
    }
    return name;
}

bool ReefwickApp::loadQuickPicks()
{
    const QString path = dataFilePath(QString::fromLatin1(QuickPickFile::FileName));
    return QuickPickFile::load(FileText::localPath(path), m_quickPicks);
}

void ReefwickApp::showHelpTopic(int contextId)
{
    m_desktop.showHelpTopic(contextId);
}

void ReefwickApp::showHelpContents()
{
    m_desktop.showHelpContents();
}
