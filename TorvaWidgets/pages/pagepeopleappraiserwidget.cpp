#include "pages/pagepeopleappraiserwidget.h"
#include "ui_pagepeopleappraiserwidget.h"

PagePeopleAppraiserWidget::PagePeopleAppraiserWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_PagePeopleAppraiserWidget)
{
    ui->setupUi(this);
    ui->people->setBusinessVisible(true);
    setFocusPolicy(Qt::TabFocus);
    clear();
}

PagePeopleAppraiserWidget::~PagePeopleAppraiserWidget()
{
    delete ui;
}

void PagePeopleAppraiserWidget::clear()
{
    ui->people->clear();
    ui->logo->clear();
}

PagePeopleWidget& PagePeopleAppraiserWidget::getPeople()
{
    return *ui->people;
}

LogoWidget& PagePeopleAppraiserWidget::getLogo()
{
    return *ui->logo;
}

void PagePeopleAppraiserWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    ui->people->setFocus(Qt::OtherFocusReason);
}
