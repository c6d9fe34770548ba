/*
 * Combines a person page switched into entrepreneur mode with a logo widget. Callers fill and read
 * both through the two getters, clear empties both, and on focus the event goes to
 * EditorFocus::handOn with the person page.
 */
#include "pages/pagepeopleappraiserwidget.h"
#include "ui_pagepeopleappraiserwidget.h"

#include "fields/editorfocus.h"

PagePeopleAppraiserWidget::PagePeopleAppraiserWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_PagePeopleAppraiserWidget)
{
    ui->setupUi(this);
    ui->people->setBusinessVisible(true);
    setFocusPolicy(Qt::TabFocus);
    // Runs after entrepreneur mode is set, so the business address is the one emptied.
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
    EditorFocus::handOn(*this, *ui->people, *event);
}
