#pragma once

#include "kelmoraw_export.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QErrorMessage;
class Ui_LogoWidget;

// An appraisal company's logo picture and the text that goes with it. The
// picture is kept exactly as loaded; the frame shows a 100 by 100 window on it.
class KELMORAW_EXPORT LogoWidget : public QWidget {
    Q_OBJECT

public:
    explicit LogoWidget(QWidget* parent = nullptr);
    ~LogoWidget() override;

    void clear();
    // A null pixmap leaves the frame empty.
    void setImage(const QPixmap& image);
    // A null pixmap when the frame holds none.
    QPixmap& getImage(QPixmap& retval) const;
    void setDescription(const QString& text);
    QString& getDescription(QString& retval) const;

public slots:
    void on_buttonLogoLoad_clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // The file the user chose in the open-file dialog; empty when cancelled.
    virtual QString chooseLogoFile();

private:
    Ui_LogoWidget* ui;
    QErrorMessage* errorDialog;
};
