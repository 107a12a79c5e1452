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

class TankPage;
class QButtonGroup;
class QLabel;
class QLineEdit;

class DataExchange {
public:
    static inline const char *const NumberMessage = "Please enter a number.";

    DataExchange(TankPage &page, bool saveAndValidate);
    ~DataExchange();
    DataExchange(const DataExchange &) = delete;
    DataExchange &operator=(const DataExchange &) = delete;

    // False once a field has failed to read.
    bool succeeded() const { return !m_failed; }

    void number(QLineEdit *edit, double &value);
    // As Number, then a read value outside [minimum, maximum] fails; the
    // value read stays held all the same.
    void number(QLineEdit *edit, double &value, double minimum, double maximum);
    void text(QLabel *label, QString &text);
    // `index` is the position of the checked button (the button's id in the
    // group), -1 for none.
    void radio(QButtonGroup *group, int &index);

    // The rules themselves, for whoever needs them without a control.
    static QString formatNumber(double value);
    static std::optional<double> parseNumber(const QString &text);
    static QString rangeMessage(double minimum, double maximum);

    const bool m_saveAndValidate;

private:
    void fail(QLineEdit *edit, const QString &message);

    TankPage &m_page;
    bool m_failed = false;
    bool m_wasTransferring;
};
