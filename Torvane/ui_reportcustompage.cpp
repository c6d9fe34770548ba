/*
 * Builds the custom-document page by hand: a bold title, a sunken separator, a grid pairing the
 * template and target path edits with their buttons, and a generate button with an icon above an
 * expanding spacer. setupUi ends by calling retranslateUi, which sets the texts of the title and
 * the three buttons. It can only run once those widgets exist.
 */
#include "ui_reportcustompage.h"

#include <QCoreApplication>
#include <QFont>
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
    // Reuses the page's layout when it is already a QVBoxLayout, so a page prepared with one gets
    // these widgets appended. Otherwise the page gets a new vertical layout.
    QVBoxLayout* layout = qobject_cast<QVBoxLayout*>(page->layout());
    if (!layout)
        layout = new QVBoxLayout(page);

    label_57 = new QLabel(page);
    label_57->setObjectName(QStringLiteral("label_57"));
    // A default font with only size and weight changed, so the title keeps the default family.
    QFont titleFont;
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    label_57->setFont(titleFont);
    layout->addWidget(label_57);

    lineReportCustom = new QFrame(page);
    lineReportCustom->setObjectName(QStringLiteral("lineReportCustom"));
    lineReportCustom->setFrameShape(QFrame::HLine);
    lineReportCustom->setFrameShadow(QFrame::Sunken);
    layout->addWidget(lineReportCustom);

    // Column 0 holds the path edits and column 1 their buttons: template in row 0, target in row
    // 1.
    QGridLayout* files = new QGridLayout();
    templateFile = new QLineEdit(page);
    templateFile->setObjectName(QStringLiteral("templateFile"));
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
    // The expanding spacer pushes every widget above it to the top. 20×40 is only its size hint.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(page);
}

// The line edits get no text here. All strings use the "MainWindow" translation context, like the
// other pages.
void Ui_ReportCustomPage::retranslateUi(QWidget* page)
{
    Q_UNUSED(page)
    label_57->setText(
        QCoreApplication::translate("MainWindow", "Формирование отдельного документа"));
    buttonTemplate->setText(QCoreApplication::translate("MainWindow", "Template"));
    buttonTarget->setText(QCoreApplication::translate("MainWindow", "Target"));
    buttonGenerate->setText(QCoreApplication::translate("MainWindow", "Generate"));
}
