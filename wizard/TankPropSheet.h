#pragma once
// The tank property sheet: five tabbed pages over the host's tank document
// (see SheetHost.h for how the sheet meets the program). It holds no tank
// data itself; it owns the pages, switches between
// them (a page that fails to read its fields keeps the focus, and the tab
// bar stays on it), and is the one receiver of the four notifications the
// rest of the program sends to the pages.
//
// Every way of changing the page - a tab click, Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+Page Down, Ctrl+Page Up, the arrow keys on the tab bar and the
// pages' own Next and Prev buttons - goes through SetActivePage, which
// moves the tabs only once the page being left has let it go. The tab bar
// turns clicks and arrow keys into such requests instead of changing its
// own tab, so a refused switch is one that never happened.
//
// While the focus is in the sheet, an Alt+letter that the active page uses
// as a mnemonic goes to the page even when a menu of the main window has
// the same letter ("&Sa&ltwater" and "&Settings"): Qt would take such a key
// as ambiguous and open the menu. The menu bar stays reachable with Alt
// alone or F10.

#include <QWidget>

class CPropPage1;
class CPropPage2;
class CPropPage3;
class CPropPage4;
class CPropPage5;
class CSheetHost;
class CTankPage;

class CTankPropSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int PageCount = 5;

    // Builds the five pages and registers the sheet with the host; the
    // first page is created (filled and initialised) at once.
    explicit CTankPropSheet(CSheetHost &host, QWidget *parent = nullptr);
    ~CTankPropSheet() override;

    // Every entry page takes the record's values; the Results page shows
    // its prompt again.
    void LoadAllPages();

    // Makes the page at `index` active by the same rules as a tab click:
    // false when the page being left refused (its read failed).
    bool SetActivePage(int index);
    int GetActiveIndex() const;
    CTankPage *GetPage(int index) const;

    // The four notifications, delivered synchronously.
    void OnUnitsChanged();        // pages 2 to 4 convert and relabel
    bool OnCommitPages();         // pages 1 to 4 store their entries; false if a field did not read
    void OnFontChanged();         // the Results page rebuilds its font
    void OnOutputWindowToggled(); // the Results page shows or hides the output window

    CSheetHost &Host() const { return m_host; }
    CPropPage1 *Page1() const { return m_pPage1; }
    CPropPage2 *Page2() const { return m_pPage2; }
    CPropPage3 *Page3() const { return m_pPage3; }
    CPropPage4 *Page4() const { return m_pPage4; }
    CPropPage5 *Page5() const { return m_pPage5; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Ctrl+Tab and the like: one page on or back, wrapping at either end.
    void Step(int step);
    // The control of the active page whose mnemonic the key is, if any.
    QWidget *MnemonicTarget(const QKeyEvent &key) const;
    static void ActivateMnemonic(QWidget *target);
    bool HasFocus() const;
    void OnTabChanged(int index);

    CSheetHost &m_host;
    CPropPage1 *m_pPage1 = nullptr;
    CPropPage2 *m_pPage2 = nullptr;
    CPropPage3 *m_pPage3 = nullptr;
    CPropPage4 *m_pPage4 = nullptr;
    CPropPage5 *m_pPage5 = nullptr;
    // The widgets that show the tabs are the implementation's business.
    struct Tabs;
    Tabs *m_pTabs = nullptr;
};
