#pragma once
// The "Water" dialog: for the tank on the pages, its net water volume and
// temperature, and three groups that answer a keeper's weekly questions in
// the user's units (WaterSalinityGroup, WaterDosingGroup,
// WaterChangeGroup). The figures are those of core/WaterText, and Copy
// puts the very lines reefwick-report prints for the same entries on the
// clipboard. The entries are kept in the preferences when the dialog
// closes, however it closes, and come back the next time: kept
// as they are typed, they would rewrite the settings file on every
// keystroke.

#include <QDialog>
#include <QList>

#include "core/Tank.h"
#include "core/Units.h"
#include "platform/HelpTopic.h"

class Desktop;
class Preferences;
class WaterGroup;

class WaterDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr HelpTopic HelpContext = HelpTopic::Water;

    // `tank` is in metres, as the record holds it.
    WaterDialog(const Tank &tank, const UnitChoice &units, Preferences &preferences, Desktop &desktop,
                QWidget *parent = nullptr);

    // The lines for the entries as they stand, UTF-8 with LF line ends.
    QString linesText() const;
    void showHelp();

    void done(int result) override;

private:
    void keepEntries();
    void copyToClipboard();

    Tank m_tank;
    UnitChoice m_units;
    Preferences &m_preferences;
    Desktop &m_desktop;
    QList<WaterGroup *> m_groups;
};
