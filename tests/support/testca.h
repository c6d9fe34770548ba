#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

// A certificate authority made for one test run: its own certificate, a server
// certificate for 127.0.0.1 and a client certificate, all issued by it. The
// keys are made by the openssl command line in a temporary folder that is gone
// again when create() returns, so no private key outlives the test process
// except where a test writes one itself.
class TestCa
{
public:
    // Makes the authority and both certificates; false with a reason in
    // `error` when the openssl command line is missing or fails.
    bool create(QString* error = nullptr);

    // One authority per test process, made on first use; null certificates
    // when making it failed (the reason is then in `error`).
    static const TestCa& shared(QString* error = nullptr);

    bool isValid() const;

    const QSslCertificate& caCertificate() const { return ca; }
    const QSslCertificate& serverCertificate() const { return serverCert; }
    const QSslKey& serverKey() const { return serverPrivateKey; }
    const QSslCertificate& clientCertificate() const { return clientCert; }
    const QSslKey& clientKey() const { return clientPrivateKey; }

    // The client certificate followed by its RSA private key, both PEM, no
    // pass phrase: the layout of the program's client credentials file.
    QByteArray clientCredentialsPem() const;
    bool writeClientCredentials(const QString& fileName, QString* error = nullptr) const;

    // What a client needs to talk to a server of this authority: the default
    // configuration with this authority among the trusted ones and, when
    // asked for, the client certificate and key.
    QSslConfiguration clientConfiguration(bool withClientCertificate = true) const;

    // The server side: its certificate and key, this authority as the only
    // trusted one, and a client certificate required and verified.
    QSslConfiguration serverConfiguration() const;

    // Adds this authority to the process's default TLS configuration, so code
    // that starts from the default configuration trusts the test server; the
    // default before the change is returned for the test to put back.
    QSslConfiguration trustInDefaultConfiguration() const;

private:
    QSslCertificate ca;
    QSslCertificate serverCert;
    QSslKey serverPrivateKey;
    QSslCertificate clientCert;
    QSslKey clientPrivateKey;
};
