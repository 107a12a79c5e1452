#pragma once
// Moves a page's held values to its controls and back, one field at a time
// in the page's fixed order. Writing shows numbers in 15 significant digits;
// reading checks them and, on the first bad field, tells the user, puts the
// focus on that field with its text selected, and skips every field after
// it. While an exchange is alive the page counts as transferring, so that
// change and focus notifications caused by the page's own writes are not
// taken for the user's doing.

#include <QString>
#include <optional>

class CTankPage;
class QButtonGroup;
class QLabel;
class QLineEdit;

class CDataExchange {
public:
    static inline const char *const NumberMessage = "Please enter a number.";

    CDataExchange(CTankPage &page, bool saveAndValidate);
    ~CDataExchange();
    CDataExchange(const CDataExchange &) = delete;
    CDataExchange &operator=(const CDataExchange &) = delete;

    // False once a field has failed to read.
    bool Succeeded() const { return !m_bFailed; }

    void Number(QLineEdit *edit, double &value);
    // As Number, then a read value outside [minimum, maximum] fails; the
    // value read stays held all the same.
    void Number(QLineEdit *edit, double &value, double minimum, double maximum);
    void Text(QLabel *label, QString &text);
    // `index` is the position of the checked button (the button's id in the
    // group), -1 for none.
    void Radio(QButtonGroup *group, int &index);

    // The rules themselves, for whoever needs them without a control.
    static QString FormatNumber(double value);
    static std::optional<double> ParseNumber(const QString &text);
    static QString RangeMessage(double minimum, double maximum);

    const bool m_bSaveAndValidate;

private:
    void Fail(QLineEdit *edit, const QString &message);

    CTankPage &m_page;
    bool m_bFailed = false;
    bool m_bWasTransferring;
};
