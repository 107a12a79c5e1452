// Every text a German user reads in the main window, on the five pages and
// in the dialogs (captions, hints, What's This, names for a screen reader)
// is German: each window is built once without and once with the German
// translation, and a text that comes out the same both times is an English
// one nobody translated, unless it reads the same in German.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QTabWidget>
#include <QTranslator>
#include <functional>
#include <set>

#include "SampleTanks.h"
#include "ScopedLanguageLocale.h"
#include "ShellFixture.h"
#include "app/AboutDialog.h"
#include "app/FloorLoadDialog.h"
#include "app/HelpWindow.h"
#include "app/LogEntryDialog.h"
#include "app/LogWindow.h"
#include "app/TipDialog.h"
#include "app/UnitsDialog.h"
#include "app/WallStrengthDialog.h"
#include "app/WaterDialog.h"

namespace {

struct Text {
    std::string where;
    QString text;
};

// What a window shows, in the order Qt keeps its children: the same order
// in both languages, so that the two walks can be laid side by side.
void AddTexts(const QWidget *window, std::vector<Text> &texts)
{
    const std::string name = window->metaObject()->className();
    const auto add = [&](const QObject *object, const QString &text) {
        if (!text.isEmpty())
            texts.push_back(
                {name + "/" + object->metaObject()->className() + " " + object->objectName().toStdString(),
                 text});
    };
    add(window, window->windowTitle());
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        add(widget, widget->toolTip());
        add(widget, widget->whatsThis());
        add(widget, widget->statusTip());
        add(widget, widget->accessibleName());
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        add(action, action->text());
        add(action, action->statusTip());
    }
    for (const QLabel *label : window->findChildren<QLabel *>())
        add(label, label->text());
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        add(button, button->text());
    for (const QGroupBox *box : window->findChildren<QGroupBox *>())
        add(box, box->title());
    for (const QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int index = 0; index < tabs->count(); ++index)
            add(tabs, tabs->tabText(index));
    }
    for (const QComboBox *box : window->findChildren<QComboBox *>()) {
        for (int index = 0; index < box->count(); ++index)
            add(box, box->itemText(index));
    }
}

// Texts that German writes as English does: names, the button every
// language calls OK, the elements a keeper doses, the temperature scales.
const std::set<QString> SameInGerman = {
    QStringLiteral("OK"),
    QStringLiteral("Reefwick"),
    QStringLiteral("Reefwick Version 2.0"),
    QStringLiteral("&Marrowdale Software"),
    QStringLiteral("Ca&lcium:"),
    QStringLiteral("Ma&gnesium:"),
    QStringLiteral("Calcium"),
    QStringLiteral("Magnesium"),
    QStringLiteral("Celsius (\u00B0C)"),
    QStringLiteral("Fahrenheit (\u00B0F)"),
};

// A text made of figures and unit symbols alone has no language.
bool HasWords(const QString &text)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.isLetter() ? run + 1 : 0;
        if (run >= 4)
            return true;
    }
    return false;
}

class UntranslatedTextsTest : public ShellFixture {
protected:
    std::vector<Text> Walk(const QString &language)
    {
        app.reset();
        app = std::make_unique<ReefwickApp>(profile, desktop, language);
        std::vector<Text> texts;
        EXPECT_TRUE(app->start({}));
        MainWindow *frame = app->mainWindow();
        // The Results page brings the output window.
        frame->form()->newTank();
        TankSheet *sheet = frame->form()->sheet();
        sheet->loadAllPages();
        EXPECT_TRUE(sheet->setActivePage(4));
        AddTexts(frame, texts);

        const UnitChoice units{2, 5, 2, 2, 1, 1};
        UnitsDialog unitsDialog(*app);
        AddTexts(&unitsDialog, texts);
        WallStrengthDialog wall(Samples::Rectangular(), UnitCode::Millimeters, app->preferences(), desktop);
        AddTexts(&wall, texts);
        WaterDialog water(Samples::Hexagonal(), units, app->preferences(), desktop);
        AddTexts(&water, texts);
        FloorLoadDialog floor(Samples::Hexagonal(), units, app->preferences(), desktop);
        AddTexts(&floor, texts);
        TipDialog tip(app->preferences(), desktop, nullptr, language);
        AddTexts(&tip, texts);
        LogWindow log(PathOf(QStringLiteral("Reef.rwlog")), app->preferences(), desktop);
        AddTexts(&log, texts);
        TankLog::Entry change;
        change.kind = TankLog::Kind::WaterChange;
        LogEntryDialog entry(change, false, units, desktop, [](TankLog::Entry &) { return QString(); });
        AddTexts(&entry, texts);
        AboutDialog about;
        AddTexts(&about, texts);
        HelpWindow help(desktop, language);
        help.showTopic(3);
        AddTexts(&help, texts);
        return texts;
    }
};

TEST_F(UntranslatedTextsTest, NoEnglishTextIsLeftInGerman)
{
    const std::vector<Text> english = Walk(QStringLiteral("en"));
    // Qt's own texts (the tab bar's scroll buttons) come from Qt's German
    // file, as in the program.
    QTranslator translator, qtTranslator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/reefwick_de.qm")));
    ASSERT_TRUE(qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&translator);
    std::vector<Text> german;
    {
        const ScopedLanguageLocale locale(QLocale::German);
        german = Walk(QStringLiteral("de"));
        app.reset();
    }
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);

    ASSERT_EQ(german.size(), english.size());
    // The walk reaches the windows it is meant to.
    EXPECT_GT(english.size(), 150u);
    int same = 0;
    for (std::size_t index = 0; index < english.size(); ++index) {
        const QString &text = english[index].text;
        if (german[index].text != text || SameInGerman.count(text) || !HasWords(text))
            continue;
        ++same;
        ADD_FAILURE() << english[index].where << ": " << text.toStdString();
    }
    EXPECT_EQ(same, 0);
}

} // namespace
