#pragma once
// What the user has chosen for the whole program: the units, the output
// font, whether the floating output window is wanted and where it stands,
// the wall-strength check's target, the Water dialog's entries, the folder
// of the last file dialog and the Tip of the Day's place. One object, owned
// by the application, holds them; every change is announced by a signal,
// and the windows that show a choice connect to it instead of being told.
// Nothing else in the program reads or writes the settings store.
//
// Each choice is written through the settings key table: the units when
// they are set, the font when it is chosen (and once at start-up, so that
// both keys can be found and edited), the target when it is accepted. The
// output window's wish and place change often while the program runs and
// reach the settings only in saveOutputWindow(), the closing routine.
//
// The writes of one user action reach the settings file together: a setter
// only asks for a sync, which runs once the event loop is back from the
// action (a dialog closed, a command done), and stores every write since in
// one replacement of the file. A SyncHold keeps them back over a longer
// stretch (the start-up, which shows the Tip of the Day in between);
// saveOutputWindow(), the program's way out, syncs at once.

#include <QObject>

#include <QString>
#include <string>

#include "core/Units.h"
#include "platform/FontChoice.h"
#include "storage/FloorLoadSettings.h"
#include "storage/LogSettings.h"
#include "storage/WaterSettings.h"

class ProfileStore;

// The output window's outer rectangle as the settings hold it: the frame's
// left and top, and one past its right and bottom.
struct WindowEdges {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const WindowEdges &, const WindowEdges &) = default;
};

class Preferences : public QObject {
    Q_OBJECT
public:
    explicit Preferences(ProfileStore &profile, QObject *parent = nullptr);
    // Stores what is still held back.
    ~Preferences() override;

    // Keeps every write back until the last hold ends, which syncs.
    class SyncHold {
    public:
        explicit SyncHold(Preferences &preferences);
        ~SyncHold();
        SyncHold(const SyncHold &) = delete;
        SyncHold &operator=(const SyncHold &) = delete;

    private:
        Preferences &m_preferences;
    };
    // Stores every write held back, now. A sync that gives the settings up
    // (their lock is held by a program that does not let go) announces it
    // with settingsGivenUp, once in a run.
    void sync();

    // The start-up reads, in the order the program makes them. On a first
    // run the default units are written; the output font is built for a
    // screen of `dpi` pixels per inch. The units are read from the settings
    // here only: a settings file that another program changes while this
    // one runs is taken at the next start.
    void loadUnits();
    void loadOutputWindow();
    void loadOutputFont(int dpi);

    // The units the program shows its figures in. setUnits is the one way
    // they change: a choice that differs from the one held is kept, saved
    // and announced with unitsChanged; the same choice again does nothing.
    const UnitChoice &units() const { return m_units; }
    void setUnits(const UnitChoice &units);

    const FontChoice &outputFontChoice() const { return m_font; }
    QFont outputFont() const { return toQFont(m_font); }
    // `sizeTenths` is what the font settings key keeps: the size in tenths
    // of a point as the dialog reported it.
    void setOutputFont(const FontChoice &font, int sizeTenths);

    bool outputWindowWanted() const { return m_outputWindowWanted; }
    void setOutputWindowWanted(bool wanted);
    const WindowEdges &outputWindowEdges() const { return m_outputWindowEdges; }
    void setOutputWindowEdges(const WindowEdges &edges) { m_outputWindowEdges = edges; }
    void saveOutputWindow();

    double wallSafety() const;
    void setWallSafety(double target);

    // The Water dialog's entries for a tank of `waterType` (each water type
    // keeps its own target salinity).
    WaterSettings::Entries waterEntries(WaterType waterType) const;
    void setWaterEntries(WaterType waterType, const WaterSettings::Entries &entries);

    // The Floor Load dialog's stand: its legs and masses.
    FloorLoadSettings::Entries floorLoadEntries() const;
    void setFloorLoadEntries(const FloorLoadSettings::Entries &entries);

    // The Log window's days, chart, target ranges and kit uncertainties.
    LogSettings::Entries logEntries() const;
    void setLogEntries(const LogSettings::Entries &entries);

    // Where a file dialog was last accepted; empty for none.
    QString lastFolder() const;
    void setLastFolder(const QString &folder);

    // The two web addresses of the Help menu, as the settings hold them
    // (the program never writes them).
    QString makerWebPage() const;
    QString productWebPage() const;

    // The Tip of the Day: whether it comes at start-up, where in the tips
    // file the next one starts and the time stamp of the file that position
    // belongs to (TipDialog::fileTimeStamp).
    bool tipsAtStartUp() const;
    void setTipsAtStartUp(bool show);
    int tipFilePosition() const;
    void setTipFilePosition(int position);
    std::string tipTimeStamp() const;
    void setTipTimeStamp(const std::string &stamp);

signals:
    void unitsChanged(const UnitChoice &units);
    void outputFontChanged();
    void outputWindowWantedChanged(bool wanted);
    void wallSafetyChanged(double target);
    void waterEntriesChanged(WaterType waterType);
    void floorLoadEntriesChanged();
    void logEntriesChanged();
    void lastFolderChanged(const QString &folder);
    void tipsAtStartUpChanged(bool show);
    // The tips file position or its time stamp.
    void tipPlaceChanged();
    // The settings could not be written and are given up for the rest of
    // the run: another program holds their lock and does not let go.
    void settingsGivenUp();

private:
    // Holds `units` and announces them, when they differ from those held.
    void takeUnits(const UnitChoice &units);
    // Asks for a sync once the event loop is back, unless one is asked for
    // already or a hold keeps it back.
    void syncSoon();

    ProfileStore &m_profile;
    int m_holds = 0;
    bool m_syncAsked = false;
    UnitChoice m_units;
    FontChoice m_font;
    bool m_outputWindowWanted = false;
    WindowEdges m_outputWindowEdges;
};
