#pragma once
// A tank property sheet over the test application: a new tank in inches
// and degrees Fahrenheit, loaded the way the form view loads it.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "UiFixture.h"
#include "wizard/PropPage1.h"
#include "wizard/PropPage2.h"
#include "wizard/PropPage3.h"
#include "wizard/PropPage4.h"
#include "wizard/TankPropSheet.h"

class PagesFixture : public UiFixture {
public:
    static constexpr int Inches = 2, Fahrenheit = 1;

    void SetUp() override
    {
        UiFixture::SetUp();
        SetUnits(Inches, Fahrenheit);
        EditTank([](CTankInfo &tank) { tank.SetNewTank(); });
    }

protected:
    void TearDown() override
    {
        sheet.reset();
        UiFixture::TearDown();
    }

public:
    void SetUnits(int length, int temperature) { app->SetUnits(length, 5, 2, 2, 1, temperature, false); }

    void MakeSheet()
    {
        sheet = std::make_unique<CTankPropSheet>(*app);
        sheet->LoadAllPages();
        app->Document().SetModified(false);
        sheet->show();
    }

    // Shown in an active window, so that focus changes reach the fields.
    void ShowSheet()
    {
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    }

    template <class T> T *Find(int page, const char *name) const
    {
        T *widget = sheet->GetPage(page)->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(int page, const char *name) const
    {
        if (auto *edit = sheet->GetPage(page)->findChild<QLineEdit *>(QString::fromLatin1(name)))
            return edit->text();
        return Find<QLabel>(page, name)->text();
    }
    std::string Hint(int page) const { return Find<QLabel>(page, "hint")->text().toStdString(); }
    // Replaces a field's text as the user would, by typing.
    void Type(int page, const char *name, const QString &text) const
    {
        QLineEdit *edit = Find<QLineEdit>(page, name);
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
        QCoreApplication::sendPostedEvents();
        QWidget *target = Find<QWidget>(page, control);
        const int middle = target->height() / 2;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(middle, middle));
    }

    std::unique_ptr<CTankPropSheet> sheet;
};
