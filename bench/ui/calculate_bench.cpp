// Calculate on the Results page, the whole way a click takes: the entry
// pages commit, the figures and the report are made, the box takes the
// text and the shown output window splits, measures and repaints it.
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "app/OutputWnd.h"
#include "app/ReefwickApp.h"
#include "core/TankInfo.h"
#include "platform/Desktop.h"
#include "tests/support/MemoryProfileStore.h"
#include "wizard/PropPage5.h"
#include "wizard/TankPropSheet.h"

namespace {

// Calculate asks the desktop for nothing; any dialog would be a fault here.
class NoDialogs : public Desktop {
public:
    Answer MessageBox(QWidget *, const QString &, Icon, Buttons) override { std::abort(); }
    QString GetOpenFileName(QWidget *, const QString &) override { std::abort(); }
    QString GetSaveFileName(QWidget *, const QString &, const QString &) override { std::abort(); }
    std::optional<QFont> ChooseFont(QWidget *, const QFont &) override { std::abort(); }
    bool ChoosePrinter(QWidget *, QPrinter &) override { std::abort(); }
    void ShowHelpTopic(int) override {}
    void ShowHelpContents() override {}
    void OpenUrl(const QUrl &) override {}
    int ScreenDpiY() const override { return 96; }
};

struct ResultsPage {
    ResultsPage() : app(profile, desktop)
    {
        app.SetUnits(2, 5, 2, 2, 1, 1, false);
        app.LoadOutputWindowSettings();
        app.LoadOutputFont();
        app.m_bShowOutputWnd = true;
        // The first sample tank: 48 x 13 x 21 in, fresh water, glass.
        const double inch = 0.0254;
        CTankInfo tank;
        tank.SetAll(TankCode::Fresh, TankCode::Glass, TankCode::Rectangular, 48 * inch, 13 * inch, 21 * inch,
                    0.01, TankCode::MediumRock, 2 * inch, 20.0, 25.0);
        app.Document().SetTank(tank);
        sheet = std::make_unique<CTankPropSheet>(app);
        sheet->LoadAllPages();
        sheet->show();
        sheet->SetActivePage(4);
        calculate = sheet->Page5()->findChild<QPushButton *>(QStringLiteral("btnCalculate"));
        QCoreApplication::processEvents();
    }

    MemoryProfileStore profile;
    NoDialogs desktop;
    CReefwickApp app;
    std::unique_ptr<CTankPropSheet> sheet;
    QPushButton *calculate = nullptr;
};

void BM_CalculateClick(benchmark::State &state)
{
    ResultsPage page;
    for (auto _ : state) {
        page.calculate->click();
        benchmark::DoNotOptimize(page.sheet->Page5()->Results().data());
    }
    if (!dynamic_cast<COutputWnd *>(page.sheet->Page5()->OutputView())->isVisible())
        state.SkipWithError("the output window is not shown");
}
BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMicrosecond);

// The same with the box's own repaint, which Qt defers to the event loop.
void BM_CalculateClickAndPaint(benchmark::State &state)
{
    ResultsPage page;
    for (auto _ : state) {
        page.calculate->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CalculateClickAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
