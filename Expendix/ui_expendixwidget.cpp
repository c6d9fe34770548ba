/*
 * Builds the cost approach's main form in code: a title, a rule and a tool box of six pages for
 * full cost, market cost, tires, battery, obsolescence and the result. setupUi adds the pages in
 * that order, one setup method per page, then sets the tab order over all input fields, puts in
 * the texts that can be set again and opens the obsolescence page. Computed values are bold
 * "figure" labels the owning widget writes to; fields the user fills are line edits, lists, radio
 * buttons and check boxes whose object names match the owning widget's "on_" slot names. No signal
 * is connected here.
 */
#include "ui_expendixwidget.h"

#include "fields/checkboxwidget.h"
#include "fields/dateeditwidget.h"
#include "fields/qcomboboxnowheel.h"
#include "fields/radiobuttonwidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolBox>
#include <QVBoxLayout>

namespace {

// Every text on this form is translated under the "ExpendixWidget" context, both in setupUi and in
// retranslateUi.
QString tr(const char* text)
{
    return QCoreApplication::translate("ExpendixWidget", text);
}

// Creates a widget under the parent and names it; several later calls hand the result to a layout,
// which may move it to another parent.
template <class W> W* make(QWidget* parent, const char* name)
{
    W* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// For any widget type with setText; the text is translated before it is set.
template <class W> W* make(QWidget* parent, const char* name, const char* text)
{
    W* widget = make<W>(parent, name);
    widget->setText(tr(text));
    return widget;
}

// A titled group box; its title is translated once here and is not set again by retranslateUi.
QGroupBox* group(QWidget* parent, const char* name, const char* title)
{
    QGroupBox* box = make<QGroupBox>(parent, name);
    box->setTitle(tr(title));
    return box;
}

// Captions get no object name and aren't stored in a member, so after setup nothing can reach them
// by name, and retranslateUi never sets their text again.
QLabel* caption(QWidget* parent, const char* text)
{
    QLabel* label = new QLabel(tr(text), parent);
    label->setWordWrap(true);
    // A caption holding '<' or '&' is forced to rich text, so the "&Omega;" entity and the
    // "C<sub>0</sub>" tag are shown as markup. A caption meant to show a literal '<' or '&' would
    // be taken as markup too.
    if (label->text().contains(QLatin1Char('<')) || label->text().contains(QLatin1Char('&')))
        label->setTextFormat(Qt::RichText);
    return label;
}

// A computed value: bold, "0" until it is first shown.
QLabel* figure(QWidget* parent, const char* name)
{
    QLabel* label = make<QLabel>(parent, name);
    QFont font = label->font();
    font.setBold(true);
    font.setWeight(75);
    label->setFont(font);
    label->setText(QStringLiteral("0"));
    // The user can select and copy the value with the mouse but can't edit it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Gives a fixed background color; it is set on the price, vehicle model, tread, wheel count, new
// tire and battery price and owner count fields.
void highlight(QWidget* field)
{
    field->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 190);"));
}

// A caption and its figure on one row of a grid, the figure taking the width.
QLabel* figureRow(QGridLayout* grid, int row, const char* text, const char* name)
{
    // The grid must already sit on a widget, since that widget becomes the labels' parent; the
    // figure blocks therefore call setLayout on their holder before adding any rows.
    QWidget* parent = grid->parentWidget();
    QLabel* value = figure(parent, name);
    grid->addWidget(caption(parent, text), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// A page of the tool box whose content sits in a frameless scroll area;
// gives the content widget.
QWidget* scrolled(QWidget* page, QScrollArea*& area, const char* name)
{
    // The page gets a margin-free vertical layout whose only item is the scroll area, which is
    // stored through the reference into the caller's member.
    QVBoxLayout* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    area = make<QScrollArea>(page, name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The content widget has no parent until setWidget takes it over; with a resizable area it
    // follows the page's width and scrolls only vertically when taller.
    QWidget* content = new QWidget();
    area->setWidget(content);
    layout->addWidget(area);
    return content;
}

// Captions and fields of an input grid share the width evenly, so wrapped
// captions keep a readable width.
void evenColumns(QGridLayout* grid)
{
    // Only columns that exist when this runs get a stretch, so call it after the last widget has
    // gone into the grid; e.g. the Chilton grid has four columns by then, each with stretch 1.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 1);
}

// Long catalog names do not widen the page.
void compact(QComboBox* list)
{
    // The list asks for room for 15 characters plus an icon rather than its longest entry, so a
    // long catalog name is cut in the closed list.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(15);
}

// Fills spare height at the bottom of a page so the fields above stay at the top.
QSpacerItem* vspace()
{
    return new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Fills spare width so the fields before it keep their size instead of stretching.
QSpacerItem* hspace()
{
    return new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// Call once on an empty widget; a second call would add a second set of layouts and pages.
void Ui_ExpendixWidget::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("ExpendixWidget"));
    widget->resize(725, 606);
    QVBoxLayout* layout = new QVBoxLayout(widget);
    // The page heading, 14 point bold; its text is set in retranslateUi.
    label = make<QLabel>(widget, "label");
    QFont title = label->font();
    title.setPointSize(14);
    title.setBold(true);
    title.setWeight(75);
    label->setFont(title);
    layout->addWidget(label);
    line = make<QFrame>(widget, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    toolBox = make<QToolBox>(widget, "toolBox");
    // Stretch 1 gives all spare height to the tool box rather than the heading and the rule.
    layout->addWidget(toolBox, 1);

    // Pages are added in this order, so their tool box indexes are 0 for full cost up to 5 for the
    // result; code that uses indexes, such as a current-page slot, depends on it.
    setupFullCost();
    setupMarketCost();
    setupTire();
    setupBattery();
    setupObsolescence();
    setupResult();
    // Comes after every page, since the tab chain names fields on all of them.
    setupTabOrder();

    // Needs the page pointers set, since titles are given by indexOf each page.
    retranslateUi(widget);
    // The form opens on the obsolescence page, not on the first one.
    toolBox->setCurrentWidget(pageObsolescence);
}

// Sets only the window title, the heading and the six page titles; captions, group titles, button
// texts and the result page's labels keep the text given in setupUi.
void Ui_ExpendixWidget::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(tr("Form"));
    label->setText(tr("Затратный подход"));
    // indexOf finds each page wherever it sits, so these titles stay right if the page order in
    // setupUi changes.
    toolBox->setItemText(toolBox->indexOf(pageFullCost), tr("Полная восстановительная стоимость"));
    toolBox->setItemText(
        toolBox->indexOf(pageMarketCost), tr("Рыночная стоимость неразукомплектованного ТС"));
    toolBox->setItemText(toolBox->indexOf(pageTire), tr("Износ автошин"));
    toolBox->setItemText(toolBox->indexOf(pageBattery), tr("Износ аккумуляторной батареи"));
    toolBox->setItemText(toolBox->indexOf(pageObsolescence), tr("Совокупный внешний износ"));
    toolBox->setItemText(toolBox->indexOf(pageResult), tr("Итоги расчета"));
}

// Builds the full cost page: the method choice, one group box of fields for each of the four
// methods, and the new vehicle's cost as a figure under them.
void Ui_ExpendixWidget::setupFullCost()
{
    pageFullCost = make<QWidget>(toolBox, "pageFullCost");
    // The title is empty until retranslateUi sets it.
    toolBox->addItem(pageFullCost, QString());
    QWidget* content = scrolled(pageFullCost, scrollFullCost, "scrollFullCost");
    QVBoxLayout* layout = new QVBoxLayout(content);

    groupMethod = group(content, "groupMethod", "Метод оценки");
    // The four method buttons share one group box and layout; the owning widget has the
    // methodPrice_related and hideAllMethods declarations for the groups below.
    QVBoxLayout* methods = new QVBoxLayout(groupMethod);
    approachByPrice = make<RadioButtonWidget>(groupMethod, "approachByPrice",
        "Прайс-лист торговой организации (для выпускаемых в настоящее время ТС)");
    approachByIndex = make<RadioButtonWidget>(groupMethod, "approachByIndex", "Индексация стоимости");
    approachBySale = make<RadioButtonWidget>(
        groupMethod, "approachBySale", "Соотношение стоимости на дату одновременной продажи");
    approachByChilton = make<RadioButtonWidget>(
        groupMethod, "approachByChilton", "Коэффициент торможения стоимости Чилтона");
    methods->addWidget(approachByPrice);
    methods->addWidget(approachByIndex);
    methods->addWidget(approachBySale);
    methods->addWidget(approachByChilton);
    layout->addWidget(groupMethod);

    // Each method's fields sit in their own group box, one per radio button above, so a method's
    // fields can be shown or hidden as one widget.
    methodPrice = group(content, "methodPrice", "Прайс-лист торговой организации");
    QGridLayout* price = new QGridLayout(methodPrice);
    priceName = make<QLineEdit>(methodPrice, "priceName");
    priceCost = make<QLineEdit>(methodPrice, "priceCost");
    priceCost->setMaximumWidth(150);
    // Of the price method's fields, only the price gets the highlight.
    highlight(priceCost);
    priceSource = make<QLineEdit>(methodPrice, "priceSource");
    price->addWidget(caption(methodPrice, "Наименование ТС в прайсе"), 0, 0);
    price->addWidget(priceName, 0, 1);
    price->addWidget(caption(methodPrice, "Стоимость ТС по прайсу"), 1, 0);
    price->addWidget(priceCost, 1, 1);
    price->addWidget(caption(methodPrice, "Наименование торговой организации"), 2, 0);
    price->addWidget(priceSource, 2, 1);
    evenColumns(price);
    layout->addWidget(methodPrice);

    methodIndex = group(content, "methodIndex", "Индексация стоимости");
    QGridLayout* index = new QGridLayout(methodIndex);
    indexHistoryCost = make<QLineEdit>(methodIndex, "indexHistoryCost");
    indexHistoryCost->setMaximumWidth(150);
    indexHistoryDate = make<DateEditWidget>(methodIndex, "indexHistoryDate");
    indexValue = make<QLineEdit>(methodIndex, "indexValue");
    indexSource = make<QLineEdit>(methodIndex, "indexSource");
    // The index grid has four columns, holding caption, field, caption, field, with the date and
    // the source on the right.
    index->addWidget(
        caption(methodIndex, "Известная стоимость объекта оценки на дату в прошлом с НДС, руб"), 0, 0);
    index->addWidget(indexHistoryCost, 0, 1);
    index->addWidget(caption(methodIndex, "дата"), 0, 2);
    index->addWidget(indexHistoryDate, 0, 3);
    index->addWidget(caption(methodIndex, "Базисный индекс"), 1, 0);
    index->addWidget(indexValue, 1, 1);
    index->addWidget(caption(methodIndex, "Информационный источник"), 1, 2);
    index->addWidget(indexSource, 1, 3);
    evenColumns(index);
    layout->addWidget(methodIndex);

    methodSale = group(content, "methodSale", "Соотношение стоимости на дату одновременной продажи");
    QGridLayout* sale = new QGridLayout(methodSale);
    saleAnalog = make<QLineEdit>(methodSale, "saleAnalog");
    saleAnalogCost = make<QLineEdit>(methodSale, "saleAnalogCost");
    saleAnalogCurrentCost = make<QLineEdit>(methodSale, "saleAnalogCurrentCost");
    saleCost = make<QLineEdit>(methodSale, "saleCost");
    saleDate = make<DateEditWidget>(methodSale, "saleDate");
    saleSource = make<QLineEdit>(methodSale, "saleSource");
    saleAnalogSource = make<QLineEdit>(methodSale, "saleAnalogSource");
    sale->addWidget(caption(methodSale, "Наименование современного аналога"), 0, 0);
    // Name and source fields span columns 1 to 3 so they line up with the two field columns of the
    // rows between.
    sale->addWidget(saleAnalog, 0, 1, 1, 3);
    sale->addWidget(caption(methodSale, "Стоимость аналога на дату одновременной продажи, руб"), 1, 0);
    sale->addWidget(saleAnalogCost, 1, 1);
    sale->addWidget(caption(methodSale, "Текущая стоимость современного аналога, руб"), 1, 2);
    sale->addWidget(saleAnalogCurrentCost, 1, 3);
    sale->addWidget(
        caption(methodSale, "Стоимость оцениваемого ТС на дату одновременной продажи, руб"), 2, 0);
    sale->addWidget(saleCost, 2, 1);
    sale->addWidget(caption(methodSale, "Дата продажи"), 2, 2);
    sale->addWidget(saleDate, 2, 3);
    sale->addWidget(caption(methodSale, "Информационный источник стоимости оцениваемого ТС"), 3, 0);
    sale->addWidget(saleSource, 3, 1, 1, 3);
    sale->addWidget(caption(methodSale, "Информационный источник стоимости современного аналога"), 4, 0);
    sale->addWidget(saleAnalogSource, 4, 1, 1, 3);
    evenColumns(sale);
    layout->addWidget(methodSale);

    methodChilton = group(content, "methodChilton", "Коэффициент торможения стоимости Чилтона");
    QGridLayout* chilton = new QGridLayout(methodChilton);
    chiltonVehicleType = make<QComboBoxNoWheel>(methodChilton, "chiltonVehicleType");
    compact(chiltonVehicleType);
    chiltonName = make<QLineEdit>(methodChilton, "chiltonName");
    chiltonCost = make<QLineEdit>(methodChilton, "chiltonCost");
    chiltonAnalogValue = make<QLineEdit>(methodChilton, "chiltonAnalogValue");
    chiltonValue = make<QLineEdit>(methodChilton, "chiltonValue");
    chilton->addWidget(caption(methodChilton, "Вид транспорта"), 0, 0);
    chilton->addWidget(chiltonVehicleType, 0, 1, 1, 3);
    chilton->addWidget(caption(methodChilton, "Наименование функциональной характеристики:"), 1, 0);
    // The Chilton figures are cleared right away, so they start empty instead of showing "0" like
    // the other figures.
    chiltonFunction = figure(methodChilton, "chiltonFunction");
    chiltonFunction->clear();
    chilton->addWidget(chiltonFunction, 1, 1, 1, 3);
    chilton->addWidget(
        caption(methodChilton, "Минимальное значение функциональной характеристики:"), 2, 0);
    chiltonMin = figure(methodChilton, "chiltonMin");
    chiltonMin->clear();
    chilton->addWidget(chiltonMin, 2, 1, 1, 3);
    chilton->addWidget(
        caption(methodChilton, "Максимальное значение функциональной характеристики:"), 3, 0);
    chiltonMax = figure(methodChilton, "chiltonMax");
    chiltonMax->clear();
    chilton->addWidget(chiltonMax, 3, 1, 1, 3);
    // Each Chilton figure spans the three right columns so long values have room.
    chilton->addWidget(caption(methodChilton, "Показатель степени: Y="), 4, 0);
    chiltonExp = figure(methodChilton, "chiltonExp");
    chiltonExp->clear();
    chilton->addWidget(chiltonExp, 4, 1, 1, 3);
    chilton->addWidget(caption(methodChilton, "Наименование аналога"), 5, 0);
    chilton->addWidget(chiltonName, 5, 1);
    chilton->addWidget(caption(methodChilton, "Стоимость аналога, руб"), 5, 2);
    chilton->addWidget(chiltonCost, 5, 3);
    chilton->addWidget(caption(methodChilton, "Функциональная характеристика аналога"), 6, 0);
    chilton->addWidget(chiltonAnalogValue, 6, 1);
    chilton->addWidget(caption(methodChilton, "Функциональная характеристика оцениваемого ТС"), 6, 2);
    chilton->addWidget(chiltonValue, 6, 3);
    evenColumns(chilton);
    layout->addWidget(methodChilton);

    QHBoxLayout* result = new QHBoxLayout();
    // This caption holds a <sub> tag, so caption shows it as rich text.
    QLabel* resultCaption = caption(content, "Стоимость нового аналога, руб: C<sub>0</sub>=");
    fullCost = figure(content, "fullCost");
    result->addWidget(resultCaption);
    // Stretch 1 gives the figure the rest of the row and keeps the caption at its own width.
    result->addWidget(fullCost, 1);
    layout->addLayout(result);
    layout->addItem(vspace());
}

// Builds the market cost page: the vehicle model list with its source and two figures, four
// coefficient lists, the mileage choice, and the computed figures.
void Ui_ExpendixWidget::setupMarketCost()
{
    pageMarketCost = make<QWidget>(toolBox, "pageMarketCost");
    toolBox->addItem(pageMarketCost, QString());
    QWidget* content = scrolled(pageMarketCost, scrollMarketCost, "scrollMarketCost");
    QVBoxLayout* layout = new QVBoxLayout(content);

    groupCoefficients = group(content, "groupCoefficients", "Коэффициенты");
    QGridLayout* grid = new QGridLayout(groupCoefficients);
    vehicleModelLabel = make<QLabel>(groupCoefficients, "vehicleModelLabel", "Модель ТС");
    vehicleModel = make<QComboBoxNoWheel>(groupCoefficients, "vehicleModel");
    compact(vehicleModel);
    highlight(vehicleModel);
    grid->addWidget(vehicleModelLabel, 0, 0);
    grid->addWidget(vehicleModel, 0, 1);
    // Rows 1 to 3 are figures under the model list; figureRow takes groupCoefficients as parent
    // because the grid was built on it.
    marketCostSource = figureRow(grid, 1, "Источник:", "marketCostSource");
    marketCost_Kt = figureRow(grid, 2, "Коэффициент влияния возраста ТС на его износ:", "marketCost_Kt");
    marketCost_Lt = figureRow(grid, 3, "Коэффициент влияния пробега ТС на его износ:", "marketCost_Lt");
    // Each entry binds to the member pointers by reference, so the loop below fills the members
    // themselves rather than copies.
    const struct {
        QLabel*& caption;
        QComboBoxNoWheel*& list;
        const char* captionName;
        const char* listName;
        const char* text;
    } coefficients[] = {
        { label_K_dor, marketCost_K_dor, "label_K_dor", "marketCost_K_dor",
            "<html><head/><body><p>Коэффициент К<span style=\" vertical-align:sub;\">дор</span>:</p></body></html>" },
        { label_K_kl, marketCost_K_kl, "label_K_kl", "marketCost_K_kl",
            "<html><head/><body><p>Коэффициент К<span style=\" vertical-align:sub;\">кл</span>:</p></body></html>" },
        { label_K_per, marketCost_K_per, "label_K_per", "marketCost_K_per",
            "<html><head/><body><p>Коэффициент К<span style=\" vertical-align:sub;\">пер</span>:</p></body></html>" },
        { label_K_oui, marketCost_K_oui, "label_K_oui", "marketCost_K_oui",
            "<html><head/><body><p>Коэффициент К<span style=\" vertical-align:sub;\">оуи</span>:</p></body></html>" },
    };
    // Coefficient rows start under the model row and the three figure rows; K_dor lands on row 4,
    // K_kl on 5, K_per on 6 and K_oui on 7. This page lists K_kl before K_per, while the settings
    // page puts K_per first.
    int row = 4;
    for (const auto& c : coefficients) {
        c.caption = make<QLabel>(groupCoefficients, c.captionName, c.text);
        // make with text calls setText on these labels; their text starts with "<html>", so it
        // shows as rich text.
        c.list = make<QComboBoxNoWheel>(groupCoefficients, c.listName);
        compact(c.list);
        grid->addWidget(c.caption, row, 0);
        grid->addWidget(c.list, row, 1);
        ++row;
    }
    // Runs after the loop so both columns of the coefficient grid get equal stretch.
    evenColumns(grid);
    layout->addWidget(groupCoefficients);

    groupMilage = group(content, "groupMilage", "Пробег оцениваемого ТС");
    QGridLayout* milageGrid = new QGridLayout(groupMilage);
    // The two mileage choices and the mileage field share the group box; the field sits next to
    // the custom choice.
    mileageIsOdometer = make<RadioButtonWidget>(groupMilage, "mileageIsOdometer", "Использовать пробег по одометру");
    milageIsCustom = make<RadioButtonWidget>(groupMilage, "milageIsCustom", "Расчетный пробег, км");
    milage = make<QLineEdit>(groupMilage, "milage");
    milageGrid->addWidget(mileageIsOdometer, 0, 0, 1, 2);
    milageGrid->addWidget(milageIsCustom, 1, 0);
    milageGrid->addWidget(milage, 1, 1);
    layout->addWidget(groupMilage);

    QGridLayout* figures = new QGridLayout();
    QWidget* holder = new QWidget(content);
    // The figures' layout goes onto the holder before figureRow runs, so the holder is the labels'
    // parent.
    holder->setLayout(figures);
    marketCostAge = figureRow(figures, 0, "Срок эксплуатации, лет: ", "marketCostAge");
    // The "&Omega;" entity makes caption switch to rich text so the Omega sign shows.
    marketCostOmega = figureRow(figures, 1, "Коэффициент &Omega; :", "marketCostOmega");
    marketCost_Ksum = figureRow(figures, 2, "Коэффициент K<sub>сум</sub> :", "marketCost_Ksum");
    marketCostExp = figureRow(figures, 3, "Основание натурального логарифма : ", "marketCostExp");
    marketCostDet = figureRow(
        figures, 4, "Физический износ с учетом возраста и пробега ТС, %: ", "marketCostDet");
    marketCost = figureRow(
        figures, 5, "Рыночная стоимость неразукомплектованного ТС, руб: ", "marketCost");
    // The captions get two thirds of the width and the values one third.
    figures->setColumnStretch(0, 2);
    figures->setColumnStretch(1, 1);
    layout->addWidget(holder);
    layout->addItem(vspace());
}

// Builds the tire page: brand and size fields, the tread and wheel count fields beside the tire
// age choice, the new tire's name, price and source, and three figures.
void Ui_ExpendixWidget::setupTire()
{
    pageTire = make<QWidget>(toolBox, "pageTire");
    toolBox->addItem(pageTire, QString());
    QWidget* content = scrolled(pageTire, scrollTire, "scrollTire");
    QGridLayout* grid = new QGridLayout(content);

    tireModel = make<QLineEdit>(content, "tireModel");
    tireWidth = make<QLineEdit>(content, "tireWidth");
    tireHeight = make<QLineEdit>(content, "tireHeight");
    tireSize = make<QLineEdit>(content, "tireSize");
    // Named make_ because a local named make would hide the make template for the rest of the
    // function, and later calls such as make<QLineEdit> would no longer compile.
    QHBoxLayout* make_ = new QHBoxLayout();
    make_->addWidget(caption(content, "Марка шины"));
    make_->addWidget(tireModel, 1);
    grid->addLayout(make_, 0, 0, 1, 2);
    QHBoxLayout* size = new QHBoxLayout();
    size->addWidget(caption(content, "ширина, мм"));
    size->addWidget(tireWidth);
    size->addWidget(caption(content, "высота, %"));
    size->addWidget(tireHeight);
    size->addWidget(caption(content, "диаметр, дюйм"));
    size->addWidget(tireSize);
    grid->addLayout(size, 1, 0, 1, 2);

    QGridLayout* treads = new QGridLayout();
    tireTreadMin = make<QLineEdit>(content, "tireTreadMin");
    tireTreadActual = make<QLineEdit>(content, "tireTreadActual");
    tireTreadInitial = make<QLineEdit>(content, "tireTreadInitial");
    // This tireCount belongs to this form and is a separate field from the settings page's
    // tireCount.
    tireCount = make<QLineEdit>(content, "tireCount");
    // All four tread and wheel count fields get the highlight, the only group on this page
    // highlighted as a whole.
    for (QLineEdit* field : { tireTreadMin, tireTreadActual, tireTreadInitial, tireCount })
        highlight(field);
    treads->addWidget(caption(content, "Минимально-допустимая высота рисунка протектора, мм"), 0, 0);
    treads->addWidget(tireTreadMin, 0, 1);
    treads->addWidget(caption(content, "Фактическая высота протектора шины, мм"), 1, 0);
    treads->addWidget(tireTreadActual, 1, 1);
    treads->addWidget(caption(content, "Высота протектора новой шины, мм"), 2, 0);
    treads->addWidget(tireTreadInitial, 2, 1);
    treads->addWidget(caption(content, "Количество колес"), 3, 0);
    treads->addWidget(tireCount, 3, 1);
    evenColumns(treads);
    // Tread fields go in column 0 and the age group in column 1 of the same row; only column 0
    // stretches, so the age group keeps its natural width.
    grid->addLayout(treads, 2, 0);

    groupTireAge = group(content, "groupTireAge", "Срок эксплуатации шин");
    QGridLayout* age = new QGridLayout(groupTireAge);
    tireIsFirst = make<RadioButtonWidget>(groupTireAge, "tireIsFirst", "С момента производства автомобиля");
    tireIsReplaced = make<RadioButtonWidget>(groupTireAge, "tireIsReplaced", "С даты, предоставленной заказчиком");
    tireReplaceDate = make<DateEditWidget>(groupTireAge, "tireReplaceDate");
    age->addWidget(tireIsFirst, 0, 0, 1, 2);
    age->addWidget(tireIsReplaced, 1, 0);
    age->addWidget(tireReplaceDate, 1, 1);
    age->addItem(vspace(), 2, 0);
    grid->addWidget(groupTireAge, 2, 1);
    grid->setColumnStretch(0, 1);

    tireAnalog = make<QLineEdit>(content, "tireAnalog");
    tireAnalogCost = make<QLineEdit>(content, "tireAnalogCost");
    highlight(tireAnalogCost);
    tireAnalogSource = make<QLineEdit>(content, "tireAnalogSource");
    QHBoxLayout* analog = new QHBoxLayout();
    analog->addWidget(caption(content, "Наименование нового аналога шины"));
    analog->addWidget(tireAnalog, 1);
    analog->addWidget(caption(content, "Цена новой шины, руб"));
    analog->addWidget(tireAnalogCost);
    // Rows 3 and 4 span both columns so the analog name and source fields can take the full width.
    grid->addLayout(analog, 3, 0, 1, 2);
    QHBoxLayout* source = new QHBoxLayout();
    source->addWidget(caption(content, "Источник информации о цене новой шины"));
    source->addWidget(tireAnalogSource, 1);
    grid->addLayout(source, 4, 0, 1, 2);

    QGridLayout* figures = new QGridLayout();
    QWidget* holder = new QWidget(content);
    holder->setLayout(figures);
    tireDeprecationMax = figureRow(figures, 0, "Износ шины дополнительный, %:", "tireDeprecationMax");
    tireDeprecation = figureRow(figures, 1, "Физический износ шины, %:", "tireDeprecation");
    tireCost = figureRow(figures, 2, "Составляющая, учитывающая замену шин, руб:", "tireCost");
    figures->setColumnStretch(0, 2);
    figures->setColumnStretch(1, 1);
    // The figures span both columns under the inputs; the spacer in row 6 keeps the page pushed to
    // the top.
    grid->addWidget(holder, 5, 0, 1, 2);
    grid->addItem(vspace(), 6, 0);
}

// Builds the battery page on the same plan as the tire page: battery fields in a form on the left,
// the age choice on the right, the price source under them, then three figures.
void Ui_ExpendixWidget::setupBattery()
{
    pageBattery = make<QWidget>(toolBox, "pageBattery");
    toolBox->addItem(pageBattery, QString());
    QWidget* content = scrolled(pageBattery, scrollBattery, "scrollBattery");
    QGridLayout* grid = new QGridLayout(content);

    batteryModel = make<QLineEdit>(content, "batteryModel");
    batteryName = make<QLineEdit>(content, "batteryName");
    batteryAnalogCost = make<QLineEdit>(content, "batteryAnalogCost");
    highlight(batteryAnalogCost);
    batterySource = make<QLineEdit>(content, "batterySource");
    // A form layout pairs each caption with its field and keeps the fields lined up.
    QFormLayout* left = new QFormLayout();
    left->addRow(caption(content, "Марка АКБ"), batteryModel);
    left->addRow(caption(content, "Наименование нового АКБ"), batteryName);
    left->addRow(caption(content, "Цена нового АКБ, руб"), batteryAnalogCost);
    grid->addLayout(left, 0, 0);

    // The age choice mirrors the tire page: from production, or from a replacement date beside the
    // second choice.
    groupBatteryAge = group(content, "groupBatteryAge", "Срок эксплуатации АКБ");
    QGridLayout* age = new QGridLayout(groupBatteryAge);
    batteryIsFirst = make<RadioButtonWidget>(groupBatteryAge, "batteryIsFirst", "С момента производства автомобиля");
    batteryIsReplaced = make<RadioButtonWidget>(groupBatteryAge, "batteryIsReplaced", "С даты, предоставленной заказчиком");
    batteryReplaceDate = make<DateEditWidget>(groupBatteryAge, "batteryReplaceDate");
    age->addWidget(batteryIsFirst, 0, 0, 1, 2);
    age->addWidget(batteryIsReplaced, 1, 0);
    age->addWidget(batteryReplaceDate, 1, 1);
    age->addItem(vspace(), 2, 0);
    grid->addWidget(groupBatteryAge, 0, 1);

    QHBoxLayout* source = new QHBoxLayout();
    source->addWidget(caption(content, "Источник информации о цене нового АКБ"));
    source->addWidget(batterySource, 1);
    grid->addLayout(source, 1, 0, 1, 2);

    QGridLayout* figures = new QGridLayout();
    QWidget* holder = new QWidget(content);
    holder->setLayout(figures);
    batteryAge = figureRow(figures, 0, "Срок эксплуатации, лет:", "batteryAge");
    batteryDeprecation = figureRow(figures, 1, "Износ АКБ, %:", "batteryDeprecation");
    batteryCost = figureRow(figures, 2, "Составляющая, учитывающая замену АКБ, руб:", "batteryCost");
    figures->setColumnStretch(0, 2);
    figures->setColumnStretch(1, 1);
    grid->addWidget(holder, 2, 0, 1, 2);
    grid->addItem(vspace(), 3, 0);
}

// Builds the obsolescence page right on the page with no scroll area, unlike the other input
// pages, so it does not scroll when the page is shorter than its fields.
void Ui_ExpendixWidget::setupObsolescence()
{
    pageObsolescence = make<QWidget>(toolBox, "pageObsolescence");
    toolBox->addItem(pageObsolescence, QString());
    QVBoxLayout* layout = new QVBoxLayout(pageObsolescence);

    groupProduction = group(
        pageObsolescence, "groupProduction", "Сведения об устаревании модели объекта оценки");
    QGridLayout* production = new QGridLayout(groupProduction);
    vehicleIsProduced = make<RadioButtonWidget>(groupProduction, "vehicleIsProduced", "выпускается");
    vehicleIsDeprecated = make<RadioButtonWidget>(groupProduction, "vehicleIsDeprecated", "снята с производства, лет");
    vehicleDeprecateAge = make<QLineEdit>(groupProduction, "vehicleDeprecateAge");
    // At most five characters can be typed in the years field, which is also kept at 100 pixels
    // wide.
    vehicleDeprecateAge->setMaxLength(5);
    vehicleDeprecateAge->setMaximumWidth(100);
    production->addWidget(vehicleIsProduced, 0, 0, 1, 3);
    production->addWidget(vehicleIsDeprecated, 1, 0);
    production->addWidget(vehicleDeprecateAge, 1, 1);
    // The spacer in column 2 takes the extra width so the years field stays narrow next to its
    // button.
    production->addItem(hspace(), 1, 2);
    layout->addWidget(groupProduction);

    obsSpares = make<CheckBoxWidget>(pageObsolescence, "obsSpares",
        "Запасные части на оцениваемое ТС производятся на дату оценки");
    layout->addWidget(obsSpares);
    obsAccident = make<CheckBoxWidget>(
        pageObsolescence, "obsAccident", "Оцениваемое ТС попадало в ДТП до даты оценки");
    layout->addWidget(obsAccident);
    QHBoxLayout* owners = new QHBoxLayout();
    obsOwnerCount = make<QLineEdit>(pageObsolescence, "obsOwnerCount");
    // At most three characters can be typed in the owner count, e.g. 999 and no more when digits
    // are typed.
    obsOwnerCount->setMaxLength(3);
    obsOwnerCount->setMaximumWidth(50);
    highlight(obsOwnerCount);
    QLabel* ownersCaption = caption(pageObsolescence, "Количество владельцев ТС:");
    // Turns off the wrap caption sets, so the caption stays on one line next to the narrow field.
    ownersCaption->setWordWrap(false);
    owners->addWidget(ownersCaption);
    owners->addWidget(obsOwnerCount);
    owners->addItem(hspace());
    layout->addLayout(owners);

    QGridLayout* figures = new QGridLayout();
    QWidget* holder = new QWidget(pageObsolescence);
    holder->setLayout(figures);
    obs_K1 = figureRow(figures, 0, "Внешний износ, учитывающий снятие ТС с производства, %:", "obs_K1");
    obs_K2 = figureRow(figures, 1, "Внешний износ, учитывающий выпуск зап.частей на дату оценки, %:", "obs_K2");
    obs_K3 = figureRow(figures, 2, "Внешний износ, учитывающий попадание ТС в ДТП до даты оценки, %:", "obs_K3");
    obs_K4 = figureRow(figures, 3, "Внешний износ, учитывающий количество владельцев ТС, %:", "obs_K4");
    // obs_K is the total of the four obsolescence figures above it; the result page repeats it in
    // obs_K_dup.
    obs_K = figureRow(figures, 4, "Совокупный внешний износ, %:", "obs_K");
    figures->setColumnStretch(0, 2);
    figures->setColumnStretch(1, 1);
    layout->addWidget(holder);
    layout->addItem(vspace());
}

// Builds the result page: eight caption and figure rows, a rule, and the total cost under it.
void Ui_ExpendixWidget::setupResult()
{
    pageResult = make<QWidget>(toolBox, "pageResult");
    toolBox->addItem(pageResult, QString());
    QGridLayout* grid = new QGridLayout(pageResult);
    // Entries bind to member pointers by reference so the loop sets the members. The _dup figures
    // are separate labels from the page figures of the same name, and each needs its own update.
    const struct {
        QLabel*& caption;
        QLabel*& value;
        const char* captionName;
        const char* valueName;
        const char* text;
    } rows[] = {
        { label_64, fullCost_dup, "label_64", "fullCost_dup", "Стоимость нового ТС в базовой комплектации, руб:" },
        { label_68, tireCost_dup, "label_68", "tireCost_dup", "Составляющая, учитывающая замену шин, руб:" },
        { label_70, batteryCost_dup, "label_70", "batteryCost_dup", "Составляющая, учитывающая замену АКБ, руб:" },
        { label_63, totalDelEquipment, "label_63", "totalDelEquipment", "Стоимость заводского оборудования, снятого с ТС, руб:" },
        { label_62, totalMovEquipment, "label_62", "totalMovEquipment", "Стоимость переоборудования, руб:" },
        { label_72, obs_K_dup, "label_72", "obs_K_dup", "Совокупный внешний износ, %:" },
        { label_60, totalAddEquipment, "label_60", "totalAddEquipment", "Стоимость дополнительного оборудования, установленного на ТС, руб:" },
        { label_65, totalRepare, "label_65", "totalRepare", "Стоимость восстановительного ремонта, руб:" },
    };
    // Eight rows fill grid rows 0 to 7, so after the loop row is 8.
    int row = 0;
    for (const auto& r : rows) {
        r.caption = make<QLabel>(pageResult, r.captionName, r.text);
        r.caption->setWordWrap(true);
        r.value = figure(pageResult, r.valueName);
        grid->addWidget(r.caption, row, 0);
        grid->addWidget(r.value, row, 1);
        ++row;
    }
    line_2 = make<QFrame>(pageResult, "line_2");
    line_2->setFrameShape(QFrame::HLine);
    line_2->setFrameShadow(QFrame::Sunken);
    // The rule takes row 8 across both columns and row++ moves on to 9 for the total.
    grid->addWidget(line_2, row++, 0, 1, 2);
    label_67 = make<QLabel>(pageResult, "label_67", "Стоимость объекта оценки затратным подходом, руб:");
    label_67->setWordWrap(true);
    totalCost = figure(pageResult, "totalCost");
    grid->addWidget(label_67, row, 0);
    // The total goes on row 9 and row becomes 10, the row that takes the spacer.
    grid->addWidget(totalCost, row++, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->addItem(vspace(), row, 0);
}

// Sets the Tab key order through the input fields of all five input pages; figures and the result
// page are left out.
void Ui_ExpendixWidget::setupTabOrder()
{
    // Tab goes from the minimum tread to the tire age choice and date, then back to the actual and
    // new tread; the battery age comes between the battery model and its name.
    QWidget* const chain[] = { approachByPrice, approachByIndex, approachBySale, approachByChilton,
        priceName, priceCost, priceSource, indexHistoryCost, indexHistoryDate, indexValue,
        indexSource, saleAnalog, saleAnalogCost, saleAnalogCurrentCost, saleCost, saleDate,
        saleSource, saleAnalogSource, chiltonVehicleType, chiltonName, chiltonCost,
        chiltonAnalogValue, chiltonValue, vehicleModel, marketCost_K_dor, marketCost_K_kl,
        marketCost_K_per, marketCost_K_oui, mileageIsOdometer, milageIsCustom, milage, tireModel,
        tireWidth, tireHeight, tireSize, tireTreadMin, tireIsFirst, tireIsReplaced,
        tireReplaceDate, tireTreadActual, tireTreadInitial, tireCount, tireAnalog, tireAnalogCost,
        tireAnalogSource, batteryModel, batteryIsFirst, batteryIsReplaced, batteryReplaceDate,
        batteryName, batteryAnalogCost, batterySource, vehicleIsProduced, vehicleIsDeprecated,
        vehicleDeprecateAge, obsSpares, obsAccident, obsOwnerCount };
    // Each adjacent pair is linked, starting from index 1, so n fields give n − 1 setTabOrder
    // calls and the order runs from the first entry to the last.
    for (size_t i = 1; i < sizeof(chain) / sizeof(chain[0]); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
