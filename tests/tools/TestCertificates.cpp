#include "TestCertificates.h"
#include <QByteArray>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

X509* makeCertificate(EVP_PKEY* key, EVP_PKEY* signer, X509* issuer, const char* commonName, bool isCa, long serial)
{
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 2 * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* ctxIssuer = issuer ? issuer : cert;
    bool ok = addExtension(cert, ctxIssuer, NID_subject_key_identifier, "hash");
    if (isCa) {
        ok = ok && addExtension(cert, ctxIssuer, NID_basic_constraints, "critical,CA:TRUE");
        ok = ok && addExtension(cert, ctxIssuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && addExtension(cert, ctxIssuer, NID_authority_key_identifier, "keyid:always");
        ok = ok && addExtension(cert, ctxIssuer, NID_basic_constraints, "CA:FALSE");
        ok = ok && addExtension(cert, ctxIssuer, NID_key_usage, "critical,digitalSignature");
        ok = ok && addExtension(cert, ctxIssuer, NID_ext_key_usage, "serverAuth");
        ok = ok && addExtension(cert, ctxIssuer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    if (!ok || X509_sign(cert, signer, EVP_sha256()) <= 0) {
        X509_free(cert);
        return nullptr;
    }
    return cert;
}

QByteArray fromBio(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray bytes(data, int(size));
    BIO_free(bio);
    return bytes;
}

QByteArray pem(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    return fromBio(bio);
}

QByteArray pem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    return fromBio(bio);
}

} // namespace

TestCertificates::TestCertificates()
{
    EVP_PKEY* caKey = EVP_EC_gen("P-256");
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* caCert = caKey ? makeCertificate(caKey, caKey, nullptr, "Brindlewharf test CA", true, 1) : nullptr;
    X509* cert = caCert && key ? makeCertificate(key, caKey, caCert, "127.0.0.1", false, 2) : nullptr;
    if (caCert && cert) {
        ca = QSslCertificate(pem(caCert));
        server = QSslCertificate(pem(cert));
        serverKey = QSslKey(pem(key), QSsl::Ec);
        ok = !ca.isNull() && !server.isNull() && !serverKey.isNull();
    }
    X509_free(cert);
    X509_free(caCert);
    EVP_PKEY_free(key);
    EVP_PKEY_free(caKey);
}

const TestCertificates& TestCertificates::shared()
{
    static const TestCertificates certificates;
    return certificates;
}
