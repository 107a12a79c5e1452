#include "sheet/GeometryPage.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "core/OutsideMeasures.h"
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

// The hints while the outside measures are entered.
const char *const OutsideHints[] = {
    QT_TRANSLATE_NOOP("GeometryPage",
                      "Rectangular Tank: Length is the long dimension, left to right, width is from front to "
                      "back, and height is from top to bottom. Measure on the outside of the tank: the walls "
                      "are taken off for you."),
    QT_TRANSLATE_NOOP("GeometryPage",
                      "Hexagonal Tank: Diameter is the distance between two outside corners across from each "
                      "other. All six sides of the tank must be equal. Measure on the outside of the tank: "
                      "the walls are taken off for you."),
    QT_TRANSLATE_NOOP("GeometryPage",
                      "Circular Tank: Diameter is across the top, outside. Height is from top to bottom. "
                      "Measure on the outside of the tank: the walls are taken off for you."),
};

const char *const NoRoomMessage =
    QT_TRANSLATE_NOOP("GeometryPage", "These outside measures leave nothing inside the walls.");
const char *const GapMessage =
    QT_TRANSLATE_NOOP("GeometryPage", "The water must stand less than the height below the top.");

QLabel *makeLabel(QWidget *parent, const QString &text, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit *makeEdit(QWidget *parent, const char *name)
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
    m_firstLabel = makeLabel(boxDimensions, tr(Shapes[0].firstLabel), "labelFirst");
    m_editLength = makeEdit(boxDimensions, "editLength");
    // Until the page is shown in the chosen unit.
    const QString inches = tr("inches");
    m_labelLengthUnit = makeLabel(boxDimensions, inches, "labelLengthUnit");
    m_secondLabel = makeLabel(boxDimensions, tr(Shapes[0].secondLabel), "labelSecond");
    m_editWidth = makeEdit(boxDimensions, "editWidth");
    m_labelWidthUnit = makeLabel(boxDimensions, inches, "labelWidthUnit");
    auto *heightLabel = makeLabel(boxDimensions, tr("Hei&ght:"), "labelHeight");
    m_editHeight = makeEdit(boxDimensions, "editHeight");
    m_labelHeightUnit = makeLabel(boxDimensions, inches, "labelHeightUnit");
    auto *wallLabel = makeLabel(boxDimensions, tr("Wall &Thickness:"), "labelWall");
    m_editWall = makeEdit(boxDimensions, "editWall");
    m_labelWallUnit = makeLabel(boxDimensions, inches, "labelWallUnit");
    auto *gapLabel = makeLabel(boxDimensions, tr("Water &below the top:"), "labelGap");
    m_editGap = makeEdit(boxDimensions, "editGap");
    m_labelGapUnit = makeLabel(boxDimensions, inches, "labelGapUnit");
    gapLabel->setBuddy(m_editGap);
    auto *entryLabel = makeLabel(this, tr("Meas&ured:"), "labelEntry");
    m_entryBox = new QComboBox(this);
    m_entryBox->setObjectName(QStringLiteral("measuredFrom"));
    m_entryBox->addItems({tr("inside"), tr("outside")});
    entryLabel->setBuddy(m_entryBox);
    m_insideLabel = makeLabel(this, QString(), "labelInside");
    m_insideLabel->setWordWrap(true);
    m_firstLabel->setBuddy(m_editLength);
    m_secondLabel->setBuddy(m_editWidth);
    heightLabel->setBuddy(m_editHeight);
    wallLabel->setBuddy(m_editWall);
    auto *grid = new QGridLayout(boxDimensions);
    QWidget *const rows[][3] = {{m_firstLabel, m_editLength, m_labelLengthUnit},
                                {m_secondLabel, m_editWidth, m_labelWidthUnit},
                                {heightLabel, m_editHeight, m_labelHeightUnit},
                                {wallLabel, m_editWall, m_labelWallUnit},
                                {gapLabel, m_editGap, m_labelGapUnit}};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column)
            grid->addWidget(rows[row][column], row, column);
    }

    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(inches));

    QLabel *hint = createHintBox();
    QPushButton *next = createPageButton(TankPage::tr("&Next >>"), QStringLiteral("btnNext"), 2);
    QPushButton *prev = createPageButton(TankPage::tr("<< &Prev"), QStringLiteral("btnPrev"), 0);

    auto *left = new QVBoxLayout;
    left->addWidget(m_quickPickList);
    left->addWidget(boxShape, 1);
    auto *entry = new QHBoxLayout;
    entry->addWidget(entryLabel);
    entry->addWidget(m_entryBox, 1);
    left->addLayout(entry);
    left->addWidget(m_insideLabel);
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
    // Inside or outside is chosen before the measures are typed, as it
    // stands under the shapes.
    setTabOrder(m_shapeGroup->button(2), m_entryBox);
    setTabOrder(m_entryBox, m_editLength);
    connect(m_quickPickList, &QComboBox::activated, this, &GeometryPage::onQuickPickSelected);
    connect(m_shapeGroup, &QButtonGroup::idClicked, this, &GeometryPage::onShapeClicked);
    moveInGroupOrder(m_shapeGroup);
    for (QLineEdit *edit : {m_editLength, m_editWidth, m_editHeight, m_editWall, m_editGap}) {
        connect(edit, &QLineEdit::textEdited, this, &GeometryPage::markModified);
        connect(edit, &QLineEdit::textEdited, this, &GeometryPage::showInside);
    }
    connect(m_entryBox, &QComboBox::activated, this, &GeometryPage::onEntryChosen);

    m_fieldHeight = addLengthField(m_editHeight, m_labelHeightUnit, &Tank::height, {0.0, MaxDimension});
    m_fieldLength = addLengthField(m_editLength, m_labelLengthUnit, &Tank::length, {0.0, MaxDimension});
    m_fieldWidth = addLengthField(m_editWidth, m_labelWidthUnit, &Tank::width, {0.0, MaxDimension});
    m_fieldWall =
        addLengthField(m_editWall, m_labelWallUnit, &Tank::wallThickness, {MinWallThickness, MaxDimension});
    m_fieldGap = addLengthField(m_editGap, m_labelGapUnit, &Tank::waterGap, {0.0, MaxDimension});
    m_quickPickList->installEventFilter(this);
}

