#pragma once
// Adds or edits one entry of a tank's log: a reading (what, its value in
// one of the units of the quantity), a dose (the chemical and its grams),
// a water change (its percentage or its volume, and what is known of the
// new water) or a top-off (its volume), each at a local date and time and
// with a note. A time in the future or a value out of range is refused as
// it is confirmed, with the field to mend in focus; so is an entry the log
// cannot take (a full disk, a read-only folder): the dialog stays open
// with what was typed.

#include <QDialog>
#include <functional>

#include "core/TankLog.h"
#include "core/Units.h"

class Desktop;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

class LogEntryDialog : public QDialog {
    Q_OBJECT
public:
    // Stores the entry and returns an empty text, or the reason it could
    // not.
    using Save = std::function<QString(TankLog::Entry &)>;

    LogEntryDialog(const TankLog::Entry &entry, bool editing, const UnitChoice &units, Desktop &desktop,
                   Save save, QWidget *parent = nullptr);

    void accept() override;
    // The entry as stored, once accepted.
    const TankLog::Entry &entry() const { return m_entry; }

private:
    void showKind();
    void fillUnits();
    bool refuse(QWidget *field, const QString &text);
    bool read(TankLog::Entry &out);

    UnitChoice m_units;
    Desktop &m_desktop;
    Save m_save;
    TankLog::Entry m_entry;

    QComboBox *m_kind = nullptr;
    QDateTimeEdit *m_when = nullptr;
    QStackedWidget *m_pages = nullptr;
    QComboBox *m_quantity = nullptr;
    QLineEdit *m_value = nullptr;
    QComboBox *m_unit = nullptr;
    QComboBox *m_chemical = nullptr;
    QLineEdit *m_grams = nullptr;
    QRadioButton *m_byPercent = nullptr;
    QRadioButton *m_byVolume = nullptr;
    QLineEdit *m_changeAmount = nullptr;
    QLineEdit *m_newSalinity = nullptr;
    QLineEdit *m_newAlkalinity = nullptr;
    QLineEdit *m_newCalcium = nullptr;
    QLineEdit *m_newMagnesium = nullptr;
    QLineEdit *m_topOff = nullptr;
    QLineEdit *m_note = nullptr;
};
