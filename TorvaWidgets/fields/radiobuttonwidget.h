/*
 * A radio button with a modified flag: both constructors call setup, the toggled slot sets the
 * flag, and isModified and setModified read and clear it.
 */
#pragma once

#include "kelmoraw_export.h"

#include <QRadioButton>

// A radio button that remembers whether it was toggled.
class KELMORAW_EXPORT RadioButtonWidget : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButtonWidget(QWidget* parent = nullptr);
    explicit RadioButtonWidget(const QString& text, QWidget* parent = nullptr);

    bool isModified() const;
    void setModified(bool flag);

private slots:
    void on_toggled(bool checked);

private:
    void setup();

    bool modified;
};
