#pragma once

#include <string>
#include <vector>

namespace support {

// A self-signed certificate and its private key in PEM text, made at run time for TLS tests. It
// is its own CA: a client that trusts certificatePem accepts a server that presents it.
struct TestCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    // Valid for the given DNS names and IP addresses (subjectAltName); the first DNS name is also
    // the common name.
    static TestCertificate Generate(const std::vector<std::string>& dnsNames,
        const std::vector<std::string>& ipAddresses);
    // For "localhost" and 127.0.0.1.
    static TestCertificate ForLocalhost();
};

} // namespace support
