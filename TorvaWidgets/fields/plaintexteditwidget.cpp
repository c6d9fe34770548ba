/*
 * Keeps its own modified flag, set by every textChanged and cleared only by setModified. It adds a
 * Boilerplate text entry to the standard menu, which only emits boilerplateTextRequest.
 */
#include "fields/plaintexteditwidget.h"

#include <QContextMenuEvent>
#include <QMenu>

PlainTextEditWidget::PlainTextEditWidget(QWidget* parent)
    : QPlainTextEdit(parent)
    , modified(false)
{
    connect(this, SIGNAL(textChanged()), this, SLOT(on_textChanged()));
}

bool PlainTextEditWidget::isModified() const
{
    return modified;
}

void PlainTextEditWidget::setModified(bool flag)
{
    modified = flag;
}

void PlainTextEditWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    QAction* boilerplate = menu->addAction(tr("Boilerplate text"));
    connect(boilerplate, SIGNAL(triggered()), this, SLOT(then_boilerplateTextTriggered()));
    menu->exec(event->globalPos());
    // The menu is built on each right-click and deleted once exec returns, taking its action and
    // connection with it.
    delete menu;
}

void PlainTextEditWidget::on_textChanged()
{
    modified = true;
}

void PlainTextEditWidget::then_boilerplateTextTriggered()
{
    emit boilerplateTextRequest();
}
