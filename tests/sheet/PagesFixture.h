#pragma once
// A tank property sheet over the test host: a new tank in inches
// and degrees Fahrenheit, loaded the way the form view loads it.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "PageHints.h"
#include "SheetFixture.h"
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

class PagesFixture : public SheetFixture {
public:
    void SetUp() override
    {
        SheetFixture::SetUp();
        setUnits(Inches, Fahrenheit);
        EditTank([](Tank &tank) { tank = Tank::newTank(); });
    }

protected:
    void TearDown() override
    {
        sheet.reset();
        SheetFixture::TearDown();
    }

public:
    void setUnits(int length, int temperature)
    {
        host.preferences().setUnits({length, 5, 2, 2, 1, temperature});
    }

    void MakeSheet()
    {
        sheet = std::make_unique<TankSheet>(host);
        sheet->loadAllPages();
        host.document().setModified(false);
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
