/*
 * Builds the batch documents page as one vertical stack: the title, a template table, list
 * buttons, a folder row, option boxes, a generate button and a progress bar. Each widget is
 * created with the page as its parent and stored in a Ui_ReportBatchPage field. No captions are
 * set during construction; retranslateUi sets them all at once, and setupUi calls it last.
 * retranslateUi dereferences every captioned field, so it may run only after setupUi has created
 * them.
 */
#include "pages/forms/ui_reportbatchpage.h"

#include "pages/pageform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

void Ui_ReportBatchPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::layout(page);
    // The title starts empty; like every other caption here, its text comes from retranslateUi.
    label_58 = PageForm::title(page, layout, "label_58", QString());
    lineReportBatch = PageForm::line(page, layout, "lineReportBatch");

    templatesList = new QTableView(page);
    templatesList->setObjectName(QStringLiteral("templatesList"));
    templatesList->setShowGrid(false);
    // With no selection, no grid and hidden headers, the table reads as a plain list, and its last
    // column stretches to fill the width.
    templatesList->setSelectionMode(QAbstractItemView::NoSelection);
    templatesList->horizontalHeader()->setVisible(false);
    templatesList->horizontalHeader()->setStretchLastSection(true);
    templatesList->verticalHeader()->setVisible(false);
    // Stretch 1 gives the table all the spare height, while the other rows keep their natural
    // size.
    layout->addWidget(templatesList, 1);

    QHBoxLayout* listButtons = new QHBoxLayout();
    // A leading filler pushes the three list buttons to the right.
    listButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    selTemplates = new QPushButton(page);
    selTemplates->setObjectName(QStringLiteral("selTemplates"));
    listButtons->addWidget(selTemplates);
    unselTemplates = new QPushButton(page);
    unselTemplates->setObjectName(QStringLiteral("unselTemplates"));
    listButtons->addWidget(unselTemplates);
    refreshTemplates = new QPushButton(page);
    refreshTemplates->setObjectName(QStringLiteral("refreshTemplates"));
    refreshTemplates->setIcon(QIcon(QStringLiteral(":/icons/16x16/refresh.png")));
    listButtons->addWidget(refreshTemplates);
    layout->addLayout(listButtons);

    QHBoxLayout* folderRow = new QHBoxLayout();
    label_56 = new QLabel(page);
    label_56->setObjectName(QStringLiteral("label_56"));
    folderRow->addWidget(label_56);
    targetDocDirectory = new QLineEdit(page);
    targetDocDirectory->setObjectName(QStringLiteral("targetDocDirectory"));
    folderRow->addWidget(targetDocDirectory);
    openDocDirectory = new QPushButton(page);
    openDocDirectory->setObjectName(QStringLiteral("openDocDirectory"));
    folderRow->addWidget(openDocDirectory);
    changeDocDirectory = new QPushButton(page);
    changeDocDirectory->setObjectName(QStringLiteral("changeDocDirectory"));
    folderRow->addWidget(changeDocDirectory);
    layout->addLayout(folderRow);

    QHBoxLayout* optionsRow = new QHBoxLayout();
    askOverrideDocument = new QCheckBox(page);
    askOverrideDocument->setObjectName(QStringLiteral("askOverrideDocument"));
    askOverrideDocument->setChecked(false);
    optionsRow->addWidget(askOverrideDocument);
    autoOpenDocuments = new QCheckBox(page);
    autoOpenDocuments->setObjectName(QStringLiteral("autoOpenDocuments"));
    autoOpenDocuments->setChecked(false);
    optionsRow->addWidget(autoOpenDocuments);
    // A trailing filler keeps both check boxes at the left.
    optionsRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(optionsRow);

    buttonBatchGenerate = new QPushButton(page);
    buttonBatchGenerate->setObjectName(QStringLiteral("buttonBatchGenerate"));
    buttonBatchGenerate->setIcon(QIcon(QStringLiteral(":/icons/16x16/make_document.png")));
    layout->addWidget(buttonBatchGenerate);

    progressBatchGenerate = new QProgressBar(page);
    progressBatchGenerate->setObjectName(QStringLiteral("progressBatchGenerate"));
    // The range is fixed at 0 to 100 and starts empty, so progress is given as a percentage.
    progressBatchGenerate->setRange(0, 100);
    progressBatchGenerate->setValue(0);
    layout->addWidget(progressBatchGenerate);

    // Must stay last, because retranslateUi writes to the widgets created above.
    retranslateUi(page);
}

void Ui_ReportBatchPage::retranslateUi(QWidget* page)
{
    // Every text comes from QCoreApplication::translate under the MainWindow context, so calling
    // this again after a translator change re-reads every caption. lineReportBatch, templatesList,
    // targetDocDirectory and the progress bar carry no caption and are not touched.
    Q_UNUSED(page)
    label_58->setText(QCoreApplication::translate("MainWindow", "Формирование пакета документов"));
    selTemplates->setText(QCoreApplication::translate("MainWindow", "Select all"));
    unselTemplates->setText(QCoreApplication::translate("MainWindow", "Unselect all"));
    refreshTemplates->setText(QCoreApplication::translate("MainWindow", "Refresh"));
    label_56->setText(QCoreApplication::translate("MainWindow", "Documents directory"));
    openDocDirectory->setText(QCoreApplication::translate("MainWindow", "Open"));
    changeDocDirectory->setText(QCoreApplication::translate("MainWindow", "Change"));
    askOverrideDocument->setText(
        QCoreApplication::translate("MainWindow", "ask for override documents"));
    autoOpenDocuments->setText(QCoreApplication::translate("MainWindow", "open generated"));
    buttonBatchGenerate->setText(
        QCoreApplication::translate("MainWindow", "Generate from selected"));
}
