#pragma once
// The number box of the Tools dialogs. It keeps its text as it is typed:
// no keystroke is refused for taking the number out of the box's range,
// and nothing is put in its place on Enter or when the focus leaves. The
// text is read by the fields' number rule (in a language that writes a
// comma, a typed point becomes the comma and either reads), and value()
// gives the number only while it lies in the range; the owner shows
// nothing that depends on a box without a value. The box's note (a label
// the owner places after it) gives the unit, and the range in words while
// the text is no number in the range.
//
// The arrows and Page keys step a number in the range, or start from the
// nearest end of it. Enter takes the entry (taken()) and goes no further,
// so that it never presses the dialog's default button.

#include <QAbstractSpinBox>
#include <QString>
#include <optional>

class QLabel;

class DecimalSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit DecimalSpinBox(QWidget *parent = nullptr);

    void setRange(double low, double high);
    double minimum() const { return m_low; }
    double maximum() const { return m_high; }
    // The decimals a value is shown with; a typed number may carry more.
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void setSingleStep(double step) { m_step = step; }
    // Shown in the note after the number, "ppt", "mg/L"; may be empty.
    void setUnit(const QString &unit);

    // Shows `value` with the box's decimals, as if typed.
    void setValue(double value);
    // What the text reads as, in the range or not; none for no number.
    std::optional<double> number() const;
    // The number while it lies in the range.
    std::optional<double> value() const;
    // The number with the box's decimals and the language's mark.
    QString textOf(double value) const;

    // The label after the box: owned by the box's parent, placed by it.
    QLabel *note() const { return m_note; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The text changed, typed or set.
    void edited();
    // The entry was finished: Enter, a step, or the focus leaving for
    // another control.
    void taken();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &) const override {}
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showNote();

    double m_low = 0.0;
    double m_high = 99.99;
    double m_step = 1.0;
    int m_decimals = 2;
    QString m_unit;
    QLabel *m_note = nullptr;
};
