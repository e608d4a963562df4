/*
 * Puts TLS on top of LocalHttpServer, which still does the listening, the threads and the closing
 * of sockets. The constructor makes a key, a self-signed certificate and a TLS context, writes the
 * certificate to disk, and only then starts the plain server with Serve as its Connection
 * function. Serve does the handshake on each socket and gives the handler the same Exchange as
 * plain HTTP, so one handler can be used with both servers.
 */
#pragma once
// A tiny HTTPS server on 127.0.0.1 for tests, answering like LocalHttpServer: a certificate for
// 127.0.0.1 is made for each server and written to a file a client can trust (CaFile()).
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "LocalHttpServer.h"

namespace vq::test {

class LocalHttpsServer {
public:
    using Handler = LocalHttpServer::Handler;

    explicit LocalHttpsServer(Handler handler) : handler_(std::move(handler)) {
        // SSL_write has no counterpart to MSG_NOSIGNAL, so the signal is ignored for the whole
        // process, and stays so after the server is gone.
        std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test program
        key_.reset(EVP_EC_gen("P-256"));
        certificate_.reset(SelfSigned(key_.get()));
        context_.reset(SSL_CTX_new(TLS_server_method()));
        // The context takes its own references to the certificate and key, so the smart pointers
        // here still release theirs.
        SSL_CTX_use_certificate(context_.get(), certificate_.get());
        SSL_CTX_use_PrivateKey(context_.get(), key_.get());
        static int serial = 0;
        // Process id and a running number keep the files of parallel test programs and of several
        // servers in one program apart.
        caFile_ = (std::filesystem::temp_directory_path() /
                   ("vq-https-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".pem"))
                      .string();
        if (FILE* file = std::fopen(caFile_.c_str(), "w")) {
            PEM_write_X509(file, certificate_.get());
            std::fclose(file);
        }
        // Must come last: a client may connect at once, and Serve needs the context. The empty
        // handler is never called because a Connection function is given.
        plain_ = std::make_unique<LocalHttpServer>(LocalHttpServer::Handler{}, [this](int client) { Serve(client); });
    }
    ~LocalHttpsServer() {
        // Joins the connection threads first, while the context and handler they use still exist.
        plain_.reset();
        std::filesystem::remove(caFile_);
    }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(plain_->Port()) + path; }
    /// The certificate in PEM, to be trusted by the client.
    const std::string& CaFile() const { return caFile_; }

private:
    struct FreeKey {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct FreeCertificate {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };
    struct FreeContext {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };

    // The certificate is passed as both issuer and subject because it signs itself. If the value
    // can't be parsed, the extension is left out without an error. X509_add_ext stores a copy, so
    // the original is freed here.
    static void Extend(X509* certificate, int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        if (X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value)) {
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
    }

    // The caller owns the returned certificate.
    static X509* SelfSigned(EVP_PKEY* key) {
        X509* certificate = X509_new();
        // The field counts from zero, so 2 means X.509 version 3, which extensions require.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago, to allow for small clock differences, until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        // Marks it as an authority, so a client can use this one certificate as its trusted root.
        Extend(certificate, NID_basic_constraints, "critical,CA:TRUE");
        Extend(certificate, NID_key_usage, "critical,keyCertSign,digitalSignature");
        // Clients that check the address look for an IP entry here, not only at the common name.
        Extend(certificate, NID_subject_alt_name, "IP:127.0.0.1");
        // The signature covers everything set above, so any new field or extension has to go
        // before it.
        X509_sign(certificate, key, EVP_sha256());
        return certificate;
    }

    // One connection: the handshake, the request line, the handler's answer.
    void Serve(int client) {
        // This loop does not watch the stopping flag, so the 5 second limit on each receive keeps
        // a silent client from holding up the destructor forever.
        timeval patience{5, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        SSL* tls = SSL_new(context_.get());
        // The SSL object does not take over the socket; LocalHttpServer closes it after Serve
        // returns.
        SSL_set_fd(tls, client);
        // A client that rejects the certificate can fail the handshake, and the handler is then
        // not run.
        if (SSL_accept(tls) == 1) {
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(tls, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            const std::size_t start = request.find(' ') + 1;
            // stopping() is constantly false here, so a handler that streams must end by itself or
            // when send returns false.
            LocalHttpServer::Exchange exchange{
                request.substr(start, request.find(' ', start) - start),
                [tls](const std::string& bytes) { return SSL_write(tls, bytes.data(), static_cast<int>(bytes.size())) > 0; },
                [] { return false; }};
            if (start != 0) handler_(exchange);
            // Tells the client that the data ended on purpose and was not cut off; the client's
            // own closing message is not waited for.
            SSL_shutdown(tls);
        }
        SSL_free(tls);
        // OpenSSL keeps its error queue per thread, so this drops what a failed handshake or read
        // left on this one.
        ERR_clear_error();
    }

    Handler handler_;
    std::unique_ptr<EVP_PKEY, FreeKey> key_;
    std::unique_ptr<X509, FreeCertificate> certificate_;
    std::unique_ptr<SSL_CTX, FreeContext> context_;
    std::string caFile_;
    std::unique_ptr<LocalHttpServer> plain_;  // accepts the connections; last, so it stops first
};

}  // namespace vq::test
