#pragma once
// What the three groups of the Water dialog share: the tank they work for
// (its record, its net water volume and the units chosen) and a grid of
// rows that each group fills with its entries and figures.
//
// Each group works its own figures out again as a number is typed: the
// figures are only shown, so "1" on the way to "1.5" costs nothing but a
// glance, and the keeper sees the answer without pressing Enter. A box
// whose text is no number in its range leaves every figure that depends on
// it blank, and its entry is neither copied nor kept: what the settings
// held for it stays.

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <string>

#include "core/Tank.h"
#include "core/Units.h"
#include "core/WaterText.h"
#include "platform/FieldReader.h"
#include "storage/WaterSettings.h"

class DecimalSpinBox;
class QGridLayout;

struct WaterTank {
    Tank m_tank;           // metres and degrees Celsius
    double m_volume = 0.0; // the net water volume, m^3
    UnitChoice m_units;
};

// A figure of a group. A screen reader names it by its text alone: an
// empty one has no name, where a plain label would take the group's title.
class WaterFigure : public QLabel {
    Q_OBJECT
public:
    explicit WaterFigure(QWidget *parent);
};

class WaterGroup : public QGroupBox {
    Q_OBJECT
public:
    WaterGroup(const QString &title, const WaterTank &water, QWidget *parent);

    // Puts this group's entries into what the settings keep; an entry
    // without a value leaves what the settings held.
    virtual void takeEntries(WaterSettings::Entries &entries) const = 0;
    // The lines Copy puts on the clipboard for the group, each ended by
    // CR LF, as reefwick-report prints them; none for an entry without a
    // value.
    virtual std::string lines() const = 0;

    // The width of the captions' column, so that the dialog can line the
    // groups' entries up under one another.
    int captionWidth() const;
    void setCaptionWidth(int width);

protected:
    // The lines of core/WaterText for `request`, for this tank.
    std::string waterLines(const WaterText::Request &request) const;

    // The core's Windows-1252 text, whose only high byte is the degree sign,
    // with the language's decimal mark: a point in a figure is only ever one.
    static QString text(const std::string &text)
    {
        return FieldReader::withDecimalMark(QString::fromLatin1(text));
    }

    // A box that shows `value` and takes numbers in the language's way;
    // each change of its text after that goes to entryChanged(). Its note
    // is named after it, with "Note".
    DecimalSpinBox *addSpinBox(const char *objectName, const QString &accessibleName, double low, double high,
                               int decimals, double step, const QString &unit, double value);
    // A figure. Not selectable: a selectable label lays its text out as a
    // document, on every change and every paint, which costs more than the
    // whole update after a keystroke should; Copy takes every figure.
    QLabel *addFigure(const char *objectName);
    // A row's caption, with its buddy when the row has an entry.
    QLabel *addCaption(const QString &caption, QWidget *buddy = nullptr);

    virtual void refresh() = 0;
    virtual void entryChanged(DecimalSpinBox *box);

    const WaterTank m_water;
    QGridLayout *m_grid = nullptr;
};
