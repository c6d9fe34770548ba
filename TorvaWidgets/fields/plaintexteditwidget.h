#pragma once

#include "kelmoraw_export.h"

#include <QPlainTextEdit>

// A plain-text edit that remembers whether its text changed and offers a
// "Boilerplate text" entry in its context menu for pages with ready-made text.
class KELMORAW_EXPORT PlainTextEditWidget : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PlainTextEditWidget(QWidget* parent = nullptr);

    bool isModified() const;
    void setModified(bool flag);

signals:
    void boilerplateTextRequest();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void on_textChanged();
    void then_boilerplateTextTriggered();

private:
    bool modified;
};
