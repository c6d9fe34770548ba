#pragma once

#include <QDialog>

class QUrl;
class Ui_AboutWindow;

// The program's about box: logo, name, version and the maker's site.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

public slots:
    void on_site_linkActivated(const QString& link);

protected:
    // Hands the link to the desktop's web browser; tests capture it.
    virtual void openLink(const QUrl& url);

private:
    Ui_AboutWindow* ui;
};
