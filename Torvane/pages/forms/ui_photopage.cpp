/*
 * Builds the photographs page from top to bottom: a title and rule line, a navigation row, a
 * slider, the picture area and a row of commands. Two local helpers keep the repeated parts short:
 * button() makes a named push button with a text and a resource icon, and spacer() makes a
 * horizontal filler. Only the layout and the initial state are set here; no signal is connected,
 * and the slider is left disabled.
 */
#include "pages/forms/ui_photopage.h"

#include "pages/formfields.h"
#include "pages/pageform.h"

#include "dialogs/dialogresources.h"

#include "fields/qlabelfixaspect.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Creates the button through FormFields::make with the given object name, then sets its caption
// and an icon loaded from a resource path.
QPushButton* button(
    QWidget* parent, const QString& objectName, const QString& text, const QString& icon)
{
    QPushButton* result = FormFields::make<QPushButton>(parent, objectName);
    result->setText(text);
    result->setIcon(QIcon(icon));
    return result;
}

QSpacerItem* spacer()
{
    // A horizontal filler with a 40 by 20 hint that grows only in width, so each one takes up
    // spare space in its row.
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void Ui_PhotoPage::setupUi(QWidget* page)
{
    // Runs before any ':/icons' path below is turned into a QIcon.
    initDialogResources();
    QVBoxLayout* layout = PageForm::layout(page);
    label_54 = PageForm::title(page, layout, "label_54",
        QCoreApplication::translate("MainWindow", "Фотографии объекта оценки"));
    linePhoto = PageForm::line(page, layout, "linePhoto");

    QHBoxLayout* navigation = new QHBoxLayout();
    photoPrev = button(page, QStringLiteral("photoPrev"),
        QCoreApplication::translate("MainWindow", "Назад"),
        QStringLiteral(":/icons/16x16/back.png"));
    photoCount = FormFields::label(page, QStringLiteral("photoCount"), QStringLiteral("0/0"));
    photoNext = button(page, QStringLiteral("photoNext"),
        QCoreApplication::translate("MainWindow", "Вперед"),
        QStringLiteral(":/icons/16x16/forward.png"));
    navigation->addWidget(photoPrev);
    // With one filler on each side, the spare width is shared between them, which holds the
    // counter midway between the two buttons.
    navigation->addItem(spacer());
    navigation->addWidget(photoCount);
    navigation->addItem(spacer());
    navigation->addWidget(photoNext);
    layout->addLayout(navigation);

    photoSlider = FormFields::make<QSlider>(page, QStringLiteral("photoSlider"));
    photoSlider->setOrientation(Qt::Horizontal);
    // The range starts at 0 to 10, since the minimum stays at QSlider's default of 0, with one
    // tick per step, and the slider stays disabled.
    photoSlider->setMaximum(10);
    photoSlider->setPageStep(1);
    photoSlider->setTickPosition(QSlider::TicksAbove);
    photoSlider->setTickInterval(1);
    photoSlider->setEnabled(false);
    layout->addWidget(photoSlider);

    photoView = FormFields::make<QLabelFixAspect>(page, QStringLiteral("photoView"));
    photoView->setAlignment(Qt::AlignCenter);
    // The Ignored size policy stops the picture's own size from driving the layout; with stretch
    // 1, the view takes all the height the other rows leave over.
    photoView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(photoView, 1);

    QHBoxLayout* commands = new QHBoxLayout();
    photoAddButton = button(page, QStringLiteral("photoAddButton"),
        QCoreApplication::translate("MainWindow", "Добавить фото"),
        QStringLiteral(":/icons/16x16/add.png"));
    photoDelButton = button(page, QStringLiteral("photoDelButton"),
        QCoreApplication::translate("MainWindow", "Удалить"),
        QStringLiteral(":/icons/16x16/del.png"));
    photoTitleButton = button(page, QStringLiteral("photoTitleButton"),
        QCoreApplication::translate("MainWindow", "Сделать это фото первым"),
        QStringLiteral(":/icons/16x16/first.png"));
    commands->addWidget(photoAddButton);
    commands->addWidget(photoDelButton);
    // Pushes the make-first button to the right edge, away from the add and delete buttons.
    commands->addItem(spacer());
    commands->addWidget(photoTitleButton);
    layout->addLayout(commands);
}
