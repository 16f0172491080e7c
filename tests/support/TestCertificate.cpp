/*
 * Makes a short-lived, self-signed certificate and its private key in memory with OpenSSL and
 * returns both as PEM text. Generate() fills in the key, names and extensions first and signs
 * last, since the signature covers them all. The OpenSSL objects are held by owning pointers, so a
 * step that throws through Check() leaks none of them.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace support {
namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};

using KeyPointer = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePointer = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPointer = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using ExtensionPointer = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Check(bool ok, const char* step)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + step + " failed");
}

// The certificate is passed as both issuer and subject because it signs itself. Its public key
// must be set already, as the "hash" key identifier is computed from it.
void AddExtension(X509* certificate, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    ExtensionPointer extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
    Check(extension != nullptr, "making an extension");
    // X509_add_ext stores a copy, so the local extension is still freed here.
    Check(X509_add_ext(certificate, extension.get(), -1) == 1, "adding an extension");
}

template <class Write>
std::string ToPem(Write write)
{
    BioPointer bio(BIO_new(BIO_s_mem()));
    Check(bio != nullptr && write(bio.get()) == 1, "writing PEM");
    char* data = nullptr;
    // The data belongs to the BIO, so it is copied into the string before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

TestCertificate TestCertificate::Generate(const std::vector<std::string>& dnsNames,
    const std::vector<std::string>& ipAddresses)
{
    // An EC key: generated in a millisecond, where RSA would slow every TLS test down.
    KeyPointer key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "generating the key");

    CertificatePointer certificate(X509_new());
    Check(certificate != nullptr, "allocating the certificate");
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    std::uint32_t serial = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
    // The shift leaves 31 bits, so the serial stays non-negative even where long has 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), static_cast<long>(serial >> 1));
    // Valid from an hour ago, which tolerates a slightly late clock, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    Check(X509_set_pubkey(certificate.get(), key.get()) == 1, "setting the key");

    const std::string commonName = dnsNames.empty() ? "test" : dnsNames.front();
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
        reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Issuer and subject are equal, as in any self-signed certificate.
    X509_set_issuer_name(certificate.get(), name);

    std::string alternativeNames;
    for (const std::string& dns : dnsNames)
        alternativeNames += (alternativeNames.empty() ? "DNS:" : ",DNS:") + dns;
    for (const std::string& ip : ipAddresses)
        alternativeNames += (alternativeNames.empty() ? "IP:" : ",IP:") + ip;
    // Marks it as a CA, so a client can take the certificate itself as its trust root.
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), NID_subject_key_identifier, "hash");
    if (!alternativeNames.empty())
        AddExtension(certificate.get(), NID_subject_alt_name, alternativeNames);
    // X509_sign returns the signature's size, hence the test for more than 0.
    Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signing");

    TestCertificate out;
    out.certificatePem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    out.privateKeyPem = ToPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return out;
}

TestCertificate TestCertificate::ForLocalhost() { return Generate({"localhost"}, {"127.0.0.1"}); }

} // namespace support
