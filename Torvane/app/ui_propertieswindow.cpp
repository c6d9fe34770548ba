/*
 * Builds the options dialog by hand: a tool box above a Save and Cancel row. The first page holds
 * regionName, cityName and evalDays and two folder paths, each with a Change button. The second
 * page is an empty vertical layout with zero margins. Every widget gets an object name, its texts
 * are set in a separate retranslation pass under the "PropertiesWindow" context, and at the end
 * the dialog's slots are connected by those names.
 */
#include "app/ui_propertieswindow.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolBox>
#include <QVBoxLayout>

namespace {

// Names the object and returns the same pointer, so creating and naming fit in one assignment;
// these names are what connectSlotsByName matches.
template <class T> T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// Labels wrap, so long captions do not widen the form's label column.
QLabel* wrappedLabel(QWidget* parent, const char* name)
{
    QLabel* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

} // namespace

void Ui_PropertiesWindow::setupUi(QDialog* dialog)
{
    // A name already given by the caller is kept; only an unnamed dialog gets the default.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PropertiesWindow"));
    dialog->resize(573, 536);
    dialog->setModal(false);

    verticalLayout = named(new QVBoxLayout(dialog), "verticalLayout");
    toolBox = named(new QToolBox(dialog), "toolBox");

    // Created without a parent; the tool box takes it over when it is added as an item.
    pageGeneral = named(new QWidget(), "pageGeneral");
    verticalLayout_3 = named(new QVBoxLayout(pageGeneral), "verticalLayout_3");
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    scrollArea_2 = named(new QScrollArea(pageGeneral), "scrollArea_2");
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    // The contents widget follows the viewport's size, so the grid stretches with the dialog.
    scrollArea_2->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = named(new QWidget(), "scrollAreaWidgetContents_2");
    gridLayout_2 = named(new QGridLayout(scrollAreaWidgetContents_2), "gridLayout_2");

    groupBox_2 = named(new QGroupBox(scrollAreaWidgetContents_2), "groupBox_2");
    formLayout_3 = named(new QFormLayout(groupBox_2), "formLayout_3");
    label_region = wrappedLabel(groupBox_2, "label_region");
    regionName = named(new QLineEdit(groupBox_2), "regionName");
    formLayout_3->addRow(label_region, regionName);
    label_7 = wrappedLabel(groupBox_2, "label_7");
    cityName = named(new QLineEdit(groupBox_2), "cityName");
    formLayout_3->addRow(label_7, cityName);
    label = wrappedLabel(groupBox_2, "label");
    evalDays = named(new QSpinBox(groupBox_2), "evalDays");
    // Accepts 0 to 365; the arrows speed up while held.
    evalDays->setRange(0, 365);
    evalDays->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    evalDays->setAccelerated(true);
    formLayout_3->addRow(label, evalDays);
    gridLayout_2->addWidget(groupBox_2, 0, 0);

    groupBox_3 = named(new QGroupBox(scrollAreaWidgetContents_2), "groupBox_3");
    formLayout_2 = named(new QFormLayout(groupBox_3), "formLayout_2");
    label_5 = wrappedLabel(groupBox_3, "label_5");
    // Parentless until addRow puts it into the form layout, which then owns it.
    horizontalLayout_2 = named(new QHBoxLayout(), "horizontalLayout_2");
    pathDocument = named(new QLineEdit(groupBox_3), "pathDocument");
    buttonPathDocument = named(new QPushButton(groupBox_3), "buttonPathDocument");
    // Not auto-default, so Enter in a path field goes to Save, the default button, rather than to
    // a Change button.
    buttonPathDocument->setAutoDefault(false);
    // Stretch 1 gives the path field all spare width; the button keeps its size hint.
    horizontalLayout_2->addWidget(pathDocument, 1);
    horizontalLayout_2->addWidget(buttonPathDocument);
    formLayout_2->addRow(label_5, horizontalLayout_2);
    label_6 = wrappedLabel(groupBox_3, "label_6");
    horizontalLayout_3 = named(new QHBoxLayout(), "horizontalLayout_3");
    pathEvaluation = named(new QLineEdit(groupBox_3), "pathEvaluation");
    buttonPathEvaluation = named(new QPushButton(groupBox_3), "buttonPathEvaluation");
    buttonPathEvaluation->setAutoDefault(false);
    horizontalLayout_3->addWidget(pathEvaluation, 1);
    horizontalLayout_3->addWidget(buttonPathEvaluation);
    formLayout_2->addRow(label_6, horizontalLayout_3);
    gridLayout_2->addWidget(groupBox_3, 1, 0);

    // The expanding spacer under the two group boxes keeps them at the top when the page is taller
    // than its contents.
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(verticalSpacer_2, 2, 0);
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    verticalLayout_3->addWidget(scrollArea_2);
    // The title is left empty here and set by retranslateUi through indexOf.
    toolBox->addItem(pageGeneral, QString());

    pageExpendix = named(new QWidget(), "pageExpendix");
    pageExpendix->setEnabled(true);
    pageExpendixLayout = named(new QVBoxLayout(pageExpendix), "pageExpendixLayout");
    pageExpendixLayout->setContentsMargins(0, 0, 0, 0);
    toolBox->addItem(pageExpendix, QString());
    verticalLayout->addWidget(toolBox);

    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    buttonSave = named(new QPushButton(dialog), "buttonSave");
    buttonSave->setDefault(true);
    buttonCancel = named(new QPushButton(dialog), "buttonCancel");
    // Placed after the buttons, the spacer pushes them to the left edge.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addWidget(buttonSave);
    horizontalLayout->addWidget(buttonCancel);
    horizontalLayout->addItem(horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout);

    // Focus moves top to bottom through the fields, then to Save and Cancel.
    QWidget::setTabOrder(scrollArea_2, regionName);
    QWidget::setTabOrder(regionName, cityName);
    QWidget::setTabOrder(cityName, evalDays);
    QWidget::setTabOrder(evalDays, pathDocument);
    QWidget::setTabOrder(pathDocument, buttonPathDocument);
    QWidget::setTabOrder(buttonPathDocument, pathEvaluation);
    QWidget::setTabOrder(pathEvaluation, buttonPathEvaluation);
    QWidget::setTabOrder(buttonPathEvaluation, buttonSave);
    QWidget::setTabOrder(buttonSave, buttonCancel);

    // Texts are set only after every widget they touch exists.
    retranslateUi(dialog);
    toolBox->setCurrentIndex(0);

    // Runs last, once all children carry their final names; a slot named on_<object name>_<signal>
    // on the dialog is joined to that child's signal.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_PropertiesWindow::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PropertiesWindow", "Properties"));
    groupBox_2->setTitle(QCoreApplication::translate("PropertiesWindow", "Исходные данные"));
    label_region->setText(
        QCoreApplication::translate("PropertiesWindow", "Регион проведения оценки:"));
    label_7->setText(QCoreApplication::translate("PropertiesWindow", "Место проведения оценки:"));
    cityName->setToolTip(QCoreApplication::translate(
        "PropertiesWindow", "Населенный пункт в котором проводится оценка"));
    label->setText(
        QCoreApplication::translate("PropertiesWindow", "Срок проведения оценки, дней:"));
    groupBox_3->setTitle(QCoreApplication::translate("PropertiesWindow", "Размещение файлов"));
    label_5->setText(QCoreApplication::translate("PropertiesWindow", "Папка с документами:"));
    buttonPathDocument->setText(QCoreApplication::translate("PropertiesWindow", "Change"));
    label_6->setText(QCoreApplication::translate("PropertiesWindow", "Папка с файлами оценок:"));
    buttonPathEvaluation->setText(QCoreApplication::translate("PropertiesWindow", "Change"));
    // Looked up by page rather than by position, so reordering the addItem calls keeps each title
    // with its page.
    toolBox->setItemText(
        toolBox->indexOf(pageGeneral), QCoreApplication::translate("PropertiesWindow", "Общее"));
    toolBox->setItemText(toolBox->indexOf(pageExpendix),
        QCoreApplication::translate("PropertiesWindow", "Затратный подход"));
    buttonSave->setText(QCoreApplication::translate("PropertiesWindow", "Save"));
    buttonCancel->setText(QCoreApplication::translate("PropertiesWindow", "Cancel"));
}
