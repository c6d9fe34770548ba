#pragma once

#include "kelmoraw_export.h"

#include <QCheckBox>

// A check box that remembers whether its state changed.
class KELMORAW_EXPORT CheckBoxWidget : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBoxWidget(QWidget* parent = nullptr);
    explicit CheckBoxWidget(const QString& text, QWidget* parent = nullptr);

    bool isModified() const;
    void setModified(bool flag);

private slots:
    void on_stateChanged(int state);

private:
    void setup();

    bool modified;
};
