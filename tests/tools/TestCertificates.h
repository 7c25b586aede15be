#pragma once
#include <QSslCertificate>
#include <QSslKey>

// A private certificate authority and a server certificate for 127.0.0.1 that it signed,
// made afresh for each run with OpenSSL so that no key is kept in the repository. Clients of
// a test trust the authority explicitly; nothing turns certificate checks off.
struct TestCertificates {
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;
    bool ok = false;

    TestCertificates();
    // One set per test process.
    static const TestCertificates& shared();
};
