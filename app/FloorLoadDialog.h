#pragma once
// The "Floor Load" dialog: what the tank on the pages puts on the floor.
// The user gives the stand's footprint, its legs, its own mass and the mass
// of what the report leaves out (rock, a sump, equipment); the dialog shows
// the whole load, the pressure on the footprint in kPa and psf and, with
// legs, the load on each leg if the stand shares it equally, with what a
// home's floor is designed for said in words beside them. It never judges:
// whether a floor carries a load depends on what no calculator knows.
//
// The footprint starts as the tank's outside footprint, rounded up to the
// hundredth of the length unit; the other entries are kept in the settings
// (through Preferences) when the dialog closes and come back the next
// time. An entry that does not read is refused when it is left, with its
// field keeping the focus, and Close refuses it as well; Copy puts on the
// clipboard the lines reefwick-report --floor prints for the same entries.

#include <QDialog>
#include <optional>

#include "core/FloorLoad.h"
#include "core/Tank.h"
#include "core/Units.h"
#include "platform/HelpTopic.h"

class Desktop;
class Preferences;
class QLabel;
class QLineEdit;
class QSpinBox;

class FloorLoadDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr HelpTopic HelpContext = HelpTopic::FloorLoad;

    // `tank` is in metres, as the record holds it.
    FloorLoadDialog(const Tank &tank, const UnitChoice &units, Preferences &preferences, Desktop &desktop,
                    QWidget *parent = nullptr);

    // The lines for the entries as they stand, with LF line ends; empty
    // while an entry does not read.
    QString linesText() const;
    void showHelp();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What an entry holds, in SI units; none when it does not read or lies
    // outside what it takes, with the message that says so.
    std::optional<double> entry(const QLineEdit *edit, QString *problem = nullptr) const;
    std::optional<FloorLoad::Stand> stand() const;
    // Says what is wrong with `edit` and gives it the focus again.
    void refuse(QLineEdit *edit, const QString &problem);
    void recalculate();
    void copyToClipboard();

    UnitChoice m_units;
    Preferences &m_preferences;
    Desktop &m_desktop;
    double m_tankWeight = 0.0; // N, the report's approximate total weight

    QLineEdit *m_lengthEdit = nullptr;
    QLineEdit *m_widthEdit = nullptr;
    QSpinBox *m_legsSpin = nullptr;
    QLineEdit *m_standEdit = nullptr;
    QLineEdit *m_extraEdit = nullptr;
    QLabel *m_loadLabel = nullptr;
    QLabel *m_pressureLabel = nullptr;
    QLabel *m_legCaption = nullptr;
    QLabel *m_legLabel = nullptr;
    QLabel *m_legNote = nullptr;
    // A refusal waits for the focus change that caused it to end.
    bool m_refusalPending = false;
};
