/*
 * Builds the single-document page: a title and rule, a two-row grid that pairs a template path and
 * a target path each with its own button, and then a generate button. Every caption is filled in
 * by retranslateUi at the end.
 */
#include "pages/forms/ui_reportcustompage.h"

#include "pages/pageform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void Ui_ReportCustomPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::layout(page);
    label_57 = PageForm::title(page, layout, "label_57", QString());
    lineReportCustom = PageForm::line(page, layout, "lineReportCustom");

    QGridLayout* files = new QGridLayout();
    templateFile = new QLineEdit(page);
    templateFile->setObjectName(QStringLiteral("templateFile"));
    // In the grid, column 0 holds the path editor and column 1 its button; row 0 is the template
    // and row 1 the target.
    files->addWidget(templateFile, 0, 0);
    buttonTemplate = new QPushButton(page);
    buttonTemplate->setObjectName(QStringLiteral("buttonTemplate"));
    files->addWidget(buttonTemplate, 0, 1);
    targetFile = new QLineEdit(page);
    targetFile->setObjectName(QStringLiteral("targetFile"));
    files->addWidget(targetFile, 1, 0);
    buttonTarget = new QPushButton(page);
    buttonTarget->setObjectName(QStringLiteral("buttonTarget"));
    files->addWidget(buttonTarget, 1, 1);
    layout->addLayout(files);

    buttonGenerate = new QPushButton(page);
    buttonGenerate->setObjectName(QStringLiteral("buttonGenerate"));
    buttonGenerate->setIcon(QIcon(QStringLiteral(":/icons/16x16/make_document.png")));
    layout->addWidget(buttonGenerate);
    // A vertical filler under the button keeps everything packed at the top of the page.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(page);
}

void Ui_ReportCustomPage::retranslateUi(QWidget* page)
{
    // Only the title and the three buttons get text; the two path editors start empty.
    Q_UNUSED(page)
    label_57->setText(
        QCoreApplication::translate("MainWindow", "Формирование отдельного документа"));
    buttonTemplate->setText(QCoreApplication::translate("MainWindow", "Template"));
    buttonTarget->setText(QCoreApplication::translate("MainWindow", "Target"));
    buttonGenerate->setText(QCoreApplication::translate("MainWindow", "Generate"));
}
