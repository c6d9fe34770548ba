#pragma once

#include <QString>
#include <QWebEnginePage>

// The site browser's page. It reports one fixed user-agent text to every
// site, set on a private profile of its own, and never lets a certificate
// error through.
class CustomWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit CustomWebPage(QObject* parent = nullptr);

    static QString userAgent();

protected:
    bool certificateError(const QWebEngineCertificateError& error) override;
};
