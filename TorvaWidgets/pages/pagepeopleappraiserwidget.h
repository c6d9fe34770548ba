#pragma once

#include "kelmoraw_export.h"

#include <QWidget>

class LogoWidget;
class PagePeopleWidget;
class Ui_PagePeopleAppraiserWidget;

// An appraisal company that is an individual entrepreneur: the person page in
// entrepreneur mode and the company's logo.
class KELMORAW_EXPORT PagePeopleAppraiserWidget : public QWidget {
    Q_OBJECT

public:
    explicit PagePeopleAppraiserWidget(QWidget* parent = nullptr);
    ~PagePeopleAppraiserWidget() override;

    void clear();
    PagePeopleWidget& getPeople();
    LogoWidget& getLogo();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Ui_PagePeopleAppraiserWidget* ui;
};
