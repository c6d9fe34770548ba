#include "stubreply.h"

StubReply StubReply::ok(const QByteArray& body, const QByteArray& contentType)
{
    StubReply r;
    r.body = body;
    r.contentType = contentType;
    return r;
}

StubReply StubReply::xml(const QByteArray& body)
{
    return ok(body, "text/xml; charset=utf-8");
}

StubReply StubReply::withStatus(int status, const QByteArray& body)
{
    // The plain-text content type is kept; only the status and the body change.
    StubReply r;
    r.status = status;
    r.body = body;
    return r;
}

StubReply StubReply::serverError()
{
    // Starts from htmlPage() to get its HTML content type, then replaces the status and the body.
    StubReply r = htmlPage();
    r.status = 500;
    r.body = "<html><head><title>500 Internal Server Error</title></head>"
             "<body><h1>Internal Server Error</h1></body></html>\n";
    return r;
}

StubReply StubReply::htmlPage()
{
    return ok("<!DOCTYPE html>\n<html><head><title>Welcome</title></head>"
              "<body><p>It works!</p></body></html>\n",
              "text/html; charset=utf-8");
}

StubReply StubReply::failing(fault_t fault, const QByteArray& body)
{
    // The fault sits on an otherwise ordinary 200 plain-text reply.
    StubReply r = ok(body);
    r.fault = fault;
    return r;
}
