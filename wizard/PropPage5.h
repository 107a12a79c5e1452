#pragma once
// The Results page: Calculate commits the entry pages, runs the
// calculations and shows the report here and in the floating output
// window, which this page owns; Print sends the same text to a printer.

#include <QFont>
#include <QString>
#include <memory>
#include <string>

#include "wizard/TankPage.h"

class COutputWnd;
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
    void ResetResults();
    void OnFontChanged();
    void ShowOutputWindow();

    // The report text (Windows-1252 bytes, CR LF line ends).
    const std::string &Results() const { return m_strResults; }
    COutputWnd *OutputWnd() const { return m_pOutputWnd.get(); }
    const QFont *OutputFont() const { return m_pOutputFont.get(); }

protected:
    bool UpdateData(bool saveAndValidate) override;
    void OnInitDialog() override;

private:
    std::string m_strResults = Prompt;
    std::unique_ptr<COutputWnd> m_pOutputWnd;
    std::unique_ptr<QFont> m_pOutputFont;
    QPlainTextEdit *m_editResults = nullptr;
    QPushButton *m_btnCalculate = nullptr;
    QPushButton *m_btnPrev = nullptr;
    QPushButton *m_btnPrint = nullptr;
};
