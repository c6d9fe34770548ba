#pragma once

#include <QByteArray>

// What the stand-in server answers to a request: an ordinary HTTP reply, or
// one of the ways a server goes wrong on the wire.
struct StubReply
{
    enum fault_t {
        NONE, // the reply as given, with its Content-Length
        NO_LENGTH, // the reply without Content-Length, its end marked by the close
        TRUNCATED, // the headers announce the whole body, half of it is sent, then close
        GARBAGE, // bytes that are no HTTP reply at all, then close
        STALL, // the request is read and never answered
    };

    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    fault_t fault = NONE;

    static StubReply ok(const QByteArray& body,
                        const QByteArray& contentType = "text/plain; charset=utf-8");
    static StubReply xml(const QByteArray& body);
    static StubReply withStatus(int status, const QByteArray& body = {});
    // A 500 with the kind of HTML page a web server shows for a broken script.
    static StubReply serverError();
    // An HTML page with status 200, as a captive portal or a wrong virtual host answers.
    static StubReply htmlPage();
    static StubReply failing(fault_t fault, const QByteArray& body = "0123456789abcdef");
};
