#pragma once
// A spin box that shows the language's decimal mark, as the fields do (the
// default locale), and reads a point typed in a language that writes a
// comma as the comma, as the fields read it.

#include <QDoubleSpinBox>

#include "platform/FieldReader.h"

class DecimalSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QValidator::State validate(QString &input, int &pos) const override
    {
        input = FieldReader::withDecimalMark(input);
        return QDoubleSpinBox::validate(input, pos);
    }
    double valueFromText(const QString &text) const override
    {
        return QDoubleSpinBox::valueFromText(FieldReader::withDecimalMark(text));
    }
};
