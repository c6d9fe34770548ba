#pragma once

#include "kelmoraw_export.h"

#include <QComboBox>

// A combo box that the mouse wheel does not change, so a page in a scroll area
// scrolls instead; it remembers whether its selection or text changed.
class KELMORAW_EXPORT QComboBoxNoWheel : public QComboBox {
    Q_OBJECT

public:
    explicit QComboBoxNoWheel(QWidget* parent = nullptr);

    bool isModified() const;
    void setModified(bool flag);

protected:
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void on_currentIndexChanged(int index);
    void on_currentIndexChanged(const QString& text);
    void on_editTextChanged(const QString& text);

private:
    bool modified;
};
