#pragma once
// The Results page: Calculate commits the entry pages, runs the
// calculations and shows the report here and in the floating output
// window, which this page owns as its Qt parent; Print sends the same text
// to a printer.

#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "wizard/TankPage.h"

class COutputView;
class QPlainTextEdit;
class QPushButton;

class CPropPage5 : public CTankPage {
    Q_OBJECT
public:
    static inline const char *const Prompt = "Click on Calculate to compute aquarium results.";

    explicit CPropPage5(CTankPropSheet *sheet);
    ~CPropPage5() override;

    void OnCalculate();
    void OnPrint();
    // A tank loaded: the report of the one before goes.
    void LoadFromTank() override;
    void OnFontChanged();
    void ShowOutputWindow();

    // The report text (Windows-1252 bytes, CR LF line ends).
    const std::string &Results() const { return m_strResults; }
    // Both come with the page's first display.
    COutputView *OutputView() const { return m_pOutputView; }
    const std::optional<QFont> &OutputFont() const { return m_outputFont; }

protected:
    bool UpdateData(bool saveAndValidate) override;
    void OnInitDialog() override;

private:
    std::string m_strResults = Prompt;
    // A child of this page (a window of its own on the screen).
    COutputView *m_pOutputView = nullptr;
    std::optional<QFont> m_outputFont;
    QPlainTextEdit *m_editResults = nullptr;
    QPushButton *m_btnCalculate = nullptr;
    QPushButton *m_btnPrev = nullptr;
    QPushButton *m_btnPrint = nullptr;
};
