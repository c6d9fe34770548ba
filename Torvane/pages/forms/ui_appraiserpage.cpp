/*
 * Builds the appraisers page: a scroll area holding a vertical list that starts empty except for a
 * trailing spacer, and a command row with a refresh button and an add button. The list layout is
 * kept as appraisersLayout, so appraiser editors can be inserted at run time above the spacer.
 */
#include "pages/forms/ui_appraiserpage.h"

#include "pages/formfields.h"
#include "pages/pageform.h"

#include "dialogs/dialogresources.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_AppraiserPage::setupUi(QWidget* page)
{
    // This is called before any icon below is built from a resource path.
    initDialogResources();
    QVBoxLayout* layout = PageForm::layout(page);
    label_53 = PageForm::title(
        page, layout, "label_53", QCoreApplication::translate("MainWindow", "Оценщики"));
    line_10 = PageForm::line(page, layout, "line_10");

    scrollArea_6 = FormFields::make<QScrollArea>(page, QStringLiteral("scrollArea_6"));
    scrollArea_6->setWidgetResizable(true);
    // The contents widget starts without a parent. setWidget on the scroll area then takes it
    // over.
    scrollAreaWidgetContents_6
        = FormFields::make<QWidget>(nullptr, QStringLiteral("scrollAreaWidgetContents_6"));
    appraisersLayout = new QVBoxLayout(scrollAreaWidgetContents_6);
    appraisersLayout->setObjectName(QStringLiteral("appraisersLayout"));
    // The spacer absorbs extra height, so inserted editors stack from the top rather than
    // spreading out.
    appraisersLayout->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scrollArea_6->setWidget(scrollAreaWidgetContents_6);
    // Stretch 1 gives the scroll area all of the page's spare height, leaving the button row at
    // its natural size.
    layout->addWidget(scrollArea_6, 1);

    QHBoxLayout* commands = new QHBoxLayout();
    refreshAppraisers = FormFields::make<QPushButton>(page, QStringLiteral("refreshAppraisers"));
    refreshAppraisers->setText(
        QCoreApplication::translate("MainWindow", "Обновить оценщиков из справочника"));
    refreshAppraisers->setIcon(QIcon(QStringLiteral(":/icons/16x16/refresh.png")));
    addAppraiser = FormFields::make<QPushButton>(page, QStringLiteral("addAppraiser"));
    addAppraiser->setText(QCoreApplication::translate("MainWindow", "Добавить оценщика"));
    addAppraiser->setIcon(QIcon(QStringLiteral(":/icons/16x16/add.png")));
    commands->addWidget(refreshAppraisers);
    // The spacer pushes the add button to the right edge and leaves refresh on the left.
    commands->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    commands->addWidget(addAppraiser);
    layout->addLayout(commands);
}