void GeometryPage::fillControls()
{
    const Tank &tank = host().document().tank();
    FieldReader::showChoice(m_shapeGroup, codeOf(tank.shape));
    m_entryBox->setCurrentIndex(showsOutside() ? 1 : 0);
    if (showsOutside())
        showOutside();
    showInside();
}

void GeometryPage::readControls(FieldReader &reader, Tank &tank)
{
    if (showsOutside()) {
        readOutside(reader, tank);
    } else {
        readField(reader, tank, *m_fieldHeight);
        readField(reader, tank, *m_fieldLength);
        readField(reader, tank, *m_fieldWidth);
        readChoice(reader, m_shapeGroup, tank.shape);
        readField(reader, tank, *m_fieldWall);
    }
    readField(reader, tank, *m_fieldGap);
    // At least 0 (the range) and less than the height, so that some water
    // is left; 0 passes any height, a new tank's 0 included.
    if (reader.succeeded() && tank.waterGap > 0.0 && !(tank.waterGap < tank.height))
        reader.refuseField(m_editGap, tr(GapMessage));
}

bool GeometryPage::showsOutside() const
{
    return host().document().tank().entry == MeasureEntry::Outside;
}

void GeometryPage::showOutside()
{
    const Tank &tank = host().document().tank();
    const OutsideMeasures::Measures outside = OutsideMeasures::outsideFromInside(
        tank.shape, {tank.length, tank.width, tank.height}, tank.wallThickness);
    m_outsideUnit = host().preferences().units().length;
    m_outsideWall = tank.wallThickness;
    m_outsideShape = tank.shape;
    QLineEdit *const edits[] = {m_editLength, m_editWidth, m_editHeight};
    const double metres[] = {outside.length, outside.width, outside.height};
    for (int i = 0; i < 3; ++i) {
        FieldReader::showNumber(edits[i], Units::lengthFromMeters(metres[i], m_outsideUnit));
        m_outsideShown[i] = {edits[i]->text(), metres[i]};
    }
}

