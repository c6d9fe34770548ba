#include "customwebpage.h"

#include <TorvaLog/logger.h>

#include <QWebEngineCertificateError>
#include <QWebEngineProfile>

namespace {

// An off-the-record profile of the page's own, so the user agent reaches
// no other page of the process; the page takes it as its child below.
QWebEngineProfile* ownProfile()
{
    auto* profile = new QWebEngineProfile();
    profile->setHttpUserAgent(CustomWebPage::userAgent());
    return profile;
}

} // namespace

CustomWebPage::CustomWebPage(QObject* parent)
    : QWebEnginePage(ownProfile(), parent)
{
    // Children go after the page's own destructor, so the profile outlives it.
    profile()->setParent(this);
}

QString CustomWebPage::userAgent()
{
    // The placeholders are sent as they stand, as the sites know this text.
    return QStringLiteral("Mozilla/5.0 (%Platform%%Security%%Subplatform%) "
                          "AppleWebKit/%WebKitVersion% (KHTML, like Gecko) %AppVersion "
                          "Safari/%WebKitVersion%");
}

bool CustomWebPage::certificateError(const QWebEngineCertificateError& error)
{
    LOG_DEBUG() << "certificate error refused:" << error.url().toString(QUrl::FullyEncoded)
                << error.errorDescription();
    return false;
}
