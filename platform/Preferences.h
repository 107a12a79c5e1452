#pragma once
// What the user has chosen for the whole program: the units, the output
// font, whether the floating output window is wanted and where it stands,
// and the wall-strength check's target. One object, owned by the
// application, holds them; every change is announced by a signal, and the
// windows that show a choice connect to it instead of being told.
//
// Each choice is written through the settings key table: the units when
// they are set, the font when it is chosen (and once at start-up, so that
// both keys can be found and edited), the target when it is accepted. The
// output window's wish and place change often while the program runs and
// reach the settings only in saveOutputWindow(), the closing routine.

#include <QObject>

#include "core/Units.h"
#include "platform/FontChoice.h"
#include "platform/WaterEntries.h"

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

    // The start-up reads, in the order the program makes them. On a first
    // run the default units are written; the output font is built for a
    // screen of `dpi` pixels per inch.
    void loadUnits();
    void loadOutputWindow();
    void loadOutputFont(int dpi);

    const UnitChoice &units() const { return m_units; }
    // Announced even when nothing changed: a page that shows typed but
    // unread numbers reads them on the way.
    void setUnits(const UnitChoice &units, bool save = true);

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

    // The Water dialog's entries, with a signal of their own.
    WaterEntries &water() { return m_water; }

signals:
    void unitsChanged();
    void outputFontChanged();
    void outputWindowWantedChanged(bool wanted);
    void wallSafetyChanged(double target);

private:
    ProfileStore &m_profile;
    UnitChoice m_units;
    FontChoice m_font;
    bool m_outputWindowWanted = false;
    WindowEdges m_outputWindowEdges;
    WaterEntries m_water{m_profile};
};
