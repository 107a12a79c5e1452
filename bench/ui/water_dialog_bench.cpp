// A keystroke in the Water dialog, the whole way it takes: the box reads
// its text, the salinity is worked back from the specific gravity typed,
// and the group shows it again in all three scales with the density, the
// dry salt and the fresh water for a measured salinity. That is the
// costliest group: the other two work out plain products.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/DecimalSpinBox.h"
#include "app/WaterDialog.h"
#include "bench/ui/NoDialogs.h"
#include "bench/ui/SaltSampleTank.h"
#include "core/Tank.h"
#include "platform/Preferences.h"
#include "tests/support/MemoryProfileStore.h"

namespace {

void Key(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

struct WaterDialogUp {
    WaterDialogUp()
    {
        // Salt water, the gravity scale, and a measured salinity to bring
        // down, so that every figure of the group is worked out.
        profile.writeInt("Settings", "WaterSalinityEntry", 1);
        profile.writeString("Settings", "WaterSalinitySalt", "35");
        profile.writeInt("Settings", "WaterMeasuredOnSalt", 1);
        profile.writeString("Settings", "WaterMeasuredSalt", "36");
        // In inches and US gallons.
        dialog = std::make_unique<WaterDialog>(saltSampleTank(), UnitChoice{2, 5, 2, 2, 1, 1}, preferences,
                                               desktop);
        dialog->show();
        box = dialog->findChild<DecimalSpinBox *>(QStringLiteral("salinity"));
        practical = dialog->findChild<QLabel *>(QStringLiteral("practicalSalinity"));
        box->setFocus();
        box->selectAll();
        for (const QChar c : QStringLiteral("1.0264"))
            Key(box, c.unicode(), QString(c));
        QCoreApplication::processEvents();
    }

    // One keystroke that changes the entry: the last digit goes, then
    // comes back, so that every keystroke is a new gravity to work back.
    void Keystroke()
    {
        if (m_typed)
            Key(box, Qt::Key_Backspace);
        else
            Key(box, Qt::Key_4, QStringLiteral("4"));
        m_typed = !m_typed;
    }

    // The figures followed the keys: 1.0264 is 35.04 ppt, 1.026 is less.
    bool FollowsTheKeys()
    {
        const QString before = practical->text();
        Keystroke();
        return practical->text() != before;
    }

    MemoryProfileStore profile;
    Preferences preferences{profile};
    NoDialogs desktop;
    std::unique_ptr<WaterDialog> dialog;
    DecimalSpinBox *box = nullptr;
    QLabel *practical = nullptr;

private:
    bool m_typed = true;
};

void BM_WaterDialogKeystroke(benchmark::State &state)
{
    WaterDialogUp water;
    for (auto _ : state) {
        water.Keystroke();
        benchmark::DoNotOptimize(water.practical->text().data());
    }
    if (!water.FollowsTheKeys())
        state.SkipWithError("the figures do not follow the keys");
}
BENCHMARK(BM_WaterDialogKeystroke)->Unit(benchmark::kMicrosecond);

// The same with the repaint of what changed, which Qt defers to the event
// loop.
void BM_WaterDialogKeystrokeAndPaint(benchmark::State &state)
{
    WaterDialogUp water;
    for (auto _ : state) {
        water.Keystroke();
        QCoreApplication::processEvents();
    }
    if (!water.FollowsTheKeys())
        state.SkipWithError("the figures do not follow the keys");
}
BENCHMARK(BM_WaterDialogKeystrokeAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace
