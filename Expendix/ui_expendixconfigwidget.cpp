/*
 * Builds the cost approach's settings page in code: a frameless scroll area holding four
 * coefficient lists, a default wheel count field and a reference button, all set on the given
 * dialog page. setupUi creates and places every widget, then calls retranslateUi to put in the
 * texts, and last asks Qt to connect child signals by object name. retranslateUi can run again
 * later to re-set the same texts, but only after setupUi has created the widgets it writes to.
 */
#include "ui_expendixconfigwidget.h"

#include "fields/qcomboboxnowheel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Creates a widget under the parent and names it; the name is what lets connectSlotsByName find
// the widget's slots.
template <class W> W* make(QWidget* parent, const char* name)
{
    W* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

void Ui_ExpendixConfigWidget::setupUi(QDialog* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("ExpendixConfigWidget"));
    page->resize(605, 413);
    QVBoxLayout* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    scrollArea = make<QScrollArea>(page, "scrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    // The contents widget is made without a parent; setWidget on the scroll area takes it over,
    // and the resizable scroll area stretches it to the visible width.
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    QGridLayout* grid = new QGridLayout(scrollAreaWidgetContents);

    groupBox = make<QGroupBox>(scrollAreaWidgetContents, "groupBox");
    QFormLayout* coefficients = new QFormLayout(groupBox);
    label_K_dor = make<QLabel>(groupBox, "label_K_dor");
    K_dor = make<QComboBoxNoWheel>(groupBox, "K_dor");
    label_K_per = make<QLabel>(groupBox, "label_K_per");
    K_per = make<QComboBoxNoWheel>(groupBox, "K_per");
    label_K_kl = make<QLabel>(groupBox, "label_K_kl");
    K_kl = make<QComboBoxNoWheel>(groupBox, "K_kl");
    label_K_oui = make<QLabel>(groupBox, "label_K_oui");
    K_oui = make<QComboBoxNoWheel>(groupBox, "K_oui");
    coefficients->addRow(label_K_dor, K_dor);
    coefficients->addRow(label_K_per, K_per);
    coefficients->addRow(label_K_kl, K_kl);
    coefficients->addRow(label_K_oui, K_oui);
    grid->addWidget(groupBox, 0, 0);

    groupBox_4 = make<QGroupBox>(scrollAreaWidgetContents, "groupBox_4");
    QFormLayout* defaults = new QFormLayout(groupBox_4);
    label_9 = make<QLabel>(groupBox_4, "label_9");
    tireCount = make<QLineEdit>(groupBox_4, "tireCount");
    tireCount->setMaximumWidth(100);
    defaults->addRow(label_9, tireCount);
    grid->addWidget(groupBox_4, 1, 0);

    buttonKoeffReference = make<QPushButton>(scrollAreaWidgetContents, "buttonKoeffReference");
    // The reference button is shown but can't be pressed; nothing in this file enables it.
    buttonKoeffReference->setEnabled(false);
    grid->addWidget(buttonKoeffReference, 2, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    scrollArea->setWidget(scrollAreaWidgetContents);
    layout->addWidget(scrollArea);

    retranslateUi(page);
    // Qt connects each named child's signals to slots of the page named on_<objectName>_<signal>,
    // so renaming a widget here silently drops that connection.
    QMetaObject::connectSlotsByName(page);
}

void Ui_ExpendixConfigWidget::retranslateUi(QDialog* page)
{
    // Texts are looked up under the "ExpendixConfigWidget" context, which is separate from the
    // main page's "ExpendixWidget" context.
    auto tr = [](const char* text) { return QCoreApplication::translate("ExpendixConfigWidget", text); };
    page->setWindowTitle(tr("Dialog"));
    groupBox->setTitle(tr("Коэффициенты условий эксплуатации ТС"));
    label_K_dor->setText(tr("<html><head/><body><p>Коэффициент К<span style=\" "
                            "vertical-align:sub;\">дор</span>:</p></body></html>"));
    label_K_per->setText(tr("<html><head/><body><p>Коэффициент К<span style=\" "
                            "vertical-align:sub;\">пер</span>:</p></body></html>"));
    label_K_kl->setText(tr("<html><head/><body><p>Коэффициент К<span style=\" "
                           "vertical-align:sub;\">кл</span>:</p></body></html>"));
    label_K_oui->setText(tr("<html><head/><body><p>Коэффициент К<span style=\" "
                            "vertical-align:sub;\">оуи</span>:</p></body></html>"));
    groupBox_4->setTitle(tr("Значения по умолчанию"));
    label_9->setText(tr("Количество колес:"));
    buttonKoeffReference->setText(tr("Справочник коэффициентов"));
}
