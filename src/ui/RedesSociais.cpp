#include "ui/RedesSociais.h"
#include "engine/RecordReader.h"
#include <cctype>
#include <nlohmann/json.hpp>

namespace {
// The host of an http(s) address, lower-cased, without port or credentials.
std::string hostDe(const std::string& url) {
    const size_t inicio = url.find("://") + 3;
    std::string host = url.substr(inicio, url.find_first_of("/?#", inicio) - inicio);
    if (size_t arroba = host.rfind('@'); arroba != std::string::npos) host = host.substr(arroba + 1);
    host = host.substr(0, host.find(':'));
    for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

// Names kept for examples and tests, which no maker's page can live on.
bool hostReservado(const std::string& host) {
    auto termina = [&](const std::string& fim) {
        return host == fim.substr(1) ||
               (host.size() > fim.size() && host.compare(host.size() - fim.size(), fim.size(), fim) == 0);
    };
    for (const char* fim :
         {".example.com", ".example.net", ".example.org", ".example", ".invalid", ".test", ".localhost"})
        if (termina(fim)) return true;
    return false;
}

// Absent or empty: the page is not set, and its button is not shown.
std::string endereco(engine::RecordReader& r, const char* campo) {
    std::string url = r.textOr(campo, "");
    if (url.empty()) return url;
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos) r.fail(campo, "expected an http or https address");
    if (hostDe(url).empty()) r.fail(campo, "expected an http or https address with a host");
    if (hostReservado(hostDe(url)))
        r.fail(campo, "'" + hostDe(url) + "' is a placeholder host; leave the address empty until the page exists");
    return url;
}
} // namespace

RedesSociais RedesSociais::fromJson(const nlohmann::json& j, const std::string& file) {
    engine::RecordReader r(j, file);
    RedesSociais redes{endereco(r, "twitter"), endereco(r, "facebook"), endereco(r, "instagram")};
    r.finish();
    return redes;
}
