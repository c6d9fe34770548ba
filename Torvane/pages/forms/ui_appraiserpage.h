#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The appraisers page: the engaged appraisers' editors, which the window
// puts into appraisersLayout before its trailing spacer.
class Ui_AppraiserPage {
public:
    QLabel* label_53;
    QFrame* line_10;
    QScrollArea* scrollArea_6;
    QWidget* scrollAreaWidgetContents_6;
    QVBoxLayout* appraisersLayout;
    QPushButton* refreshAppraisers;
    QPushButton* addAppraiser;

    void setupUi(QWidget* page);
};
