// Calculate on the Results page, the whole way a click takes: the entry
// pages commit, the figures and the report are made, the box takes the
// text and the shown output window splits, measures and repaints it.
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/OutputWindow.h"
#include "app/ReefwickApp.h"
#include "bench/ui/NoDialogs.h"
#include "sheet/ResultsPage.h"
#include "sheet/TankSheet.h"
#include "tests/support/MemoryProfileStore.h"
#include "tests/support/SampleTanks.h"

namespace {

struct ResultsPage {
    ResultsPage() : app(profile, desktop)
    {
        app.preferences().setUnits({2, 5, 2, 2, 1, 1});
        app.preferences().loadOutputWindow();
        app.preferences().loadOutputFont(app.displayDpi());
        app.preferences().setOutputWindowWanted(true);
        app.document().setTank(Samples::Rectangular());
        sheet = std::make_unique<TankSheet>(app);
        sheet->loadAllPages();
        sheet->show();
        sheet->setActivePage(4);
        calculate = sheet->resultsPage()->findChild<QPushButton *>(QStringLiteral("btnCalculate"));
        QCoreApplication::processEvents();
    }

    MemoryProfileStore profile;
    NoDialogs desktop;
    ReefwickApp app;
    std::unique_ptr<TankSheet> sheet;
    QPushButton *calculate = nullptr;
};

void BM_CalculateClick(benchmark::State &state)
{
    ResultsPage page;
    for (auto _ : state) {
        page.calculate->click();
        benchmark::DoNotOptimize(page.sheet->resultsPage()->results().data());
    }
    if (!dynamic_cast<OutputWindow *>(page.sheet->resultsPage()->outputView())->isVisible())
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
