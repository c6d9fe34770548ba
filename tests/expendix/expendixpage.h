#pragma once

#include "../cost/costtestsupport.h"
#include "expendixwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBox>

// The cost widget over one evaluation, as the plug-in makes it, with the
// steps a person takes on its pages.
struct ExpendixPage {
    CostTest::Evaluation e;
    QWidget window;
    ExpendixWidget* widget;

    ExpendixPage()
        : widget(new ExpendixWidget(e.cost, &window))
    {
    }

    template <class W = QWidget> W* find(const char* name) const
    {
        W* found = widget->findChild<W*>(QLatin1String(name));
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return find<QComboBox>(name); }
    QString text(const char* name) const
    {
        if (QLineEdit* line = widget->findChild<QLineEdit*>(QLatin1String(name)))
            return line->text();
        return find<QLabel>(name)->text();
    }
    // Opens the tool-box page that holds the field.
    void open(QWidget* field)
    {
        QToolBox* box = find<QToolBox>("toolBox");
        for (int i = 0; i < box->count(); ++i)
            if (box->widget(i)->isAncestorOf(field))
                box->setCurrentIndex(i);
    }
    // Replaces the field's text by typing and finishes with Return.
    void type(const char* name, const QString& text)
    {
        QLineEdit* line = edit(name);
        open(line);
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(line, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(line, Qt::Key_Return);
    }
    void choose(const char* name, const QString& entry)
    {
        QComboBox* combo = list(name);
        open(combo);
        combo->setCurrentIndex(combo->findText(entry));
    }
    QString tag(const char* name)
    {
        QString value;
        return e.store.getTag(QString::fromUtf8(name), value);
    }
    // A shown figure, or its mark: the mark has no text, a picture and the
    // reasons as its tool tip.
    bool marked(const char* name) const
    {
        QLabel* label = find<QLabel>(name);
        return label->text().isEmpty() && !label->pixmap(Qt::ReturnByValue).isNull()
            && !label->toolTip().isEmpty();
    }
};
