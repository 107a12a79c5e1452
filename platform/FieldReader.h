#pragma once
// The number rule of the program's entry fields, in one place: how a held
// number is shown (15 significant digits), what reads as a number, the
// range test, the message a field that does not read gives, and what
// happens then (the focus goes to the field with its text selected).
//
// A form reads its fields in its own fixed order through one FieldReader:
// the first field that does not read is refused, and every field after it
// is left alone, so what it stands for stays as it was.
//
// The decimal mark follows the program's language, which sets the default
// QLocale (Language::install): where its mark is a comma, a field shows
// "12,5" and reads "12,5" and "12.5" alike; in English it shows and reads a
// point only. It never comes from the desktop's number format, and nothing
// the program writes (the report, tank files, settings) goes through here.

#include <QCoreApplication>
#include <QString>
#include <optional>

class Desktop;
class QButtonGroup;
class QLineEdit;
class QWidget;

class FieldReader {
    Q_DECLARE_TR_FUNCTIONS(FieldReader)
public:
    // In the program's language, as rangeMessage is.
    static inline const char *const NumberMessage =
        QT_TRANSLATE_NOOP("FieldReader", "Please enter a number.");

    // Messages go to `desktop`, owned by `owner`.
    FieldReader(Desktop &desktop, QWidget *owner);

    // False once a field has failed to read.
    bool succeeded() const { return m_failedField == nullptr; }
    // The field that failed, null while every field has read.
    QLineEdit *failedField() const { return m_failedField; }

    void number(QLineEdit *edit, double &value);
    // As number(), then a read value outside [minimum, maximum] is refused;
    // the value read stays held all the same.
    void number(QLineEdit *edit, double &value, double minimum, double maximum);
    // The number the field holds; none once a field has failed, or when the
    // text is not a number (refused, as number() refuses it).
    std::optional<double> number(QLineEdit *edit);
    // Refuses `edit` when `value`, read from it, lies outside [minimum,
    // maximum]; nothing once a field has failed.
    void checkRange(QLineEdit *edit, double value, double minimum, double maximum);
    // Refuses `edit` with `message`, for a rule of the form's own beyond the
    // range (measures that leave nothing inside); nothing once a field has
    // failed.
    void refuseField(QLineEdit *edit, const QString &message);
    // `index` takes the id of the checked button, -1 for none.
    void choice(const QButtonGroup *group, int &index);

    static void showNumber(QLineEdit *edit, double value);
    // Checks the button whose id is `index`; any other index clears them all.
    static void showChoice(QButtonGroup *group, int index);

    // The rules themselves, for whoever needs them without a control.
    static QString formatNumber(double value);
    static std::optional<double> parseNumber(const QString &text);
    static QString rangeMessage(double minimum, double maximum);
    // `text` with each point typed as a decimal mark turned into the
    // language's own mark, for a control (a spin box) that reads the
    // language's mark only.
    static QString withDecimalMark(QString text);

private:
    void refuse(QLineEdit *edit, const QString &message);

    Desktop &m_desktop;
    QWidget *m_owner;
    QLineEdit *m_failedField = nullptr;
};
