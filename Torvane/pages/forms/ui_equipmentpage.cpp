/*
 * Builds the equipment page as a tab widget. Three tabs are made by tableTab, each holding a table
 * view above add and delete buttons. A repair tab holds a form of three wrapped labels with line
 * edits. tableTab writes the new table and buttons into the caller's pointer references, so each
 * Ui_EquipmentPage member is set as a side effect of the call. The removal tab is made current at
 * the end.
 */
#include "pages/forms/ui_equipmentpage.h"

#include "pages/pageform.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QPushButton* button(QWidget* tab, const char* name, const char* text, const char* icon)
{
    QPushButton* b = new QPushButton(tr(text), tab);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(QLatin1String(icon)));
    return b;
}

// A tab with its table above a row of its add and delete buttons.
QWidget* tableTab(QTabWidget* tabs, const char* name, const char* title, QTableView*& table,
    QPushButton*& add, const char* addName, QPushButton*& del, const char* delName)
{
    // The tab starts without a parent. addTab at the end places it in the tab widget.
    QWidget* tab = new QWidget();
    tab->setObjectName(QLatin1String(name));
    QVBoxLayout* column = new QVBoxLayout(tab);
    // Only the first three characters are replaced, so each tab name must start with "tab". For
    // example, "tabRemoveEquipment" becomes "tableRemoveEquipment", the member the caller passes.
    table = new QTableView(tab);
    // "tabXEquipment" holds the table "tableXEquipment".
    table->setObjectName(QString::fromLatin1(name).replace(0, 3, QStringLiteral("table")));
    column->addWidget(table);
    QHBoxLayout* row = new QHBoxLayout();
    // The button texts go through tr like the rest of the page's texts.
    add = button(tab, addName, "Add", ":/icons/16x16/add.png");
    del = button(tab, delName, "Delete", ":/icons/16x16/del.png");
    row->addWidget(add);
    row->addWidget(del);
    row->addStretch();
    column->addLayout(row);
    // The tab is appended last, so tab indices follow the call order.
    tabs->addTab(tab, tr(title));
    return tab;
}

QLabel* wrapped(QWidget* parent, const char* name, const char* text)
{
    QLabel* label = new QLabel(tr(text), parent);
    label->setObjectName(QLatin1String(name));
    // Long labels wrap instead of widening the form's label column.
    label->setWordWrap(true);
    return label;
}

QLineEdit* edit(QWidget* parent, const char* name)
{
    QLineEdit* line = new QLineEdit(parent);
    line->setObjectName(QLatin1String(name));
    return line;
}

} // namespace

void Ui_EquipmentPage::setupUi(QWidget* page)
{
    QVBoxLayout* pageLayout = PageForm::layout(page);
    label_59 = PageForm::title(page, pageLayout, "label_59", tr("Комплектация и ремонт"));
    line_6 = PageForm::line(page, pageLayout, "line_6");

    equipmentTab = new QTabWidget(page);
    equipmentTab->setObjectName(QStringLiteral("equipmentTab"));
    // The call order sets tab indices: removal 0, replacement 1, addition 2, and repair 3 below.
    tabRemoveEquipment = tableTab(equipmentTab, "tabRemoveEquipment", "Разукомплектация", tableRemoveEquipment,
        addRemovedEquipment, "addRemovedEquipment", delRemovedEquipment, "delRemovedEquipment");
    tabReplaceEquipment = tableTab(equipmentTab, "tabReplaceEquipment", "Переоборудование", tableReplaceEquipment,
        addReplaceEquipment, "addReplaceEquipment", delReplaceEquipment, "delReplaceEquipment");
    tabAppendEquipment = tableTab(equipmentTab, "tabAppendEquipment", "Доукомплектация", tableAppendEquipment,
        addAppendedEquipment, "addAppendedEquipment", delAppendedEquipment, "delAppendedEquipment");

    tabRepair = new QWidget();
    tabRepair->setObjectName(QStringLiteral("tabRepair"));
    QFormLayout* repair = new QFormLayout(tabRepair);
    label_60 = wrapped(tabRepair, "label_60", "Стоимость восстановительного ремонта, руб");
    repairAmount = edit(tabRepair, "repairAmount");
    label_61 = wrapped(tabRepair, "label_61", "Программный продукт на котором выполнялся расчет");
    repairSoft = edit(tabRepair, "repairSoft");
    label_62 = wrapped(tabRepair, "label_62", "Серийный номер программного продукта");
    repairSoftSerial = edit(tabRepair, "repairSoftSerial");
    repair->addRow(label_60, repairAmount);
    repair->addRow(label_61, repairSoft);
    repair->addRow(label_62, repairSoftSerial);
    equipmentTab->addTab(tabRepair, tr("Восстановительный ремонт"));
    // The removal tab is shown first, although the repair tab was added last.
    equipmentTab->setCurrentWidget(tabRemoveEquipment);
    pageLayout->addWidget(equipmentTab);
}
