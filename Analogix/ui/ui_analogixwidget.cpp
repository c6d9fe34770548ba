/*
 * Builds the comparative-approach page in code: a title, a rule and a scrolling tab widget with
 * four pages (analogs, corrections, calculation, graphs), each built by its own setup method.
 * Local helpers create a widget or layout, give it its object name and set common styling, while
 * the Ui members receive the pointers for the owning widget to use. Pages are created without a
 * parent and handed to a tab or stack, which takes them over. Tab captions and all texts are left
 * empty until retranslateUi() fills them. setupUi() then fixes the keyboard tab order and the
 * pages shown first.
 */
#include "ui_analogixwidget.h"

#include "graphs/approxgraphview.h"
#include "fields/checkboxwidget.h"

namespace {

// Object names and resource paths here are plain ASCII, so a Latin-1 conversion is enough.
QString name(const char* text)
{
    return QString::fromLatin1(text);
}

// Creates a widget under the given parent and names it. A null parent leaves the widget unowned
// until a tab widget, stack or scroll area adopts it.
template <class W> W* make(QWidget* parent, const char* objectName)
{
    W* w = new W(parent);
    w->setObjectName(name(objectName));
    return w;
}

// Giving a layout its widget in the constructor installs it as that widget's layout.
template <class L> L* layout(QWidget* parent, const char* objectName)
{
    L* l = new L(parent);
    l->setObjectName(name(objectName));
    return l;
}

// A layout without a parent, adopted later by the addLayout or setLayout call that places it
// inside another layout.
template <class L> L* innerLayout(const char* objectName)
{
    L* l = new L();
    l->setObjectName(name(objectName));
    return l;
}

// A page of one table view in a vertical box.
QWidget* tablePage(QTabWidget* tabs, const char* page, const char* box, const char* table,
                   QVBoxLayout*& boxOut, QTableView*& tableOut)
{
    // The page starts without a parent; addTab reparents it into the tab widget, which then owns
    // it.
    QWidget* w = make<QWidget>(nullptr, page);
    boxOut = layout<QVBoxLayout>(w, box);
    tableOut = make<QTableView>(w, table);
    boxOut->addWidget(tableOut);
    // The caption stays empty here and is set by retranslateUi(), which finds the page with
    // indexOf rather than by position.
    tabs->addTab(w, QString());
    return w;
}

// A result figure: bold, right-aligned, "0" until a result is written.
QLabel* valueLabel(QWidget* parent, const char* objectName)
{
    QLabel* l = make<QLabel>(parent, objectName);
    QFont font = l->font();
    font.setBold(true);
    font.setWeight(QFont::Bold);
    l->setFont(font);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* caption(QWidget* parent, const char* objectName, bool wrap = true)
{
    QLabel* l = make<QLabel>(parent, objectName);
    l->setWordWrap(wrap);
    return l;
}

QFrame* hline(QWidget* parent, const char* objectName)
{
    QFrame* f = make<QFrame>(parent, objectName);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

ApproxGraphView* graphView(QWidget* parent, const char* objectName)
{
    ApproxGraphView* v = new ApproxGraphView(parent);
    v->setObjectName(name(objectName));
    // All four hints, the old high-quality one included.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    v->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                      | QPainter::SmoothPixmapTransform | QPainter::HighQualityAntialiasing);
    QT_WARNING_POP
    return v;
}

// Looks texts up under the context "AnalogixWidget", so every string here shares one translation
// context whatever class calls this.
QString tr(const char* text)
{
    return QCoreApplication::translate("AnalogixWidget", text);
}

} // namespace

void Ui_AnalogixWidget::setupUi(QWidget* AnalogixWidget)
{
    // An object name the host widget already has is kept.
    if (AnalogixWidget->objectName().isEmpty())
        AnalogixWidget->setObjectName(name("AnalogixWidget"));
    AnalogixWidget->resize(793, 591);

    // Zero margins let the page fill its host edge to edge.
    verticalLayout = layout<QVBoxLayout>(AnalogixWidget, "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    label = make<QLabel>(AnalogixWidget, "label");
    QFont titleFont = label->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    titleFont.setWeight(QFont::Bold);
    label->setFont(titleFont);
    verticalLayout->addWidget(label);
    line = hline(AnalogixWidget, "line");
    verticalLayout->addWidget(line);
    // The tabs scroll sideways in a window narrower than the widest of them.
    QScrollArea* mainScroll = make<QScrollArea>(AnalogixWidget, "mainScroll");
    mainScroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget, the tab widget follows the viewport's size, and scrollbars appear
    // only when the viewport is smaller than the tab widget's minimum size.
    mainScroll->setWidgetResizable(true);
    // Has no parent yet; setWidget() reparents it into the scroll area.
    mainTab = make<QTabWidget>(nullptr, "mainTab");
    mainScroll->setWidget(mainTab);
    verticalLayout->addWidget(mainScroll);

    // Each step appends its page to mainTab, so this order fixes the tab indices used below:
    // analogs 0, corrections 1, calculation 2, graphs 3. Each step also needs mainTab to exist
    // first.
    setupAnalogs(AnalogixWidget);
    setupCorrections(AnalogixWidget);
    setupCalculation(AnalogixWidget);
    setupGraphs(AnalogixWidget);

    // The widgets in the order Tab moves through them. All of them must already exist, so the list
    // follows the four setup steps.
    const QList<QWidget*> chain = {searchAnyYear,     searchOneYear,   searchPeriod,
                                   searchYear,        searchFrom,      searchTo,
                                   tableAnalog,       buttonAddVehicle, buttonDelVehicle,
                                   buttonOpenVehicle, buttonExportVehicle, mainTab,
                                   correctionTab,     tableBrand,      tableModel,
                                   tableEquipment,    tableBody,       tablePower,
                                   tableTransmission, tableState,      tableActuality,
                                   calcTab};
    // Each pair links one widget to the next. For example, entries 0 and 1 make the any-year radio
    // button lead to the one-year button.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));

    // Runs after every label and tab exists, because it writes into all of them.
    retranslateUi(AnalogixWidget);

    // Start-up pages, by index: main tab 2 is the calculation page and search tab 1 the automatic
    // search. Correction tab 6 is the conditions page (brand 0 through transmission 5, then
    // conditions). Condition stack page 1 is the uniform page, calculation tab 2 the average
    // method, and graph stack page 1 the average graph.
    mainTab->setCurrentIndex(2);
    searchTab->setCurrentIndex(1);
    correctionTab->setCurrentIndex(6);
    conditionStack->setCurrentIndex(1);
    calcTab->setCurrentIndex(2);
    stackedGraph->setCurrentIndex(1);
}

void Ui_AnalogixWidget::setupAnalogs(QWidget*)
{
    tabAnalog = make<QWidget>(nullptr, "tabAnalog");
    verticalLayout_3 = layout<QVBoxLayout>(tabAnalog, "verticalLayout_3");

    searchTab = make<QTabWidget>(tabAnalog, "searchTab");
    searchTab->setEnabled(true);
    // A fixed height keeps the search area at its size hint, so any extra height goes to the
    // analog table.
    searchTab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    tabManual = make<QWidget>(nullptr, "tabManual");
    formLayout_3 = layout<QFormLayout>(tabManual, "formLayout_3");
    formLayout_3->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label_9 = make<QLabel>(tabManual, "label_9");
    formLayout_3->setWidget(0, QFormLayout::LabelRole, label_9);
    knownSiteList = make<QComboBox>(tabManual, "knownSiteList");
    formLayout_3->setWidget(0, QFormLayout::FieldRole, knownSiteList);
    horizontalLayout_10 = innerLayout<QHBoxLayout>("horizontalLayout_10");
    buttonOpenSite = make<QPushButton>(tabManual, "buttonOpenSite");
    horizontalLayout_10->addWidget(buttonOpenSite);
    buttonRefreshSitesList = make<QPushButton>(tabManual, "buttonRefreshSitesList");
    // Starts disabled; only the site choice and the open button are active.
    buttonRefreshSitesList->setEnabled(false);
    horizontalLayout_10->addWidget(buttonRefreshSitesList);
    horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_10->addItem(horizontalSpacer_3);
    // The button row goes in row 2 of the form, beside no label.
    formLayout_3->setLayout(2, QFormLayout::FieldRole, horizontalLayout_10);
    searchTab->addTab(tabManual, QString());

    tabAutomate = make<QWidget>(nullptr, "tabAutomate");
    tabAutomate->setEnabled(true);
    gridLayout_2 = layout<QGridLayout>(tabAutomate, "gridLayout_2");
    label_2 = make<QLabel>(tabAutomate, "label_2");
    gridLayout_2->addWidget(label_2, 0, 0);
    searchBrand = make<QLineEdit>(tabAutomate, "searchBrand");
    gridLayout_2->addWidget(searchBrand, 0, 1);
    label_3 = make<QLabel>(tabAutomate, "label_3");
    gridLayout_2->addWidget(label_3, 1, 0);
    searchModel = make<QLineEdit>(tabAutomate, "searchModel");
    gridLayout_2->addWidget(searchModel, 1, 1);
    label_4 = make<QLabel>(tabAutomate, "label_4");
    gridLayout_2->addWidget(label_4, 2, 0);
    searchRegion = make<QLineEdit>(tabAutomate, "searchRegion");
    gridLayout_2->addWidget(searchRegion, 2, 1);
    searchIsForceLoad = make<QCheckBox>(tabAutomate, "searchIsForceLoad");
    // The checkbox spans both columns of row 3, under the brand, model and region fields.
    gridLayout_2->addWidget(searchIsForceLoad, 3, 0, 1, 2);

    groupBox_2 = make<QGroupBox>(tabAutomate, "groupBox_2");
    verticalLayout_2 = layout<QVBoxLayout>(groupBox_2, "verticalLayout_2");
    searchAnyYear = make<QRadioButton>(groupBox_2, "searchAnyYear");
    verticalLayout_2->addWidget(searchAnyYear);
    horizontalLayout_3 = innerLayout<QHBoxLayout>("horizontalLayout_3");
    searchOneYear = make<QRadioButton>(groupBox_2, "searchOneYear");
    horizontalLayout_3->addWidget(searchOneYear);
    searchYear = make<QLineEdit>(groupBox_2, "searchYear");
    horizontalLayout_3->addWidget(searchYear);
    horizontalSpacer_2 = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_2);
    // The radio button keeps its width, while the year field and the spacer share the rest
    // equally.
    horizontalLayout_3->setStretch(0, 0);
    horizontalLayout_3->setStretch(1, 1);
    horizontalLayout_3->setStretch(2, 1);
    verticalLayout_2->addLayout(horizontalLayout_3);
    horizontalLayout_2 = innerLayout<QHBoxLayout>("horizontalLayout_2");
    searchPeriod = make<QRadioButton>(groupBox_2, "searchPeriod");
    horizontalLayout_2->addWidget(searchPeriod);
    searchFrom = make<QLineEdit>(groupBox_2, "searchFrom");
    horizontalLayout_2->addWidget(searchFrom);
    label_5 = make<QLabel>(groupBox_2, "label_5");
    horizontalLayout_2->addWidget(label_5);
    searchTo = make<QLineEdit>(groupBox_2, "searchTo");
    horizontalLayout_2->addWidget(searchTo);
    verticalLayout_2->addLayout(horizontalLayout_2);
    // The year group fills column 2 across all four rows of the search fields.
    gridLayout_2->addWidget(groupBox_2, 0, 2, 4, 1);

    verticalLayout_16 = innerLayout<QVBoxLayout>("verticalLayout_16");
    buttonSearch = make<QPushButton>(tabAutomate, "buttonSearch");
    buttonSearch->setMinimumWidth(100);
    buttonSearch->setIcon(QIcon(name(":/analogix/icons/16x16/search_analogs.png")));
    verticalLayout_16->addWidget(buttonSearch);
    // The spacer pushes the cancel button and the progress bar to the bottom of the column,
    // leaving Search on top.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_16->addItem(verticalSpacer);
    buttonCancel = make<QPushButton>(tabAutomate, "buttonCancel");
    verticalLayout_16->addWidget(buttonCancel);
    searchProgressBar = make<QProgressBar>(tabAutomate, "searchProgressBar");
    searchProgressBar->setValue(24);
    searchProgressBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_16->addWidget(searchProgressBar);
    // The button column is column 3 and also spans the four rows.
    gridLayout_2->addLayout(verticalLayout_16, 0, 3, 4, 1);
    searchTab->addTab(tabAutomate, QString());
    verticalLayout_3->addWidget(searchTab);

    tableAnalog = make<QTableView>(tabAnalog, "tableAnalog");
    tableAnalog->setAlternatingRowColors(true);
    // With sorting on, a click on a header calls the model's sort() for that column.
    tableAnalog->setSortingEnabled(true);
    verticalLayout_3->addWidget(tableAnalog);

    horizontalLayout = innerLayout<QHBoxLayout>("horizontalLayout");
    buttonAddVehicle = make<QPushButton>(tabAnalog, "buttonAddVehicle");
    buttonAddVehicle->setIcon(QIcon(name(":/analogix/icons/16x16/add.png")));
    horizontalLayout->addWidget(buttonAddVehicle);
    buttonDelVehicle = make<QPushButton>(tabAnalog, "buttonDelVehicle");
    buttonDelVehicle->setIcon(QIcon(name(":/analogix/icons/16x16/del.png")));
    horizontalLayout->addWidget(buttonDelVehicle);
    buttonOpenVehicle = make<QPushButton>(tabAnalog, "buttonOpenVehicle");
    buttonOpenVehicle->setIcon(QIcon(name(":/analogix/icons/16x16/browser.png")));
    horizontalLayout->addWidget(buttonOpenVehicle);
    buttonExportVehicle = make<QPushButton>(tabAnalog, "buttonExportVehicle");
    // Starts disabled.
    buttonExportVehicle->setEnabled(false);
    horizontalLayout->addWidget(buttonExportVehicle);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    buttonNormalExtended = make<QPushButton>(tabAnalog, "buttonNormalExtended");
    horizontalLayout->addWidget(buttonNormalExtended);
    verticalLayout_3->addLayout(horizontalLayout);

    // Only the table stretches (2), so the search tabs and the button row keep their heights.
    verticalLayout_3->setStretch(0, 0);
    verticalLayout_3->setStretch(1, 2);
    verticalLayout_3->setStretch(2, 0);
    mainTab->addTab(tabAnalog, QString());
}

void Ui_AnalogixWidget::setupCorrections(QWidget*)
{
    tabCorrection = make<QWidget>(nullptr, "tabCorrection");
    verticalLayout_4 = layout<QVBoxLayout>(tabCorrection, "verticalLayout_4");

    horizontalLayout_11 = innerLayout<QHBoxLayout>("horizontalLayout_11");
    label_12 = make<QLabel>(tabCorrection, "label_12");
    horizontalLayout_11->addWidget(label_12);
    analogFullCost = make<QLineEdit>(tabCorrection, "analogFullCost");
    horizontalLayout_11->addWidget(analogFullCost);
    horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_11->addItem(horizontalSpacer_4);
    // The spacer in slot 2 takes all spare width, so the label and the cost field stay at their
    // natural sizes on the left.
    horizontalLayout_11->setStretch(2, 1);
    verticalLayout_4->addLayout(horizontalLayout_11);

    correctionTab = make<QTabWidget>(tabCorrection, "correctionTab");
    correctionTab->setTabPosition(QTabWidget::North);
    correctionTab->setElideMode(Qt::ElideNone);
    correctionTab->setDocumentMode(false);

    // Each correction table gets its own page: brand 0, model 1, equipment 2, body 3, power 4,
    // transmission 5.
    tabBrand = tablePage(correctionTab, "tabBrand", "verticalLayout_5", "tableBrand",
                         verticalLayout_5, tableBrand);
    // The brand page is present but disabled.
    tabBrand->setEnabled(false);
    tabModel = tablePage(correctionTab, "tabModel", "verticalLayout_6", "tableModel",
                         verticalLayout_6, tableModel);
    tabEquipment = tablePage(correctionTab, "tabEquipment", "verticalLayout_7", "tableEquipment",
                             verticalLayout_7, tableEquipment);
    tabBody = tablePage(correctionTab, "tabBody", "verticalLayout_8", "tableBody",
                        verticalLayout_8, tableBody);
    tabPower = tablePage(correctionTab, "tabPower", "verticalLayout_9", "tablePower",
                         verticalLayout_9, tablePower);
    tabTransmission = tablePage(correctionTab, "tabTransmission", "verticalLayout_10",
                                "tableTransmission", verticalLayout_10, tableTransmission);

    // The conditions page holds a stack instead of a single table: page 0 is the per-analog
    // condition table and page 1 the uniform bargaining amount or percent.
    tabCondition = make<QWidget>(nullptr, "tabCondition");
    verticalLayout_11 = layout<QVBoxLayout>(tabCondition, "verticalLayout_11");
    conditionStack = make<QStackedWidget>(tabCondition, "conditionStack");
    pageConditionTable = make<QWidget>(nullptr, "pageConditionTable");
    horizontalLayout_4 = layout<QHBoxLayout>(pageConditionTable, "horizontalLayout_4");
    // Zero margins so the table fills the stack page.
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    tableCondition = make<QTableView>(pageConditionTable, "tableCondition");
    horizontalLayout_4->addWidget(tableCondition);
    conditionStack->addWidget(pageConditionTable);
    pageConditionUniform = make<QWidget>(nullptr, "pageConditionUniform");
    horizontalLayout_13 = layout<QHBoxLayout>(pageConditionUniform, "horizontalLayout_13");
    groupBox = make<QGroupBox>(pageConditionUniform, "groupBox");
    gridLayout_4 = layout<QGridLayout>(groupBox, "gridLayout_4");
    marketCorrectionIsAmount = make<QRadioButton>(groupBox, "marketCorrectionIsAmount");
    gridLayout_4->addWidget(marketCorrectionIsAmount, 0, 0);
    marketCorrectionAmount = make<QLineEdit>(groupBox, "marketCorrectionAmount");
    gridLayout_4->addWidget(marketCorrectionAmount, 0, 1);
    marketCorrectionIsPersent = make<QRadioButton>(groupBox, "marketCorrectionIsPersent");
    gridLayout_4->addWidget(marketCorrectionIsPersent, 1, 0);
    marketCorrectionPersent = make<QLineEdit>(groupBox, "marketCorrectionPersent");
    gridLayout_4->addWidget(marketCorrectionPersent, 1, 1);
    horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The spacer in column 2 takes the spare width next to the fields. The spacer in row 2 pushes
    // both rows to the top of the group.
    gridLayout_4->addItem(horizontalSpacer_6, 1, 2);
    verticalSpacer_4 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_4->addItem(verticalSpacer_4, 2, 0);
    horizontalLayout_13->addWidget(groupBox);
    conditionStack->addWidget(pageConditionUniform);
    verticalLayout_11->addWidget(conditionStack);
    // The checkbox under the stack is built directly and named by hand rather than through make().
    isUniformCondition = new CheckBoxWidget(tabCondition);
    isUniformCondition->setObjectName(name("isUniformCondition"));
    verticalLayout_11->addWidget(isUniformCondition);
    correctionTab->addTab(tabCondition, QString());

    // The remaining correction pages follow the conditions page as state 7, location 8 and
    // actuality 9.
    tabState = tablePage(correctionTab, "tabState", "verticalLayout_12", "tableState",
                         verticalLayout_12, tableState);
    tabLocation = tablePage(correctionTab, "tabLocation", "verticalLayout_15", "tableLocation",
                            verticalLayout_15, tableLocation);
    tabActuality = tablePage(correctionTab, "tabActuality", "verticalLayout_13", "tableActuality",
                             verticalLayout_13, tableActuality);

    verticalLayout_4->addWidget(correctionTab);
    mainTab->addTab(tabCorrection, QString());
}

void Ui_AnalogixWidget::setupCalculation(QWidget*)
{
    tabCalc = make<QWidget>(nullptr, "tabCalc");
    verticalLayout_14 = layout<QVBoxLayout>(tabCalc, "verticalLayout_14");
    calcTab = make<QTabWidget>(tabCalc, "calcTab");
    calcTab->setEnabled(true);

    tabInputData = make<QWidget>(nullptr, "tabInputData");
    verticalLayout_18 = layout<QVBoxLayout>(tabInputData, "verticalLayout_18");
    tableAnalogInCalc = make<QTableView>(tabInputData, "tableAnalogInCalc");
    tableAnalogInCalc->setSortingEnabled(true);
    // The sort indicator is switched on through the header's property, so the header shows the
    // sorted column and direction.
    tableAnalogInCalc->horizontalHeader()->setProperty("showSortIndicator", QVariant(true));
    verticalLayout_18->addWidget(tableAnalogInCalc);
    // The button sits under the input-data table on the first calculation page.
    buttonDelUnused = make<QPushButton>(tabInputData, "buttonDelUnused");
    buttonDelUnused->setIcon(QIcon(name(":/analogix/icons/16x16/del.png")));
    verticalLayout_18->addWidget(buttonDelUnused);
    calcTab->addTab(tabInputData, QString());

    tabRegression = make<QWidget>(nullptr, "tabRegression");
    horizontalLayout_5 = layout<QHBoxLayout>(tabRegression, "horizontalLayout_5");
    groupBox_3 = make<QGroupBox>(tabRegression, "groupBox_3");
    gridLayout_3 = layout<QGridLayout>(groupBox_3, "gridLayout_3");
    // The regression totals form a grid of a wrapping caption beside a bold right-aligned figure:
    // full cost, repair cost, a rule, then the total, with a spacer that pushes them up.
    label_6 = caption(groupBox_3, "label_6");
    gridLayout_3->addWidget(label_6, 0, 0);
    fullCost = valueLabel(groupBox_3, "fullCost");
    gridLayout_3->addWidget(fullCost, 0, 1);
    label_8 = caption(groupBox_3, "label_8");
    gridLayout_3->addWidget(label_8, 1, 0);
    repareCost = valueLabel(groupBox_3, "repareCost");
    gridLayout_3->addWidget(repareCost, 1, 1);
    line_2 = hline(groupBox_3, "line_2");
    gridLayout_3->addWidget(line_2, 2, 0);
    label_10 = caption(groupBox_3, "label_10");
    gridLayout_3->addWidget(label_10, 3, 0);
    totalCost = valueLabel(groupBox_3, "totalCost");
    gridLayout_3->addWidget(totalCost, 3, 1);
    verticalSpacer_3 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(verticalSpacer_3, 4, 0);
    horizontalLayout_5->addWidget(groupBox_3);

    groupBox_4 = make<QGroupBox>(tabRegression, "groupBox_4");
    formLayout_2 = layout<QFormLayout>(groupBox_4, "formLayout_2");
    // Each field is a reference to a Ui member pointer, so assigning through a row fills that
    // member. This lets one loop build all four approximation rows.
    struct curveRow {
        QLabel*& nameLabel;
        const char* nameId;
        QHBoxLayout*& box;
        const char* boxId;
        QLabel*& r2Caption;
        const char* captionId;
        QLabel*& r2;
        const char* r2Id;
        QLabel*& formula;
        const char* formulaId;
    };
    // One entry per fitted curve, in form order: linear, logarithmic, exponential, power.
    const curveRow rows[] = {
        {approxLineName, "approxLineName", horizontalLayout_6, "horizontalLayout_6", label_7,
         "label_7", approxLineR2, "approxLineR2", approxLine, "approxLine"},
        {approxLogName, "approxLogName", horizontalLayout_7, "horizontalLayout_7", label_11,
         "label_11", approxLogR2, "approxLogR2", approxLog, "approxLog"},
        {approxExpName, "approxExpName", horizontalLayout_8, "horizontalLayout_8", label_13,
         "label_13", approxExpR2, "approxExpR2", approxExp, "approxExp"},
        {approxPowName, "approxPowName", horizontalLayout_9, "horizontalLayout_9", label_15,
         "label_15", approxPowR2, "approxPowR2", approxPow, "approxPow"},
    };
    // Each curve takes two form rows, so row steps by 2. Linear uses rows 0 and 1, logarithmic 2
    // and 3, exponential 4 and 5, power 6 and 7.
    int row = 0;
    for (const curveRow& c : rows) {
        c.nameLabel = make<QLabel>(groupBox_4, c.nameId);
        formLayout_2->setWidget(row, QFormLayout::LabelRole, c.nameLabel);
        c.box = innerLayout<QHBoxLayout>(c.boxId);
        c.r2Caption = make<QLabel>(groupBox_4, c.captionId);
        c.box->addWidget(c.r2Caption);
        c.r2 = valueLabel(groupBox_4, c.r2Id);
        c.box->addWidget(c.r2);
        // The R2 figure takes the spare width in its row, and because it is right-aligned the
        // number sits at the far right.
        c.box->setStretch(1, 1);
        formLayout_2->setLayout(row, QFormLayout::FieldRole, c.box);
        c.formula = make<QLabel>(groupBox_4, c.formulaId);
        c.formula->setIndent(5);
        // Only the first formula spans the whole form width with no margin. The other formulas sit
        // in the label column of their second row.
        if (row == 0) {
            c.formula->setMargin(0);
            formLayout_2->setWidget(row + 1, QFormLayout::SpanningRole, c.formula);
        } else {
            formLayout_2->setWidget(row + 1, QFormLayout::LabelRole, c.formula);
        }
        row += 2;
    }
    horizontalLayout_5->addWidget(groupBox_4);
    calcTab->addTab(tabRegression, QString());

    tabAverage = make<QWidget>(nullptr, "tabAverage");
    // This layout is vertical despite its name; it holds the averages group.
    horizontalLayout_12 = layout<QVBoxLayout>(tabAverage, "horizontalLayout_12");
    groupBox_5 = make<QGroupBox>(tabAverage, "groupBox_5");
    groupBox_5->setEnabled(true);
    groupBox_5->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    gridLayout = layout<QGridLayout>(groupBox_5, "gridLayout");
    gridLayout->setHorizontalSpacing(10);
    gridLayout->setVerticalSpacing(6);
    // This caption does not wrap, so the bargaining caption stays on one line.
    label_18 = caption(groupBox_5, "label_18", false);
    gridLayout->addWidget(label_18, 0, 0);
    marketCorrection_am = valueLabel(groupBox_5, "marketCorrection_am");
    gridLayout->addWidget(marketCorrection_am, 0, 1);
    label_14 = caption(groupBox_5, "label_14");
    gridLayout->addWidget(label_14, 1, 0);
    fullCost_am = valueLabel(groupBox_5, "fullCost_am");
    gridLayout->addWidget(fullCost_am, 1, 1);
    horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_5, 1, 2);
    label_16 = caption(groupBox_5, "label_16");
    // The repair-cost caption grows sideways with stretch 1, which gives it room before the other
    // captions.
    QSizePolicy wide(QSizePolicy::Expanding, QSizePolicy::Preferred);
    wide.setHorizontalStretch(1);
    label_16->setSizePolicy(wide);
    label_16->setMinimumSize(0, 0);
    gridLayout->addWidget(label_16, 2, 0);
    repareCost_am = valueLabel(groupBox_5, "repareCost_am");
    gridLayout->addWidget(repareCost_am, 2, 1);
    line_3 = hline(groupBox_5, "line_3");
    // The rule spans the caption and figure columns above the total.
    gridLayout->addWidget(line_3, 3, 0, 1, 2);
    label_17 = caption(groupBox_5, "label_17");
    gridLayout->addWidget(label_17, 4, 0);
    totalCost_am = valueLabel(groupBox_5, "totalCost_am");
    gridLayout->addWidget(totalCost_am, 4, 1);
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(verticalSpacer_2, 5, 0);
    // Column 2 holds only a spacer; giving it all the stretch keeps the caption and figure columns
    // compact on the left.
    gridLayout->setColumnStretch(2, 1);
    horizontalLayout_12->addWidget(groupBox_5);
    calcTab->addTab(tabAverage, QString());

    tabMod = make<QWidget>(nullptr, "tabMod");
    // An empty, disabled page that keeps the mode method's tab in place.
    tabMod->setEnabled(false);
    calcTab->addTab(tabMod, QString());

    verticalLayout_14->addWidget(calcTab);
    mainTab->addTab(tabCalc, QString());
}

void Ui_AnalogixWidget::setupGraphs(QWidget*)
{
    tabGraph = make<QWidget>(nullptr, "tabGraph");
    gridGraphTab = layout<QGridLayout>(tabGraph, "gridGraphTab");
    stackedGraph = make<QStackedWidget>(tabGraph, "stackedGraph");

    pageGraphRegression = make<QWidget>(nullptr, "pageGraphRegression");
    gridGraph = layout<QGridLayout>(pageGraphRegression, "gridGraph");
    gridGraph->setContentsMargins(0, 0, 0, 0);
    // The four regression graphs form a two-by-two grid: linear and logarithmic on top,
    // exponential and power below.
    graphicsLinear = graphView(pageGraphRegression, "graphicsLinear");
    gridGraph->addWidget(graphicsLinear, 0, 0);
    graphicsLog = graphView(pageGraphRegression, "graphicsLog");
    gridGraph->addWidget(graphicsLog, 0, 1);
    graphicsExp = graphView(pageGraphRegression, "graphicsExp");
    gridGraph->addWidget(graphicsExp, 1, 0);
    graphicsPow = graphView(pageGraphRegression, "graphicsPow");
    gridGraph->addWidget(graphicsPow, 1, 1);
    // The regression page is stack page 0.
    stackedGraph->addWidget(pageGraphRegression);

    pageGraphAverage = make<QWidget>(nullptr, "pageGraphAverage");
    verticalLayout_17 = layout<QVBoxLayout>(pageGraphAverage, "verticalLayout_17");
    verticalLayout_17->setContentsMargins(0, 0, 0, 0);
    graphicsAverage = graphView(pageGraphAverage, "graphicsAverage");
    verticalLayout_17->addWidget(graphicsAverage);
    // The average graph is stack page 1, the one setupUi() shows first.
    stackedGraph->addWidget(pageGraphAverage);

    gridGraphTab->addWidget(stackedGraph, 0, 0);
    // The stack takes all the grid's space.
    gridGraphTab->setRowStretch(0, 1);
    gridGraphTab->setColumnStretch(0, 1);
    mainTab->addTab(tabGraph, QString());
}

void Ui_AnalogixWidget::retranslateUi(QWidget* AnalogixWidget)
{
    // Each caption is written through this file's tr(), so calling this again after a language
    // change updates every text in place.
    AnalogixWidget->setWindowTitle(tr("Form"));
    label->setText(tr("Сравнительный подход"));

    label_9->setText(tr("Site:"));
    buttonOpenSite->setText(tr("Open selected site"));
    buttonRefreshSitesList->setText(tr("Refresh list of sites"));
    searchTab->setTabText(searchTab->indexOf(tabManual), tr("Поиск аналогов"));
    label_2->setText(tr("Марка"));
    label_3->setText(tr("Модель"));
    label_4->setText(tr("Регион"));
    searchIsForceLoad->setText(tr("Загружать список, если >100"));
    groupBox_2->setTitle(tr("Год выпуска"));
    searchAnyYear->setText(tr("вне зависимости от года выпуска"));
    searchOneYear->setText(tr("год выпуска"));
    searchPeriod->setText(tr("диапазон лет, с"));
    label_5->setText(tr("по"));
    buttonSearch->setText(tr("Search"));
    buttonCancel->setText(tr("Cancel"));
    searchTab->setTabText(searchTab->indexOf(tabAutomate), tr("Автоматический поиск"));
    buttonAddVehicle->setText(tr("Add"));
    buttonDelVehicle->setText(tr("Remove"));
    buttonOpenVehicle->setText(tr("Open"));
    buttonExportVehicle->setText(tr("Export"));
    buttonNormalExtended->setText(tr("Extended table"));
    mainTab->setTabText(mainTab->indexOf(tabAnalog), tr("Аналоги"));

    label_12->setText(tr("Стоимость нового аналога, руб:"));
    correctionTab->setTabText(correctionTab->indexOf(tabBrand), tr("Марка"));
    correctionTab->setTabText(correctionTab->indexOf(tabModel), tr("Модель"));
    correctionTab->setTabText(correctionTab->indexOf(tabEquipment), tr("Комплектация"));
    correctionTab->setTabText(correctionTab->indexOf(tabBody), tr("Тип кузова"));
    correctionTab->setTabText(correctionTab->indexOf(tabPower), tr("Рабочий объем"));
    correctionTab->setTabText(correctionTab->indexOf(tabTransmission), tr("КПП"));
    groupBox->setTitle(tr("Корректировка на торг"));
    marketCorrectionIsAmount->setText(tr("Сумма торга, руб:"));
    marketCorrectionIsPersent->setText(tr("Процент торга, %:"));
    isUniformCondition->setText(tr("Использовать единую величину торга для всех аналогов"));
    correctionTab->setTabText(correctionTab->indexOf(tabCondition), tr("Условия"));
    correctionTab->setTabText(correctionTab->indexOf(tabState), tr("Состояние"));
    correctionTab->setTabText(correctionTab->indexOf(tabLocation), tr("Место"));
    correctionTab->setTabText(correctionTab->indexOf(tabActuality), tr("Актуальность"));
    mainTab->setTabText(mainTab->indexOf(tabCorrection), tr("Корректировки"));

    buttonDelUnused->setText(tr("Удалить ТС не участвующие в расчете"));
    calcTab->setTabText(calcTab->indexOf(tabInputData), tr("Исходные данные"));
    groupBox_3->setTitle(tr("Итоги:"));
    label_6->setText(tr("Стоимость ТС без учета восстановительного ремонта, руб:"));
    // Calling this again also puts every result figure back to "0", since the figures are set here
    // like any caption.
    fullCost->setText(tr("0"));
    label_8->setText(tr("Стоимость восстановительного ремонта, руб:"));
    repareCost->setText(tr("0"));
    label_10->setText(tr("Стоимость объекта оценки сравнительным подходом, руб:"));
    totalCost->setText(tr("0"));
    groupBox_4->setTitle(tr("Виды аппроксимации:"));
    // One R-squared caption in HTML, built once and shared by all four approximation rows.
    const QString r2 = tr("<html><head/><body><p><span style=\" font-family:'Sans'; "
                          "font-size:10pt;\">R</span><span style=\" font-family:'Sans'; "
                          "font-size:10pt; vertical-align:super;\">2</span><span style=\" "
                          "font-family:'Sans'; font-size:10pt;\">=</span></p></body></html>");
    approxLineName->setText(tr("Линейная"));
    label_7->setText(r2);
    approxLineR2->setText(tr("0"));
    // Each formula label starts as the bare "f(x)=" prefix.
    approxLine->setText(tr("f(x)="));
    approxLogName->setText(tr("Логарифмическая"));
    label_11->setText(r2);
    approxLogR2->setText(tr("0"));
    approxLog->setText(tr("f(x)="));
    approxExpName->setText(tr("Экспоненциальная"));
    label_13->setText(r2);
    approxExpR2->setText(tr("0"));
    approxExp->setText(tr("f(x)="));
    approxPowName->setText(tr("Степенная"));
    label_15->setText(r2);
    approxPowR2->setText(tr("0"));
    approxPow->setText(tr("f(x)="));
    calcTab->setTabText(calcTab->indexOf(tabRegression), tr("Регрессионный анализ"));
    groupBox_5->setTitle(tr("Итоги:"));
    // The tooltip explains where the bargaining correction can be changed, because the figure
    // beside it is not editable here.
    label_18->setToolTip(tr("Корректировку на торг можно изменить в закладке \"Корректировки\", "
                            "\"Условия\" при выставленной галочке \"Использовать единую величину "
                            "торга для всех аналогов\""));
    label_18->setText(tr("Корректировка на торг:"));
    marketCorrection_am->setText(tr("0"));
    label_14->setText(tr("Стоимость ТС без учета восстановительного ремонта, руб:"));
    fullCost_am->setText(tr("0"));
    label_16->setText(tr("Стоимость восстановительного ремонта, руб: "));
    repareCost_am->setText(tr("0"));
    label_17->setText(tr("Стоимость объекта оценки сравнительным подходом, руб:"));
    totalCost_am->setText(tr("0"));
    calcTab->setTabText(calcTab->indexOf(tabAverage), tr("Метод средних значений"));
    calcTab->setTabText(calcTab->indexOf(tabMod), tr("Метод мод"));
    mainTab->setTabText(mainTab->indexOf(tabCalc), tr("Расчет"));
    // Tab captions are found with indexOf, so they stay right if pages are added in a different
    // order.
    mainTab->setTabText(mainTab->indexOf(tabGraph), tr("Графики"));
}
