#include "app/ReefwickApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/MainFrame.h"
#include "app/OutputWnd.h"
#include "platform/Desktop.h"
#include "platform/FileText.h"
#include "storage/Settings.h"
#include "storage/UnitSettings.h"
#include "wizard/TankPropSheet.h"

using Settings::Key;

CReefwickApp::CReefwickApp(ProfileStore &profile, Desktop &desktop) : m_profile(profile), m_desktop(desktop)
{
}

CReefwickApp::~CReefwickApp()
{
    // The main frame owns the form view, which owns the sheet and with it
    // the output window; all of them still reach this object while they go,
    // so the frame goes first, while every member is whole.
    m_pMainFrame.reset();
}

CMainFrame *CReefwickApp::MainFrame() const
{
    return m_pMainFrame.get();
}

QWidget *CReefwickApp::MainWindow() const
{
    return m_pMainFrame.get();
}

void CReefwickApp::RegisterSheet(CTankPropSheet *sheet)
{
    m_hWndSheet = sheet;
}

CTankPropSheet *CReefwickApp::RegisteredSheet() const
{
    return m_hWndSheet.data();
}

COutputView *CReefwickApp::CreateOutputView(QWidget *owner)
{
    return new COutputWnd(this, owner);
}

UnitChoice CReefwickApp::Units() const
{
    return {m_nLengthUnit, m_nVolumeUnit, m_nMassUnit, m_nWeightUnit, m_nHeatUnit, m_nTemperatureUnit};
}

void CReefwickApp::LoadUnitSettings()
{
    const StoredUnits stored = ReadUnitSettings(m_profile);
    if (stored.firstRun) {
        SetUnits(UnitCode::DefaultLength, UnitCode::DefaultVolume, UnitCode::DefaultMass,
                 UnitCode::DefaultWeight, UnitCode::DefaultHeat, UnitCode::DefaultTemperature, true);
        return;
    }
    m_nLengthUnit = stored.units.length;
    m_nVolumeUnit = stored.units.volume;
    m_nMassUnit = stored.units.mass;
    m_nWeightUnit = stored.units.weight;
    m_nHeatUnit = stored.units.heat;
    m_nTemperatureUnit = stored.units.temperature;
}

void CReefwickApp::SaveUnitSettings()
{
    WriteUnitSettings(m_profile, Units());
}

void CReefwickApp::SetUnits(int length, int volume, int mass, int weight, int heat, int temperature,
                            bool save)
{
    m_nLengthUnit = length;
    m_nVolumeUnit = volume;
    m_nMassUnit = mass;
    m_nWeightUnit = weight;
    m_nHeatUnit = heat;
    m_nTemperatureUnit = temperature;
    if (CTankPropSheet *sheet = RegisteredSheet())
        sheet->OnUnitsChanged();
    if (save)
        SaveUnitSettings();
}

void CReefwickApp::LoadOutputWindowSettings()
{
    m_bShowOutputWnd = Settings::ReadInt(m_profile, Key::OutputWindow) == 1;
    m_nOWX1 = Settings::ReadInt(m_profile, Key::OWX1);
    m_nOWY1 = Settings::ReadInt(m_profile, Key::OWY1);
    m_nOWX2 = Settings::ReadInt(m_profile, Key::OWX2);
    m_nOWY2 = Settings::ReadInt(m_profile, Key::OWY2);
}

void CReefwickApp::SaveOutputWindowSettings()
{
    Settings::WriteInt(m_profile, Key::OutputWindow, m_bShowOutputWnd ? 1 : 0);
    Settings::WriteInt(m_profile, Key::OWX1, m_nOWX1);
    Settings::WriteInt(m_profile, Key::OWY1, m_nOWY1);
    Settings::WriteInt(m_profile, Key::OWX2, m_nOWX2);
    Settings::WriteInt(m_profile, Key::OWY2, m_nOWY2);
}

void CReefwickApp::OnToggleOutputWnd()
{
    // Only the wish changes here; it reaches the settings when the program
    // closes.
    m_bShowOutputWnd = !m_bShowOutputWnd;
    if (CTankPropSheet *sheet = RegisteredSheet())
        sheet->OnOutputWindowToggled();
}

void CReefwickApp::OnUpdateToggleOutputWnd(QAction *action) const
{
    action->setEnabled(true);
    action->setCheckable(true);
    action->setChecked(m_bShowOutputWnd);
}

QString CReefwickApp::DataFilePath(const QString &name)
{
    return DataFilePath(name, QCoreApplication::applicationDirPath());
}

QString CReefwickApp::DataFilePath(const QString &name, const QString &programDir)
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

bool CReefwickApp::LoadQuickPicks()
{
    const QString path = DataFilePath(QString::fromLatin1(QuickPickFile::FileName));
    return QuickPickFile::Load(FileText::LocalPath(path), m_arrQuickPicks);
}

void CReefwickApp::ShowHelpTopic(int contextId)
{
    m_desktop.ShowHelpTopic(contextId);
}

void CReefwickApp::ShowHelpContents()
{
    m_desktop.ShowHelpContents();
}
