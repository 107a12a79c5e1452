#pragma once
// The tank property sheet: five tabbed pages over the host's tank document
// (see SheetHost.h for how the sheet meets the program). It holds no tank
// data itself; it owns the pages, switches between them (a page that fails
// to read its fields keeps the focus, and the tab bar stays on it), and is
// the one receiver of the four notifications the rest of the program sends
// to the pages.
//
// Every way of changing the page - a tab click, Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+Page Down, Ctrl+Page Up, the arrow keys on the tab bar and the
// pages' own Next and Prev buttons - goes through setActivePage, which
// moves the tabs only once the page being left has let it go. The tab bar
// turns clicks and arrow keys into such requests instead of changing its
// own tab, so a refused switch is one that never happened.
//
// While the focus is in the sheet, an Alt+letter that the active page uses
// as a mnemonic goes to the page even when a menu of the main window has
// the same letter ("&Sa&ltwater" and "&Settings"): Qt would take such a key
// as ambiguous and open the menu. The menu bar stays reachable with Alt
// alone or F10.

#include <QPointer>
#include <QWidget>

#include "platform/HelpTopic.h"

// The sheet's pages, in their order.
enum class SheetPage : int { TypeMaterial, Geometry, Substrate, Temperature, Results };

// The help topic that explains `page`.
HelpTopic helpTopicOf(SheetPage page);

class TypeMaterialPage;
class GeometryPage;
class SubstratePage;
class TemperaturePage;
class ResultsPage;
class SheetHost;
class TankPage;
class QTabBar;
class QTabWidget;
class QWindow;

class TankSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int PageCount = 5;

    // Builds the five pages over the host's tank and follows the document:
    // a tank begun or opened reaches every page.
    // The first page is created (filled and initialised) at once.
    explicit TankSheet(SheetHost &host, QWidget *parent = nullptr);
    ~TankSheet() override;

    // Every entry page shows the document's tank; the Results page shows
    // its prompt again.
    void loadAllPages();

    // Makes the page at `index` active by the same rules as a tab click:
    // false when the page being left refused (its read failed).
    bool setActivePage(int index);
    bool setActivePage(SheetPage page) { return setActivePage(static_cast<int>(page)); }
    int activeIndex() const;
    SheetPage activePage() const { return static_cast<SheetPage>(activeIndex()); }
    TankPage *page(int index) const;

    // Pages 1 to 4 read what they show into the document. False if a field
    // did not read: its message has been shown, and whoever asked (Calculate,
    // Save, Save As, Wall Strength, Water) does nothing further.
    bool commitPages();

    SheetHost &host() const { return m_host; }
    TypeMaterialPage *typeMaterialPage() const { return m_typeMaterialPage; }
    GeometryPage *geometryPage() const { return m_geometryPage; }
    SubstratePage *substratePage() const { return m_substratePage; }
    TemperaturePage *temperaturePage() const { return m_temperaturePage; }
    ResultsPage *resultsPage() const { return m_resultsPage; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Ctrl+Tab and the like: one page on or back, wrapping at either end.
    void movePage(int step);
    // The control of the active page whose mnemonic the key is, if any.
    QWidget *mnemonicTarget(const QKeyEvent &key) const;
    static void activateMnemonic(QWidget *target);
    bool holdsFocus() const;
    void onTabChanged(int index);

    SheetHost &m_host;
    TypeMaterialPage *m_typeMaterialPage = nullptr;
    GeometryPage *m_geometryPage = nullptr;
    SubstratePage *m_substratePage = nullptr;
    TemperaturePage *m_temperaturePage = nullptr;
    ResultsPage *m_resultsPage = nullptr;
    // The tab widget is a child of the sheet and holds the pages, so they
    // go with the sheet; its kind and its bar's are the implementation's
    // business.
    QTabWidget *m_tabWidget = nullptr;
    QTabBar *m_tabBar = nullptr;
    int m_active = -1;
    // The window whose key presses are looked at for the page's mnemonics.
    QPointer<QWindow> m_keyWindow;
};
