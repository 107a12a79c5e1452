#include "sheet/GeometryPage.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Units.h"
#include "platform/FieldReader.h"
#include "platform/FileText.h"
#include "platform/Preferences.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

namespace {

constexpr double MaxDimension = 10000.0;
constexpr double MinWallThickness = 0.0001;

struct ShapeRow {
    const char *firstLabel;
    const char *secondLabel;
    const char *hint;
    bool widthEnabled;
};

const ShapeRow Shapes[] = {
    {QT_TRANSLATE_NOOP("GeometryPage", "L&ength:"), QT_TRANSLATE_NOOP("GeometryPage", "Wi&dth:"),
     QT_TRANSLATE_NOOP(
         "GeometryPage",
         "Rectangular Tank: Length is the long dimension, left to right, width is from front to back, "
         "and height is from top to bottom. Measure on the inside of the tank!"),
     true},
    {QT_TRANSLATE_NOOP("GeometryPage", "Diam&eter:"), QT_TRANSLATE_NOOP("GeometryPage", "Unused:"),
     QT_TRANSLATE_NOOP(
         "GeometryPage",
         "Hexagonal Tank: Diameter is the distance between two corners across from each other. All "
         "six sides of the tank must be equal. Measure on the inside of the tank!"),
     false},
    {QT_TRANSLATE_NOOP("GeometryPage", "Diam&eter:"), QT_TRANSLATE_NOOP("GeometryPage", "Unused:"),
     QT_TRANSLATE_NOOP(
         "GeometryPage",
         "Circular Tank: Diameter is across the top. Height is from top to bottom. Measure on the "
         "inside of the tank!"),
     false},
};

QLabel *MakeLabel(QWidget *parent, const QString &text, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

GeometryPage::GeometryPage(TankSheet *sheet) : TankPage(tr("2. Geometry"), sheet->host(), sheet)
{
    setObjectName(QStringLiteral("geometryPage"));

    m_quickPickList = new QComboBox(this);
    m_quickPickList->setObjectName(QStringLiteral("quickPick"));
    m_quickPickList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_quickPickList->setMinimumContentsLength(14);
    const QString quickPick = tr("Quick Pick");
    m_quickPickList->addItem(quickPick);
    // Nothing is chosen until the catalogue is listed; with an empty
    // catalogue the list still names itself.
    m_quickPickList->setPlaceholderText(quickPick);
    m_quickPickList->setCurrentIndex(-1);
    // Neither the list nor its drop-down has a label of its own to be read.
    m_quickPickList->setAccessibleName(quickPick);
    m_quickPickList->view()->setAccessibleName(quickPick);

    auto *boxShape = new QGroupBox(tr("Shape:"), this);
    auto *shapeLayout = new QVBoxLayout(boxShape);
    m_shapeGroup = new QButtonGroup(this);
    const std::pair<const char *, const char *> shapeButtons[] = {
        {QT_TR_NOOP("&Rectangular"), "radioRectangular"},
        {QT_TR_NOOP("He&xagonal"), "radioHexagonal"},
        {QT_TR_NOOP("&Circular"), "radioCircular"}};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(tr(shapeButtons[i].first), boxShape);
        radio->setObjectName(QString::fromLatin1(shapeButtons[i].second));
        m_shapeGroup->addButton(radio, i);
        setWhatsThisHint(radio, tr(Shapes[i].hint));
        shapeLayout->addWidget(radio);
    }
    shapeLayout->addStretch();

    auto *boxDimensions = new QGroupBox(tr("D&imensions Required:"), this);
    m_firstLabel = MakeLabel(boxDimensions, tr(Shapes[0].firstLabel), "labelFirst");
    m_lengthEdit = MakeEdit(boxDimensions, "editLength");
    // Until the page is shown in the chosen unit.
    const QString inches = tr("inches");
    m_lengthUnitLabel = MakeLabel(boxDimensions, inches, "labelLengthUnit");
    m_secondLabel = MakeLabel(boxDimensions, tr(Shapes[0].secondLabel), "labelSecond");
    m_widthEdit = MakeEdit(boxDimensions, "editWidth");
    m_widthUnitLabel = MakeLabel(boxDimensions, inches, "labelWidthUnit");
    auto *heightLabel = MakeLabel(boxDimensions, tr("Hei&ght:"), "labelHeight");
    m_heightEdit = MakeEdit(boxDimensions, "editHeight");
    m_heightUnitLabel = MakeLabel(boxDimensions, inches, "labelHeightUnit");
    auto *wallLabel = MakeLabel(boxDimensions, tr("Wall &Thickness:"), "labelWall");
    m_wallEdit = MakeEdit(boxDimensions, "editWall");
    m_wallUnitLabel = MakeLabel(boxDimensions, inches, "labelWallUnit");
    m_firstLabel->setBuddy(m_lengthEdit);
    m_secondLabel->setBuddy(m_widthEdit);
    heightLabel->setBuddy(m_heightEdit);
    wallLabel->setBuddy(m_wallEdit);
    auto *grid = new QGridLayout(boxDimensions);
    QWidget *const rows[][3] = {{m_firstLabel, m_lengthEdit, m_lengthUnitLabel},
                                {m_secondLabel, m_widthEdit, m_widthUnitLabel},
                                {heightLabel, m_heightEdit, m_heightUnitLabel},
                                {wallLabel, m_wallEdit, m_wallUnitLabel}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            grid->addWidget(rows[row][column], row, column);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(inches));

    QLabel *hint = createHintBox();
    QPushButton *next = createPageButton(TankPage::tr("&Next >>"), QStringLiteral("buttonNext"), 2);
    QPushButton *prev = createPageButton(TankPage::tr("<< &Prev"), QStringLiteral("buttonPrev"), 0);

    auto *left = new QVBoxLayout;
    left->addWidget(m_quickPickList);
    left->addWidget(boxShape, 1);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(boxDimensions, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(prev);
    buttons->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    setTabOrder(m_quickPickList, m_shapeGroup->button(0));
    connect(m_quickPickList, &QComboBox::activated, this, &GeometryPage::onQuickPickSelected);
    connect(m_shapeGroup, &QButtonGroup::idClicked, this, &GeometryPage::onShapeClicked);
    moveInGroupOrder(m_shapeGroup);
    for (QLineEdit *edit : {m_lengthEdit, m_widthEdit, m_heightEdit, m_wallEdit})
        connect(edit, &QLineEdit::textEdited, this, &GeometryPage::markModified);

    holdValuesIn(host().preferences().units().length);
}

void GeometryPage::fillControls()
{
    FieldReader::showNumber(m_heightEdit, m_height);
    FieldReader::showNumber(m_lengthEdit, m_length);
    FieldReader::showNumber(m_widthEdit, m_width);
    FieldReader::showChoice(m_shapeGroup, m_shape);
    FieldReader::showNumber(m_wallEdit, m_wallThickness);
}

void GeometryPage::readControls(FieldReader &reader)
{
    reader.number(m_heightEdit, m_height, 0.0, MaxDimension);
    reader.number(m_lengthEdit, m_length, 0.0, MaxDimension);
    reader.number(m_widthEdit, m_width, 0.0, MaxDimension);
    reader.choice(m_shapeGroup, m_shape);
    reader.number(m_wallEdit, m_wallThickness, MinWallThickness, MaxDimension);
}

void GeometryPage::setUpPage()
{
    setShape(m_shape);
    fillQuickPicks();
}

void GeometryPage::setShape(int code)
{
    if (code < 0 || code > 2)
        return;
    const ShapeRow &shape = Shapes[code];
    m_firstLabel->setText(tr(shape.firstLabel));
    m_secondLabel->setText(tr(shape.secondLabel));
    setHint(tr(shape.hint));
    m_shape = code;
    // The shape's hint is the one the hint box shows while a dimension is
    // typed, and so the dimensions' What's This.
    for (QLineEdit *edit : {m_lengthEdit, m_widthEdit, m_heightEdit, m_wallEdit})
        setWhatsThisHint(edit, tr(shape.hint));
    if (!m_initialized)
        return;
    m_widthEdit->setEnabled(shape.widthEnabled);
    showValues();
}

int GeometryPage::wantedUnit() const
{
    return host().preferences().units().length;
}

void GeometryPage::convertHeldValues(int from, int to)
{
    for (double *value : {&m_length, &m_width, &m_height, &m_wallThickness})
        *value = Units::convertLength(*value, from, to);
    const QString label = QString::fromLatin1(Units::lengthLabel(to));
    for (QLabel *unitLabel : {m_heightUnitLabel, m_lengthUnitLabel, m_widthUnitLabel, m_wallUnitLabel})
        unitLabel->setText(label);
}

void GeometryPage::loadFromTank()
{
    const Tank &tank = host().document().tank();
    const int unit = host().preferences().units().length;
    m_shape = codeOf(tank.shape);
    m_length = Units::lengthFromMeters(tank.length, unit);
    m_width = Units::lengthFromMeters(tank.width, unit);
    m_height = Units::lengthFromMeters(tank.height, unit);
    m_wallThickness = Units::lengthFromMeters(tank.wallThickness, unit);
    if (!m_initialized)
        return;
    showValues();
    setShape(m_shape);
}

bool GeometryPage::commitToTank()
{
    const bool read = !m_initialized || readFields();
    Tank tank = host().document().tank();
    tank.shape = Shape{m_shape};
    setShape(m_shape);
    const int unit = host().preferences().units().length;
    tank.length = Units::lengthToMeters(m_length, unit);
    tank.width = Units::lengthToMeters(m_width, unit);
    tank.height = Units::lengthToMeters(m_height, unit);
    tank.wallThickness = Units::lengthToMeters(m_wallThickness, unit);
    host().document().setTank(tank);
    return read;
}

void GeometryPage::fillQuickPicks()
{
    const QuickPickList &picks = host().quickPicks();
    if (picks.empty())
        return;
    for (const QuickPick &pick : picks)
        m_quickPickList->addItem(FileText::decode(pick.name()));
    m_quickPickList->setCurrentIndex(0);
}

void GeometryPage::onQuickPickSelected(int index)
{
    const QuickPickList &picks = host().quickPicks();
    if (index <= 0 || index > static_cast<int>(picks.size()))
        return;
    m_currentQuickPick = picks[static_cast<std::size_t>(index - 1)];
    Tank tank = host().document().tank();
    tank.length = m_currentQuickPick.length();
    tank.width = m_currentQuickPick.width();
    tank.height = m_currentQuickPick.height();
    tank.wallThickness = m_currentQuickPick.wallThickness();
    tank.shape = Shape{m_currentQuickPick.shape()};
    host().document().setTank(tank);
    host().document().setModified(true);
    loadFromTank();
    m_quickPickList->setCurrentIndex(0);
}

void GeometryPage::onShapeClicked(int code)
{
    // Dimensions typed since the last read are taken in before the shape
    // rewrites every field. If one of them is not a usable number the click
    // is refused: the message has been shown, the text stays for the user
    // to correct, and the buttons go back to the shape held. The one
    // exception is a bad width behind its disabled edit: refusing would
    // leave no way to reach it, so the click goes ahead and, when it enables
    // the edit, hands it the focus. The read stopped at the width, so the
    // fields after it were never taken in; their text is the user's and
    // survives the rewrite.
    bool revealWidth = false;
    QString unreadWall;
    const auto widthOutOfReach = [&](QLineEdit *failed) {
        revealWidth = failed == m_widthEdit && !m_widthEdit->isEnabled();
        if (revealWidth)
            unreadWall = m_wallEdit->text();
        return revealWidth;
    };
    if (!readBeforeClick(m_shapeGroup, m_shape, widthOutOfReach))
        return;
    if (codeOf(host().document().tank().shape) != code)
        markModified();
    setShape(code);
    if (revealWidth) {
        m_wallEdit->setText(unreadWall);
        if (m_widthEdit->isEnabled()) {
            m_widthEdit->setFocus(Qt::OtherFocusReason);
            m_widthEdit->selectAll();
        }
    }
}
