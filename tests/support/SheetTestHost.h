#pragma once
// The program as the tank sheet sees it, without the application: a
// SheetHost over an in-memory settings store and a Desktop double, whose
// output window only writes down what the Results page tells it. The sheet's
// tests link this and the sheet's library alone, so the link itself shows
// that sheet/ needs nothing from app/.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/Preferences.h"
#include "sheet/OutputView.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "storage/QuickPick.h"

class Desktop;
class ProfileStore;

// A floating output window that draws nothing: a small tool window of its
// owner, as the real one is, so that keys and focus treat it as a window of
// its own. `log` outlives it and hears "reset", "font <family>", "shown",
// "hidden" and "destroyed" in the order they come.
class RecordingOutputView : public QWidget, public OutputView {
public:
    RecordingOutputView(QWidget *owner, QStringList &log);
    ~RecordingOutputView() override;

    void resetView() override;
    void setOutputFont(const QFont &font) override;
    void setText(const std::string &text) override;
    void refresh() override;
    void setShown(bool shown) override;

    // The text last given, and the text on the screen: what it held at the
    // last refresh.
    const std::string &text() const { return m_text; }
    const std::string &drawnText() const { return m_drawnText; }
    const std::optional<QFont> &reportFont() const { return m_font; }
    int resets() const { return m_resets; }
    int refreshes() const { return m_refreshes; }

private:
    QStringList &m_log;
    std::string m_text;
    std::string m_drawnText;
    std::optional<QFont> m_font;
    int m_resets = 0;
    int m_refreshes = 0;
};

class SheetTestHost : public SheetHost {
public:
    SheetTestHost(ProfileStore &profile, Desktop &desktop);

    TankDocument &document() override { return m_document; }
    Preferences &preferences() override { return m_preferences; }
    const QuickPickList &quickPicks() const override { return m_quickPicks; }
    void setQuickPicks(QuickPickList picks) { m_quickPicks = std::move(picks); }
    Desktop &desktop() override { return m_desktop; }
    OutputView *createOutputView(QWidget *owner) override;

    // The owner of every view made, in order; the last view made, null once
    // its owner has taken it; what every view was told.
    QList<QWidget *> viewOwners;
    QPointer<RecordingOutputView> view;
    QStringList viewLog;

private:
    Desktop &m_desktop;
    Preferences m_preferences;
    TankDocument m_document;
    QuickPickList m_quickPicks;
};