void GeometryPage::readOutside(FieldReader &reader, Tank &tank)
{
    // In the page's order: height, length, width, the shape, the wall. The
    // inside measures come from all of them together, so that a new wall
    // keeps the outside measures and changes the inside ones.
    QLineEdit *const edits[] = {m_editLength, m_editWidth, m_editHeight};
    double metres[3] = {};
    for (int i : {2, 0, 1}) {
        if (!reader.succeeded())
            return;
        if (edits[i]->text() == m_outsideShown[i].text) {
            metres[i] = m_outsideShown[i].metres;
            continue;
        }
        const std::optional<double> typed = reader.number(edits[i]);
        if (!typed)
            return;
        reader.checkRange(edits[i], *typed, 0.0, MaxDimension);
        metres[i] = Units::lengthToMeters(*typed, m_outsideUnit);
    }
    Tank read = tank;
    readChoice(reader, m_shapeGroup, read.shape);
    readField(reader, read, *m_fieldWall);
    if (!reader.succeeded()) {
        tank.shape = read.shape;
        return;
    }
    const OutsideMeasures::Measures inside =
        OutsideMeasures::insideFromOutside(read.shape, {metres[0], metres[1], metres[2]}, read.wallThickness);
    if (!OutsideMeasures::leaveRoom(read.shape, inside)) {
        const bool rectangular = read.shape == Shape::Rectangular;
        QLineEdit *empty = !(inside.height > 0.0)                 ? m_editHeight
                           : !(inside.length > 0.0)               ? m_editLength
                           : rectangular && !(inside.width > 0.0) ? m_editWidth
                                                                  : m_editWall;
        reader.refuseField(empty, tr(NoRoomMessage));
        return;
    }
    // A measure left as shown, around the same walls, keeps the inside
    // figure to the bit: worked out and back, it would move by a rounding.
    const bool sameWalls = read.wallThickness == m_outsideWall && read.shape == m_outsideShape;
    const double insideMetres[] = {inside.length, inside.width, inside.height};
    double Tank::*const figures[] = {&Tank::length, &Tank::width, &Tank::height};
    for (int i = 0; i < 3; ++i) {
        if (!(sameWalls && edits[i]->text() == m_outsideShown[i].text))
            read.*figures[i] = insideMetres[i];
    }
    tank = read;
}

// "Inside: 46.40 x 11.40 x 20.25 in" under the outside measures, from what
// they hold as typed; nothing while inside measures are entered.
void GeometryPage::showInside()
{
    m_insideLabel->setVisible(showsOutside());
    if (!showsOutside())
        return;
    const int unit = host().preferences().units().length;
    const Shape shape = Shape{m_shapeGroup->checkedId()};
    const auto typed = [](QLineEdit *edit) { return FieldReader::parseNumber(edit->text()); };
    const std::optional<double> length = typed(m_editLength), width = typed(m_editWidth),
                                height = typed(m_editHeight), wall = typed(m_editWall);
    const bool rectangular = shape == Shape::Rectangular;
    if (!length || !height || !wall || (rectangular && !width)) {
        m_insideLabel->setText(tr("Inside: -"));
        return;
    }
    // In the unit shown; the allowance is linear, so no metres are needed.
    const OutsideMeasures::Measures inside =
        OutsideMeasures::insideFromOutside(shape, {*length, width.value_or(0.0), *height}, *wall);
    const auto figure = [](double value) {
        return FieldReader::withDecimalMark(QString::fromStdString(NumberText::fixed(value, 2)));
    };
    const QString label = QString::fromLatin1(Units::lengthLabel(unit));
    m_insideLabel->setText(
        rectangular ? tr("Inside: %1 \u00D7 %2 \u00D7 %3 %4")
                          .arg(figure(inside.length), figure(inside.width), figure(inside.height), label)
                    : tr("Inside: %1 \u00D7 %2 %3").arg(figure(inside.length), figure(inside.height), label));
}

