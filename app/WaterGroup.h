#pragma once
// What the three groups of the Water dialog share: the tank they work for
// (its record, its net water volume and the units chosen) and a grid of
// rows that each group fills with its entries and figures.
//
// Each group works its own figures out again as a number is typed: the
// figures are only shown, so "1" on the way to "1.5" costs nothing but a
// glance, and the keeper sees the answer without pressing Enter. A box
// passes on only what lies in its range, so a value the method does not
// cover is never worked out.

#include <QGroupBox>
#include <QString>
#include <string>

#include "core/Tank.h"
#include "core/Units.h"
#include "core/WaterText.h"
#include "platform/FieldReader.h"
#include "storage/WaterSettings.h"

class QDoubleSpinBox;
class QGridLayout;
class QLabel;

struct WaterTank {
    Tank m_tank;           // metres and degrees Celsius
    double m_volume = 0.0; // the net water volume, m^3
    UnitChoice m_units;
};

class WaterGroup : public QGroupBox {
    Q_OBJECT
public:
    WaterGroup(const QString &title, const WaterTank &water, QWidget *parent);

    // Puts this group's entries into what the settings keep and into what
    // Copy asks for.
    virtual void takeEntries(WaterSettings::Entries &entries) const = 0;
    virtual void addToRequest(WaterText::Request &request) const = 0;

    // The width of the captions' column, so that the dialog can line the
    // groups' entries up under one another.
    int captionWidth() const;
    void setCaptionWidth(int width);

protected:
    // The core's Windows-1252 text, whose only high byte is the degree sign,
    // with the language's decimal mark: a point in a figure is only ever one.
    static QString text(const std::string &text)
    {
        return FieldReader::withDecimalMark(QString::fromLatin1(text));
    }

    // A box that shows and takes numbers with a point whatever the locale;
    // its value changes after `value` go to entryChanged().
    QDoubleSpinBox *addSpinBox(const char *objectName, const QString &accessibleName, double low, double high,
                               int decimals, double step, const QString &suffix, double value);
    // A figure. Not selectable: a selectable label lays its text out as a
    // document, on every change and every paint, which costs more than the
    // whole update after a keystroke should; Copy takes every figure.
    QLabel *addFigure(const char *objectName);
    // A row's caption, with its buddy when the row has an entry.
    QLabel *addCaption(const QString &caption, QWidget *buddy = nullptr);

    virtual void refresh() = 0;
    virtual void entryChanged(QDoubleSpinBox *box);

    const WaterTank m_water;
    QGridLayout *m_grid = nullptr;
};
