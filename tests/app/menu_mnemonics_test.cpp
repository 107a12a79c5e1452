// Every window of the program, in English and in German, against the letters
// of the main window's menu bar: a control that takes a menu's Alt+letter
// keeps the keyboard from that menu (on the Results page Alt+D would print
// instead of opening Datei). English keeps the clashes its users have
// always had, which the README documents; German has none. Within one
// window no two controls share a letter in either language.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "SampleTanks.h"
#include "ScopedLanguageLocale.h"
#include "ShellFixture.h"
#include "app/AboutDialog.h"
#include "app/FloorLoadDialog.h"
#include "app/HelpWindow.h"
#include "app/LogEntryDialog.h"
#include "app/LogWindow.h"
#include "app/OutputWindow.h"
#include "app/TipDialog.h"
#include "app/UnitsDialog.h"
#include "app/WallStrengthDialog.h"
#include "app/WaterDialog.h"
#include "sheet/TankPage.h"

namespace {

// The letter Qt takes from a text: the first "&" that is not "&&".
std::optional<QChar> MnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return std::nullopt;
}

// The texts of the controls of `root` that can take an Alt+letter.
std::vector<QString> MarkedTexts(const QWidget *root)
{
    std::vector<QString> texts;
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>())
        texts.push_back(button->text());
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (label->buddy())
            texts.push_back(label->text());
    for (const QGroupBox *box : root->findChildren<QGroupBox *>())
        texts.push_back(box->title());
    return texts;
}

class MenuMnemonicsTest : public ShellFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (GetParam()) {
            ASSERT_TRUE(m_translator.load(QStringLiteral(":/i18n/reefwick_de.qm")));
            QCoreApplication::installTranslator(&m_translator);
            m_german.emplace(QLocale::German);
        }
        // Made after the translator, as main() makes them.
        Start();
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    std::set<QChar> MenuLetters() const
    {
        std::set<QChar> letters;
        for (const QAction *menu : frame->menuBar()->actions())
            if (const auto letter = MnemonicOf(menu->text()))
                letters.insert(*letter);
        return letters;
    }

private:
    QTranslator m_translator;
    std::optional<ScopedLanguageLocale> m_german;
};

TEST_P(MenuMnemonicsTest, NoWindowTakesALetterOfTheMenuBar)
{
    const std::set<QChar> letters = MenuLetters();
    ASSERT_EQ(letters.size(), 4u) << "File, Settings, Tools and Help, each a letter of its own";

    // "window: text" for a control that takes a menu's letter, and for two
    // controls of one window that share a letter (the second never gets
    // the keyboard).
    std::set<std::string> clashes, shared;
    auto collect = [&](const QString &window, const QWidget *root) {
        std::map<QChar, QString> taken;
        for (const QString &text : MarkedTexts(root)) {
            const auto letter = MnemonicOf(text);
            if (!letter)
                continue;
            if (letters.count(*letter))
                clashes.insert((window + QStringLiteral(": ") + text).toStdString());
            if (const auto [first, added] = taken.emplace(*letter, text); !added && first->second != text)
                shared.insert((window + QStringLiteral(": ") + first->second + QStringLiteral(" / ") + text)
                                  .toStdString());
        }
    };
    // The main window with no tank (its picture), then with every page of
    // the sheet made, the Geometry page in each shape (the first field is a
    // diameter for two of them).
    collect(QStringLiteral("main window"), frame);
    form->newTank();
    TankSheet *sheet = form->sheet();
    sheet->loadAllPages();
    for (int index = 0; index < TankSheet::PageCount; ++index)
        collect(sheet->page(index)->tabLabel(), sheet->page(index));
    for (const char *shape : {"radioHexagonal", "radioCircular"}) {
        auto *radio = sheet->findChild<QAbstractButton *>(QLatin1String(shape));
        ASSERT_NE(radio, nullptr) << shape;
        radio->click();
        collect(sheet->page(1)->tabLabel(), sheet->page(1));
    }

    const Tank tank = Samples::Rectangular();
    const std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> windows = {
        {QStringLiteral("Units"), [&] { return std::make_unique<UnitsDialog>(*app); }},
        {QStringLiteral("Wall Strength"),
         [&] { return std::make_unique<WallStrengthDialog>(tank, 2, app->preferences(), desktop); }},
        {QStringLiteral("Water"),
         [&] {
             return std::make_unique<WaterDialog>(tank, app->preferences().units(), app->preferences(),
                                                  desktop);
         }},
        {QStringLiteral("Floor Load"),
         [&] {
             return std::make_unique<FloorLoadDialog>(tank, app->preferences().units(), app->preferences(),
                                                      desktop);
         }},
        {QStringLiteral("Log"),
         [&] {
             return std::make_unique<LogWindow>(PathOf(QStringLiteral("Reef.rwlog")), app->preferences(),
                                                desktop);
         }},
        {QStringLiteral("Log Entry"),
         [&] {
             return std::make_unique<LogEntryDialog>(TankLog::Entry{}, false, app->preferences().units(),
                                                     desktop, [](TankLog::Entry &) { return QString(); });
         }},
        {QStringLiteral("Tip of the Day"),
         [&] { return std::make_unique<TipDialog>(app->preferences(), desktop); }},
        {QStringLiteral("About"), [] { return std::make_unique<AboutDialog>(); }},
        {QStringLiteral("Help"), [&] { return std::make_unique<HelpWindow>(desktop); }},
        {QStringLiteral("Output"), [&] { return std::make_unique<OutputWindow>(app->preferences(), frame); }},
    };
    for (const auto &[name, make] : windows) {
        const std::unique_ptr<QWidget> window = make();
        collect(name, window.get());
    }

    // Alt+S, Alt+T, Alt+H and Alt+F on these go to the control, not to the
    // menu: the English captions keep their letters.
    const std::set<std::string> english = {
        "1. Type/Material: &Sa&ltwater",
        "1. Type/Material: &Type of Aquarium:",
        "2. Geometry: Wall &Thickness:",
        "Floor Load: &Help",
        "Help: &Forward",
        "Log Entry: New water's &salinity (ppt):",
        "Log Entry: W&hen:",
        "Log: &Help",
        "Tip of the Day: &Show Tips on StartUp",
        "Units: &Help",
        "Units: &Temperature:",
        "Wall Strength: &Help",
        "Wall Strength: &Target safety factor (glass):",
        "Water: &Help",
        "Water: &Salinity:",
    };
    EXPECT_EQ(clashes, GetParam() ? std::set<std::string>{} : english);
    EXPECT_EQ(shared, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuMnemonicsTest, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "German" : "English"); });

} // namespace