void GeometryPage::onEntryChosen(int index)
{
    const MeasureEntry entry = index == 1 ? MeasureEntry::Outside : MeasureEntry::Inside;
    if (entry == host().document().tank().entry)
        return;
    // What was typed is taken in the way it was entered; a field that does
    // not read keeps the choice as it was.
    if (!readFields()) {
        m_entryBox->setCurrentIndex(showsOutside() ? 1 : 0);
        return;
    }
    setChoice(&Tank::entry, entry);
    markModified();
    showTank();
}

void GeometryPage::setUpPage()
{
    showShape(codeOf(host().document().tank().shape));
    fillQuickPicks();
}

void GeometryPage::showShape(int code)
{
    if (code < 0 || code > 2)
        return;
    const ShapeRow &shape = Shapes[code];
    m_firstLabel->setText(tr(shape.firstLabel));
    m_secondLabel->setText(tr(shape.secondLabel));
    const QString hint = tr(showsOutside() ? OutsideHints[code] : shape.hint);
    setHint(hint);
    // The shape's hint is the one the hint box shows while a dimension is
    // typed, and so the dimensions' What's This.
    for (QLineEdit *edit : {m_editLength, m_editWidth, m_editHeight, m_editWall})
        setWhatsThisHint(edit, hint);
    if (!m_initialized)
        return;
    m_editWidth->setEnabled(shape.widthEnabled);
    showValues();
}

void GeometryPage::showTank()
{
    if (!m_initialized)
        return;
    showValues();
    showShape(codeOf(host().document().tank().shape));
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
    if (m_walkingQuickPicks)
        return;
    const QuickPick &pick = picks[static_cast<std::size_t>(index - 1)];
    Tank tank = host().document().tank();
    tank.length = pick.length();
    tank.width = pick.width();
    tank.height = pick.height();
    tank.wallThickness = pick.wallThickness();
    tank.shape = Shape{pick.shape()};
    host().document().setTank(tank);
    host().document().setModified(true);
    showTank();
    m_quickPickList->setCurrentIndex(0);
}

bool GeometryPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_quickPickList)
        return TankPage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The closed list steps through its entries as a list does; Enter
        // takes the entry shown, as a click in the open list does.
        const auto *key = static_cast<const QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_quickPickList->currentIndex() > 0) {
                onQuickPickSelected(m_quickPickList->currentIndex());
                return true;
            }
            return false;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: {
            const QScopedValueRollback walking(m_walkingQuickPicks, true);
            m_quickPickList->event(event);
            return true;
        }
        default:
            return false;
        }
    }
    case QEvent::Wheel: {
        const QScopedValueRollback walking(m_walkingQuickPicks, true);
        m_quickPickList->event(event);
        return true;
    }
    case QEvent::FocusOut:
        // An entry stepped to and left is not chosen: the list names itself
        // again (its own drop-down taking the focus is no leaving).
        if (static_cast<const QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
            m_quickPickList->count() > 1 && !m_quickPickList->view()->isVisible())
            m_quickPickList->setCurrentIndex(0);
        return false;
    default:
        return false;
    }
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
        revealWidth = failed == m_editWidth && !m_editWidth->isEnabled();
        if (revealWidth)
            unreadWall = m_editWall->text();
        return revealWidth;
    };
    // Compared with the record as it was before the read, which takes the
    // clicked button in.
    const bool change = codeOf(host().document().tank().shape) != code;
    if (!readBeforeClick(m_shapeGroup, &Tank::shape, widthOutOfReach))
        return;
    if (change)
        markModified();
    setChoice(&Tank::shape, Shape{code});
    showShape(code);
    if (revealWidth) {
        m_editWall->setText(unreadWall);
        if (m_editWidth->isEnabled()) {
            m_editWidth->setFocus(Qt::OtherFocusReason);
            m_editWidth->selectAll();
        }
    }
}
