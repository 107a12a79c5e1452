// The sheet over a host of the test's own: this program links the sheet's
// library without the application's, so the link itself shows that the
// sheet needs nothing but what SheetHost, its document and preferences and
// OutputView give it.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "MemoryProfileStore.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "sheet/GeometryPage.h"
#include "sheet/OutputView.h"
#include "sheet/ResultsPage.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

namespace {

// No test here may meet a dialog; a message would be a failure.
class SilentDesktop : public Desktop {
public:
    Answer messageBox(QWidget *, const QString &text, Icon, Buttons) override
    {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return Answer::Ok;
    }
    QString getOpenFileName(QWidget *, const QString &) override { return {}; }
    QString getSaveFileName(QWidget *, const QString &, const QString &) override { return {}; }
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { return std::nullopt; }
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
    void showHelpTopic(int) override {}
    void showHelpContents() override {}
    void openUrl(const QUrl &) override {}
    int screenDpiY() const override { return 96; }
};

// An output view that writes down what it is told, and when it goes.
class RecordingView : public QObject, public OutputView {
public:
    RecordingView(QObject *owner, QStringList &log) : QObject(owner), m_log(log) {}
    ~RecordingView() override { m_log << QStringLiteral("destroyed"); }
    void resetView() override { m_log << QStringLiteral("reset"); }
    void setOutputFont(const QFont &font) override { m_log << QStringLiteral("font ") + font.family(); }
    void setText(const std::string &text) override { lastText = text; }
    void refresh() override {}
    void setShown(bool shown) override
    {
        m_log << (shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }

    std::string lastText;

private:
    QStringList &m_log;
};

class TestHost : public SheetHost {
public:
    TankDocument &document() override { return tankDocument; }
    Preferences &preferences() override { return prefs; }
    const QuickPickList &quickPicks() const override { return picks; }
    Desktop &desktop() override { return silentDesktop; }
    OutputView *createOutputView(QWidget *owner) override
    {
        owners << owner;
        view = new RecordingView(owner, log);
        return view;
    }

    MemoryProfileStore profile;
    Preferences prefs{profile};
    TankDocument tankDocument;
    QuickPickList picks;
    SilentDesktop silentDesktop;
    QList<QWidget *> owners;
    QPointer<RecordingView> view;
    QStringList log;
};

QString LengthShown(const TankSheet &sheet)
{
    return sheet.geometryPage()->findChild<QLineEdit *>(QStringLiteral("editLength"))->text();
}

// The sheet hears of a tank begun or opened, and of other units, only
// through the document's and the preferences' signals.
TEST(SheetHostTest, PagesFollowTheDocumentAndTheUnitChoice)
{
    TestHost host;
    host.prefs.setUnits(UnitChoice{}, false); // inches
    auto sheet = std::make_unique<TankSheet>(host);
    ASSERT_TRUE(sheet->setActivePage(1));

    Tank tank;
    tank.setNewTank();
    tank.m_length = 0.6096; // 24 in
    host.tankDocument.load(tank);
    EXPECT_NEAR(LengthShown(*sheet).toDouble(), 24.0, 1e-6);

    // Loaded again unchanged: what was typed and never committed goes.
    sheet->geometryPage()
        ->findChild<QLineEdit *>(QStringLiteral("editLength"))
        ->setText(QStringLiteral("30"));
    host.tankDocument.load(tank);
    EXPECT_NEAR(LengthShown(*sheet).toDouble(), 24.0, 1e-6);

    UnitChoice centimetres;
    centimetres.length = UnitCode::Centimeters;
    host.prefs.setUnits(centimetres, false);
    EXPECT_NEAR(LengthShown(*sheet).toDouble(), 60.96, 1e-6);
}

TEST(SheetHostTest, ResultsPageDrivesTheViewItsHostMadeAndHidesItBeforeItGoes)
{
    TestHost host;
    host.prefs.setOutputFont(FontChoice{"DejaVu Sans Mono", -13, 0, false}, 100);
    host.prefs.setOutputWindowWanted(true);
    Tank tank;
    tank.setNewTank();
    host.tankDocument.setTank(tank);
    auto sheet = std::make_unique<TankSheet>(host);
    EXPECT_TRUE(host.owners.isEmpty()) << "the view comes with the page's first display";

    ASSERT_TRUE(sheet->setActivePage(4));
    ASSERT_EQ(host.owners, QList<QWidget *>{sheet->resultsPage()}) << "one view, owned by the Results page";
    EXPECT_EQ(host.log, (QStringList{"reset", "font DejaVu Sans Mono", "shown"}));
    EXPECT_EQ(host.view->lastText, ResultsPage::Prompt);

    sheet->resultsPage()->findChild<QPushButton *>(QStringLiteral("btnCalculate"))->click();
    EXPECT_NE(host.view->lastText, ResultsPage::Prompt);
    EXPECT_EQ(host.view->lastText, sheet->resultsPage()->results());

    host.prefs.setOutputWindowWanted(false);
    EXPECT_EQ(host.log.last(), QStringLiteral("hidden"));
    host.prefs.setOutputFont(FontChoice{"DejaVu Serif", -13, 0, false}, 100);
    EXPECT_EQ(host.log.last(), QStringLiteral("font DejaVu Serif"));

    host.log.clear();
    sheet.reset();
    EXPECT_EQ(host.log, (QStringList{"hidden", "destroyed"}))
        << "hidden while whole, then taken by its parent";
    EXPECT_TRUE(host.view.isNull());
}

} // namespace
