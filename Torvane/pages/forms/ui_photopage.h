#pragma once

class QFrame;
class QLabel;
class QLabelFixAspect;
class QPushButton;
class QSlider;
class QWidget;

// The photographs page: one photograph at a time with its position.
class Ui_PhotoPage {
public:
    QLabel* label_54;
    QFrame* linePhoto;
    QPushButton* photoPrev;
    QLabel* photoCount;
    QPushButton* photoNext;
    QSlider* photoSlider;
    QLabelFixAspect* photoView;
    QPushButton* photoAddButton;
    QPushButton* photoDelButton;
    QPushButton* photoTitleButton;

    void setupUi(QWidget* page);
};
