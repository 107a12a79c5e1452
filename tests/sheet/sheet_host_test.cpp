// The sheet over a host of the test's own: this program links the sheet's
// library without the application's, so the link itself shows that the
// sheet needs nothing but what SheetHost and OutputView give it.

#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Desktop.h"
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
    UnitChoice units() const override { return {}; }
    const QuickPickList &quickPicks() const override { return picks; }
    QFont outputFont() const override { return QFont(QStringLiteral("DejaVu Sans Mono")); }
    Desktop &desktop() override { return silentDesktop; }
    OutputView *createOutputView(QWidget *owner) override
    {
        owners << owner;
        view = new RecordingView(owner, log);
        return view;
    }
    bool wantsOutputView() const override { return wantsView; }
    void registerSheet(TankSheet *sheet) override { registered = sheet; }
    TankSheet *registeredSheet() const override { return registered; }

    TankDocument tankDocument;
    QuickPickList picks;
    SilentDesktop silentDesktop;
    bool wantsView = true;
    TankSheet *registered = nullptr;
    QList<QWidget *> owners;
    QPointer<RecordingView> view;
    QStringList log;
};

TEST(SheetHostTest, SheetRegistersWithItsHostForItsLifetime)
{
    TestHost host;
    auto sheet = std::make_unique<TankSheet>(host);
    EXPECT_EQ(host.registered, sheet.get());
    sheet.reset();
    EXPECT_EQ(host.registered, nullptr);
}

TEST(SheetHostTest, ResultsPageDrivesTheViewItsHostMadeAndHidesItBeforeItGoes)
{
    TestHost host;
    Tank tank;
    tank.setNewTank();
    host.tankDocument.setTank(tank);
    auto sheet = std::make_unique<TankSheet>(host);
    sheet->loadAllPages();
    EXPECT_TRUE(host.owners.isEmpty()) << "the view comes with the page's first display";

    ASSERT_TRUE(sheet->setActivePage(4));
    ASSERT_EQ(host.owners, QList<QWidget *>{sheet->resultsPage()}) << "one view, owned by the Results page";
    EXPECT_EQ(host.log, (QStringList{"reset", "font DejaVu Sans Mono", "shown"}));
    EXPECT_EQ(host.view->lastText, ResultsPage::Prompt);

    sheet->resultsPage()->findChild<QPushButton *>(QStringLiteral("btnCalculate"))->click();
    EXPECT_NE(host.view->lastText, ResultsPage::Prompt);
    EXPECT_EQ(host.view->lastText, sheet->resultsPage()->results());

    host.wantsView = false;
    sheet->followOutputWindowWish();
    EXPECT_EQ(host.log.last(), QStringLiteral("hidden"));

    host.log.clear();
    sheet.reset();
    EXPECT_EQ(host.log, (QStringList{"hidden", "destroyed"}))
        << "hidden while whole, then taken by its parent";
    EXPECT_TRUE(host.view.isNull());
}

} // namespace
