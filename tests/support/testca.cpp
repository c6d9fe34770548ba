#include "testca.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The request defaults and the three kinds of certificate the authority
// issues. The server certificate names 127.0.0.1 both as common name and as
// address, so host name checks pass whichever form the client looks at.
const char opensslConfig[] = "[req]\n"
                             "distinguished_name = dn\n"
                             "prompt = no\n"
                             "[dn]\n"
                             "CN = unused\n"
                             "[ca_ext]\n"
                             "basicConstraints = critical, CA:TRUE\n"
                             "keyUsage = critical, keyCertSign, cRLSign\n"
                             "subjectKeyIdentifier = hash\n"
                             "[server_ext]\n"
                             "basicConstraints = critical, CA:FALSE\n"
                             "keyUsage = critical, digitalSignature, keyEncipherment\n"
                             "extendedKeyUsage = serverAuth\n"
                             "subjectAltName = IP:127.0.0.1, DNS:localhost\n"
                             "authorityKeyIdentifier = keyid\n"
                             "[client_ext]\n"
                             "basicConstraints = critical, CA:FALSE\n"
                             "keyUsage = critical, digitalSignature, keyEncipherment\n"
                             "extendedKeyUsage = clientAuth\n"
                             "authorityKeyIdentifier = keyid\n";

const int processTimeoutMs = 60000;

class OpensslRunner
{
public:
    OpensslRunner(const QString& program, const QString& folder)
        : program(program)
        , folder(folder)
    {
    }

    bool run(const QStringList& args, QString* error) const
    {
        QProcess p;
        p.setWorkingDirectory(folder);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        p.closeWriteChannel();
        const bool finished = p.waitForFinished(processTimeoutMs);
        if (!finished) {
            p.kill();
            p.waitForFinished(processTimeoutMs);
        }
        if (finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return true;
        if (error) {
            *error = QStringLiteral("openssl %1 failed: %2 %3")
                         .arg(args.join(QLatin1Char(' ')), p.errorString(),
                              QString::fromLocal8Bit(p.readAll()));
        }
        return false;
    }

    // A key pair and a certificate for `subject`, signed by the authority.
    bool issue(const QString& name, const QString& subject, const QString& serial,
               QString* error) const
    {
        return run({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-config", "openssl.cnf",
                    "-subj", subject, "-keyout", name + ".key", "-out", name + ".csr"},
                   error)
            && run({"x509", "-req", "-in", name + ".csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                    "-set_serial", serial, "-days", "2", "-extfile", "openssl.cnf", "-extensions",
                    name + "_ext", "-out", name + ".crt"},
                   error);
    }

private:
    QString program;
    QString folder;
};

QByteArray readAll(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool TestCa::create(QString* error)
{
    *this = TestCa();
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return fail(error, QStringLiteral("the openssl command line is not installed"));
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail(error, QStringLiteral("no temporary folder: ") + dir.errorString());

    QFile config(dir.filePath(QStringLiteral("openssl.cnf")));
    if (!config.open(QIODevice::WriteOnly) || config.write(opensslConfig) < 0)
        return fail(error, QStringLiteral("cannot write the openssl configuration"));
    config.close();

    const OpensslRunner openSsl(openssl, dir.path());
    if (!openSsl.run({"req", "-x509", "-new", "-newkey", "rsa:2048", "-nodes", "-config",
                      "openssl.cnf", "-extensions", "ca_ext", "-subj", "/CN=Kelmora Test CA",
                      "-days", "2", "-keyout", "ca.key", "-out", "ca.crt"},
                     error)
        || !openSsl.issue(QStringLiteral("server"), QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("2"), error)
        || !openSsl.issue(QStringLiteral("client"), QStringLiteral("/CN=Kelmora Test Workplace"),
                          QStringLiteral("3"), error))
        return false;

    ca = QSslCertificate(readAll(dir.filePath(QStringLiteral("ca.crt"))), QSsl::Pem);
    serverCert = QSslCertificate(readAll(dir.filePath(QStringLiteral("server.crt"))), QSsl::Pem);
    clientCert = QSslCertificate(readAll(dir.filePath(QStringLiteral("client.crt"))), QSsl::Pem);
    serverPrivateKey = QSslKey(readAll(dir.filePath(QStringLiteral("server.key"))), QSsl::Rsa,
                               QSsl::Pem, QSsl::PrivateKey);
    clientPrivateKey = QSslKey(readAll(dir.filePath(QStringLiteral("client.key"))), QSsl::Rsa,
                               QSsl::Pem, QSsl::PrivateKey);
    if (!isValid()) {
        *this = TestCa();
        return fail(error, QStringLiteral("openssl output could not be read back"));
    }
    return true;
}

const TestCa& TestCa::shared(QString* error)
{
    static TestCa instance;
    static bool tried = false;
    static QString reason;
    if (!tried) {
        tried = true;
        instance.create(&reason);
    }
    if (error)
        *error = reason;
    return instance;
}

bool TestCa::isValid() const
{
    return !ca.isNull() && !serverCert.isNull() && !clientCert.isNull()
        && !serverPrivateKey.isNull() && !clientPrivateKey.isNull();
}

QByteArray TestCa::clientCredentialsPem() const
{
    return clientCert.toPem() + clientPrivateKey.toPem();
}

bool TestCa::writeClientCredentials(const QString& fileName, QString* error) const
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(error, f.errorString());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray pem = clientCredentialsPem();
    if (f.write(pem) != pem.size())
        return fail(error, f.errorString());
    return true;
}

QSslConfiguration TestCa::clientConfiguration(bool withClientCertificate) const
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificate(ca);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (withClientCertificate) {
        c.setLocalCertificate(clientCert);
        c.setPrivateKey(clientPrivateKey);
    }
    return c;
}

QSslConfiguration TestCa::serverConfiguration() const
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setProtocol(QSsl::TlsV1_2OrLater);
    c.setLocalCertificate(serverCert);
    c.setPrivateKey(serverPrivateKey);
    c.setCaCertificates({ca});
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return c;
}

QSslConfiguration TestCa::trustInDefaultConfiguration() const
{
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = before;
    c.addCaCertificate(ca);
    QSslConfiguration::setDefaultConfiguration(c);
    return before;
}
