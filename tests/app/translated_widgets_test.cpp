// The program's windows with the German translation installed, as a German
// desktop starts them: the texts the core names in English (units, panels)
// reach the German entries through their English keys, the report box's
// prompt survives its trip through Windows-1252, and no page gives one
// letter to two of its controls in either language. Expected texts are
// those of res/translations/reefwick_de.ts.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>

#include "CaseTable.h"
#include "ScopedLanguageLocale.h"
#include "UiFixture.h"
#include "app/UnitsDialog.h"
#include "app/WallStrengthDialog.h"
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
    Tank tank;
    tank.setAll(TankCode::Fresh, TankCode::Glass, TankCode::Hexagonal, 1.0, 0.0, 0.6, 0.01, TankCode::Sand,
                0.0, 20.0, 25.0);
    WallStrengthDialog dialog(tank, UnitCode::Millimeters, app->preferences(), desktop);
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("strengthTable"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text().toStdString(), "Seiten");
    EXPECT_EQ(table->item(1, 0)->text().toStdString(), "Bodenscheibe");
    EXPECT_EQ(table->item(1, 5)->text().toStdString(), "nicht abgedeckt (Boden eines sechseckigen Beckens)");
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
