/*
 * Builds a tank property sheet for a test and drives its pages with real key and mouse events,
 * finding each control by page number and object name. SetUp prepares the units and the tank but
 * no sheet: a test calls MakeSheet first, since the helpers that look up or click controls all go
 * through the sheet pointer, which is null until then. Tests that depend on focus call showSheet
 * after that. The hint texts are kept here so that tests can compare them with what Hint reads
 * from a page.
 */
#pragma once
// A tank property sheet over the test application: a new tank in inches
// and degrees Fahrenheit, loaded the way the form view loads it.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "sheet/GeometryPage.h"
#include "sheet/SubstratePage.h"
#include "sheet/TankSheet.h"
#include "sheet/TemperaturePage.h"
#include "sheet/TypeMaterialPage.h"

// Unit codes as the settings store them.
inline constexpr int Centimeters = 0, Inches = 2, Meters = 3, Millimeters = 4;
// These codes overlap with those for lengths and both are plain ints, so the compiler does not
// notice if the two arguments of setUnits are swapped.
inline constexpr int Celsius = 0, Fahrenheit = 1;

// The hints the pages show, each in full.
inline const std::string FreshHint =
    "Freshwater is the most common type of water for an aquarium. Freshwater contains no "
    "salt. Reefwick uses a specific gravity of 1.000 for freshwater.";
// The pieces of each hint are joined without anything between them, so the space at the end of a
// piece is part of the text to be matched.
inline const std::string BrackishHint =
    "Brackish water is found where the rivers meet the sea. It contains a mixture of "
    "fresh and salt water. Reefwick uses a specific gravity of 1.005 for brackish water.";
inline const std::string SaltHint =
    "Saltwater tanks can be fish-only or reef tanks. They typically cost more and are kept "
    "by experienced aquarists. Reefwick uses a specific gravity of 1.021 for saltwater.";
inline const std::string GlassHint =
    "Glass is heavier than acrylic and has more distortion when viewing from an angle. "
    "However, it is cheaper and harder to scratch than acrylic.";
inline const std::string AcrylicHint =
    "Acrylic is lighter than glass, and provides less distortion when viewing from an "
    "angle. However, it is more expensive and easier to scratch than glass.";
inline const std::string SandHint = "Sand is typically used in saltwater aquariums.";
inline const std::string DepthHint =
    "This is the average depth of the substrate in your tank. This value will affect "
    "tank weight and the volume of water in the tank.";
inline const std::string AirHint =
    "This is the temperature of the air outside the tank. It is wise to test for extremes "
    "to determine the maximum heating and cooling requirements of the tank.";
inline const std::string WaterHint = "This is the desired temperature of the water in the tank.";
inline const std::string RectangularHint =
    "Rectangular Tank: Length is the long dimension, left to right, width is from front to back, "
    "and height is from top to bottom. Measure on the inside of the tank!";
inline const std::string HexagonalHint =
    "Hexagonal Tank: Diameter is the distance between two corners across from each other. All six "
    "sides of the tank must be equal. Measure on the inside of the tank!";
inline const std::string CircularHint =
    "Circular Tank: Diameter is across the top. Height is from top to bottom. Measure on the inside "
    "of the tank!";
inline const std::string LargeRockHint = "This is a large grain gravel.";
inline const std::string MediumRockHint = "This is a medium grain gravel.";
inline const std::string SmallRockHint = "This is a fine grain gravel.";
inline const std::string CoralHint = "Crushed coral is typically used in saltwater aquariums.";

class PagesFixture : public UiFixture {
public:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The units are in force before the new tank is made. A test that wants others calls
        // setUnits again before MakeSheet, so that the pages are loaded with them.
        setUnits(Inches, Fahrenheit);
        EditTank([](Tank &tank) { tank.setNewTank(); });
    }

protected:
    void TearDown() override
    {
        // The sheet was built on the application object, so it has to go before the base class
        // tears down.
        sheet.reset();
        UiFixture::TearDown();
    }

public:
    void setUnits(int length, int temperature)
    {
        // The length unit comes first and the temperature unit last; the four values between them
        // stay the same for every test.
        app->preferences().setUnits({length, 5, 2, 2, 1, temperature}, false);
    }

    void MakeSheet()
    {
        sheet = std::make_unique<TankSheet>(*app);
        // Loading every page at once lets a test reach the controls of a page it has not turned
        // to.
        sheet->loadAllPages();
        // The mark is cleared after loading, so a document found modified later was changed by the
        // test's own steps.
        app->document().setModified(false);
        sheet->show();
    }

    // Shown in an active window, so that focus changes reach the fields.
    void showSheet()
    {
        sheet->activateWindow();
        // A failed ASSERT leaves only this function, and the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    }

    // A control that is missing, or is of another type than T, is reported by name as a failure
    // and null is returned.
    template <class T> T *Find(int page, const char *name) const
    {
        T *widget = sheet->page(page)->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString text(int page, const char *name) const
    {
        // The line edit is looked up without Find, because a name that belongs to a label is no
        // failure here. Only when neither kind is found does Find report it.
        if (auto *edit = sheet->page(page)->findChild<QLineEdit *>(QString::fromLatin1(name)))
            return edit->text();
        return Find<QLabel>(page, name)->text();
    }
    std::string Hint(int page) const { return Find<QLabel>(page, "hint")->text().toStdString(); }
    // Replaces a field's text as the user would, by typing.
    void Type(int page, const char *name, const QString &text) const
    {
        QLineEdit *edit = Find<QLineEdit>(page, name);
        // With everything selected, the first key replaces the old text. An empty text has no keys
        // to send and would leave the old one standing, hence the Delete key below. Typing also
        // passes through the field's validator, which setText would not.
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    // Clicks need the laid-out geometry of a page just made active; a
    // radio button takes clicks only near its indicator and its text. A
    // field clicked takes the focus, as the user gives it.
    void Click(int page, const char *control) const
    {
        // Layout requests still waiting are delivered first, so that the control has its final
        // size and place when the click point is worked out.
        QCoreApplication::sendPostedEvents();
        QWidget *target = Find<QWidget>(page, control);
        // Half the height serves for both coordinates, which keeps the click near the left end. A
        // radio button 20 high and 200 wide is clicked at (10, 10), on or near its indicator, and
        // not at its centre (100, 10), which may lie beyond its text.
        const int middle = target->height() / 2;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(middle, middle));
    }

    std::unique_ptr<TankSheet> sheet;
};
