// The sheet over a host of the test's own: this program links the sheet's
// library without the application's, so the link itself shows that the
// sheet needs nothing but what CSheetHost and COutputView give it.

#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Desktop.h"
#include "wizard/OutputView.h"
#include "wizard/PropPage5.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {

// No test here may meet a dialog; a message would be a failure.
class SilentDesktop : public Desktop {
public:
    // Records the failure without ending the test, and answers Ok so that the caller can go on.
    Answer MessageBox(QWidget *, const QString &text, Icon, Buttons) override
    {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return Answer::Ok;
    }
    // The choosers from here on answer as if the user had cancelled: an empty name, no font, false
    // for the printer. Unlike a message, they record no failure.
    QString GetOpenFileName(QWidget *, const QString &) override { return {}; }
    QString GetSaveFileName(QWidget *, const QString &, const QString &) override { return {}; }
    std::optional<QFont> ChooseFont(QWidget *, const QFont &) override { return std::nullopt; }
    bool ChoosePrinter(QWidget *, QPrinter &) override { return false; }
    void ShowHelpTopic(int) override {}
    void ShowHelpContents() override {}
    void OpenUrl(const QUrl &) override {}
    int ScreenDpiY() const override { return 96; }
};

// An output view that writes down what it is told, and when it goes.
class RecordingView : public QObject, public COutputView {
public:
    // The owner becomes the QObject parent and so deletes the view. The log belongs to the host
    // and is held by reference; since the destructor still writes to it, the host must outlive the
    // view.
    RecordingView(QObject *owner, QStringList &log) : QObject(owner), m_log(log) {}
    ~RecordingView() override { m_log << QStringLiteral("destroyed"); }
    void ResetView() override { m_log << QStringLiteral("reset"); }
    void SetOutputFont(const QFont &font) override { m_log << QStringLiteral("font ") + font.family(); }
    // The text is kept apart from the log, so that comparing the log checks just the order of
    // reset, font, visibility and destruction.
    void SetText(const std::string &text) override { lastText = text; }
    void Refresh() override {}
    void SetShown(bool shown) override
    {
        m_log << (shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }

    std::string lastText;

private:
    QStringList &m_log;
};

class TestHost : public CSheetHost {
public:
    CTankDocument &Document() override { return document; }
    UnitChoice Units() const override { return {}; }
    const CQuickPickArray &QuickPicks() const override { return picks; }
    QFont OutputFont() const override { return QFont(QStringLiteral("DejaVu Sans Mono")); }
    Desktop &GetDesktop() override { return desktop; }
    COutputView *CreateOutputView(QWidget *owner) override
    {
        // Noting the owner on each call also counts the calls: a list with one entry shows that a
        // single view was made.
        owners << owner;
        view = new RecordingView(owner, log);
        return view;
    }
    bool WantsOutputView() const override { return wantsView; }
    void RegisterSheet(CTankPropSheet *sheet) override { registered = sheet; }
    CTankPropSheet *RegisteredSheet() const override { return registered; }

    CTankDocument document;
    CQuickPickArray picks;
    SilentDesktop desktop;
    bool wantsView = true;
    CTankPropSheet *registered = nullptr;
    QList<QWidget *> owners;
    // Does not own the view. It turns null once the view is destroyed, so a test can check for
    // that without touching freed memory.
    QPointer<RecordingView> view;
    QStringList log;
};

// The sheet must clear its registration when it goes, or the host would be left with a dangling
// pointer. The host is declared first, so it is still there when the sheet is destroyed.
TEST(SheetHostTest, SheetRegistersWithItsHostForItsLifetime)
{
    TestHost host;
    auto sheet = std::make_unique<CTankPropSheet>(host);
    EXPECT_EQ(host.registered, sheet.get());
    sheet.reset();
    EXPECT_EQ(host.registered, nullptr);
}

TEST(SheetHostTest, ResultsPageDrivesTheViewItsHostMadeAndHidesItBeforeItGoes)
{
    TestHost host;
    CTankInfo tank;
    tank.SetNewTank();
    host.document.SetTank(tank);
    auto sheet = std::make_unique<CTankPropSheet>(host);
    sheet->LoadAllPages();
    EXPECT_TRUE(host.owners.isEmpty()) << "the view comes with the page's first display";

    // Pages count from 0, so index 4 is the page that Page5() returns.
    ASSERT_TRUE(sheet->SetActivePage(4));
    ASSERT_EQ(host.owners, QList<QWidget *>{sheet->Page5()}) << "one view, owned by the Results page";
    EXPECT_EQ(host.log, (QStringList{"reset", "font DejaVu Sans Mono", "shown"}));
    EXPECT_EQ(host.view->lastText, CPropPage5::Prompt);

    sheet->Page5()->findChild<QPushButton *>(QStringLiteral("btnCalculate"))->click();
    // The first check rules out a view still showing the prompt; the second ties the view's text
    // to the results the page itself holds.
    EXPECT_NE(host.view->lastText, CPropPage5::Prompt);
    EXPECT_EQ(host.view->lastText, sheet->Page5()->Results());

    // The host's answer has to change before the sheet is told, because the call carries no value
    // of its own.
    host.wantsView = false;
    sheet->OnOutputWindowToggled();
    EXPECT_EQ(host.log.last(), QStringLiteral("hidden"));

    // Emptied so that the next comparison sees the teardown alone. The view is hidden already, yet
    // the sheet's end must hide it once more, and before the parent deletes it: a call from the
    // parent's own QObject destructor would come too late.
    host.log.clear();
    sheet.reset();
    EXPECT_EQ(host.log, (QStringList{"hidden", "destroyed"}))
        << "hidden while whole, then taken by its parent";
    EXPECT_TRUE(host.view.isNull());
}

} // namespace
