// The program's windows with the German translation installed, as a German
// desktop starts them: the texts the core names in English (units, panels)
// reach the German entries through their English keys, the Water dialog
// words its figures in German with the decimal comma, the report box's
// prompt survives its trip through Windows-1252, and no page gives one
// letter to two of its controls in either language. Expected texts are
// those of res/translations/reefwick_de.ts.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "ScopedLanguageLocale.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/DecimalSpinBox.h"
#include "app/UnitsDialog.h"
#include "app/WallStrengthDialog.h"
#include "app/WaterDialog.h"
#include "core/Units.h"
#include "sheet/ResultsPage.h"
#include "sheet/TankPage.h"
#include "sheet/TankSheet.h"

namespace {

class GermanTextsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ASSERT_TRUE(m_translator.load(QStringLiteral(":/i18n/reefwick_de.qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        UiFixture::TearDown();
    }

private:
    QTranslator m_translator;
    const ScopedLanguageLocale m_german{QLocale::German};
};

TEST_F(GermanTextsTest, UnitListsNameTheCoresUnitsInGerman)
{
    UnitsDialog dialog(*app);
    const auto item = [&dialog](const char *list, int code) {
        return dialog.findChild<QComboBox *>(QLatin1String(list))->itemText(code).toStdString();
    };
    EXPECT_EQ(item("cboLength", UnitCode::Inches), "Zoll (in)");
    EXPECT_EQ(item("cboVolume", 6), "Liter (L)");
    EXPECT_EQ(item("cboWeight", 0), "Kilogramm-Kraft (kgf)");
    // The core writes the degree sign as the Windows-1252 byte.
    EXPECT_EQ(item("cboTemperature", UnitCode::Celsius), "Celsius (\u00B0C)");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Einheiten wählen");
}

TEST_F(GermanTextsTest, WallStrengthPanelsAndReasonsAreGerman)
{
    Tank tank{.shape = Shape::Hexagonal,
              .waterType = WaterType::Fresh,
              .material = Material::Glass,
              .length = 1.0,
              .width = 0.0,
              .height = 0.6,
              .wallThickness = 0.01,
              .substrate = Substrate::Sand,
              .substrateDepth = 0.0,
              .airTemp = 20.0,
              .waterTemp = 25.0};
    WallStrengthDialog dialog(tank, UnitCode::Millimeters, app->preferences(), desktop);
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("strengthTable"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text().toStdString(), "Seitenscheiben");
    EXPECT_EQ(table->item(1, 0)->text().toStdString(), "Bodenscheibe");
    EXPECT_EQ(table->item(1, 5)->text().toStdString(), "nicht berechnet (Boden eines sechseckigen Beckens)");
}

// The figures the core words in English, and its decimal points, reach the
// dialog in German; the sample entries and the English figures are those of
// the Water dialog's own test.
TEST_F(GermanTextsTest, WaterFiguresAreWordedInGermanWithTheComma)
{
    for (const auto &[key, value] : {std::pair{"WaterSalinityFresh", "35"},
                                     {"WaterMeasuredFresh", "36"},
                                     {"WaterDoseAlk", "1.5"},
                                     {"WaterChange", "10"}})
        profile.writeString(SettingsKey::Section, key, value);
    profile.writeInt(SettingsKey::Section, "WaterMeasuredOnFresh", 1);
    WaterDialog dialog(Samples::Rectangular(), UnitChoice{2, 5, 2, 2, 1, 1}, app->preferences(), desktop);
    const auto text = [&dialog](const char *name) {
        return dialog.findChild<QLabel *>(QLatin1String(name))->text().toStdString();
    };
    EXPECT_EQ(text("waterSummary"),
              "Wasser im Becken nach dem Einbringen des Bodengrunds: 53,22 gal (US) bei 77,00 \u00B0F.");
    EXPECT_EQ(text("conductivity"), "53,07 mS/cm bei 77 \u00B0F");
    EXPECT_EQ(text("dilution"),
              "1,52 gal (US) Beckenwasser durch S\u00FC\u00DFwasser ersetzen oder 1,56 gal (US) "
              "S\u00FC\u00DFwasser zugeben");
    EXPECT_EQ(text("alkalinityFirst"), "9,05 g Natriumhydrogencarbonat");
    EXPECT_EQ(text("alkalinitySecond"), "oder 5,71 g Natriumcarbonat");
    EXPECT_EQ(text("levelDrop"), "1,970 in (2,70 gal (US) je 1 in)");
    EXPECT_EQ(text("pollutantLeft"), "90,0 % (halbiert nach 7 Wechseln)");

    // The boxes show the comma and read a point typed as one.
    dialog.show();
    auto *measured = dialog.findChild<DecimalSpinBox *>(QStringLiteral("measured"));
    measured->setFocus();
    EXPECT_EQ(measured->text().toStdString(), "36,00");
    for (const char *typed : {"36.5", "36,5"}) {
        measured->selectAll();
        QTest::keyClicks(measured, QString::fromLatin1(typed));
        EXPECT_EQ(measured->value(), 36.5) << typed;
    }
}

TEST_F(GermanTextsTest, ReportBoxPromptIsGermanInWindows1252)
{
    TankSheet sheet(*app);
    sheet.loadAllPages();
    auto *results = static_cast<ResultsPage *>(sheet.page(4));
    // "für": the u with diaeresis is the one byte 0xFC.
    EXPECT_EQ(results->results(),
              "Klicken Sie auf Berechnen, um die Ergebnisse f\xFCr das Aquarium zu erhalten.");
    EXPECT_EQ(sheet.page(2)->tabLabel().toStdString(), "3. Bodengrund");
}

// An Alt+letter that two controls of a page share reaches only one of them.
std::vector<QChar> MnemonicsOf(const QWidget *page)
{
    std::vector<QChar> letters;
    auto add = [&letters](const QString &text) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] != QLatin1Char('&')) {
                letters.push_back(text[i + 1].toLower());
                return; // Qt takes the first marker only
            }
            ++i;
        }
    };
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
        add(button->text());
    for (const QLabel *label : page->findChildren<QLabel *>())
        if (label->buddy())
            add(label->text());
    for (const QGroupBox *box : page->findChildren<QGroupBox *>())
        add(box->title());
    return letters;
}

class PageMnemonicsTest : public UiFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PageMnemonicsTest, NoPageGivesALetterToTwoControls)
{
    QTranslator translator;
    std::optional<ScopedLanguageLocale> german;
    if (GetParam()) {
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/reefwick_de.qm")));
        QCoreApplication::installTranslator(&translator);
        german.emplace(QLocale::German);
    }
    {
        TankSheet sheet(*app);
        sheet.loadAllPages();
        for (int index = 0; index < TankSheet::PageCount; ++index) {
            std::vector<QChar> letters = MnemonicsOf(sheet.page(index));
            SCOPED_TRACE(sheet.page(index)->tabLabel().toStdString());
            EXPECT_GE(letters.size(), 2u);
            std::sort(letters.begin(), letters.end());
            EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end()) << "shared letter";
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, PageMnemonicsTest, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "German" : "English"); });

} // namespace
